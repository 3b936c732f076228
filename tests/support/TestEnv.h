#pragma once
#include <QString>

// Test environment shared by every test binary.
namespace TestEnv {

// Points HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR at a fresh temporary
// folder, keeps the sound client from starting an audio server, and selects the
// offscreen platform unless one is set. Called by main().
void prepareProcess();

// The temporary home made by prepareProcess().
QString homeDir();

// Replaces the home folder with a new empty one (for tests that need a first run).
// Returns the new folder.
QString freshHome();

// The built application folder (bin/, Resources/, ZQK_Help/).
QString builtAppDir();

// Runs every pending event, then deletes the objects whose deletion is pending (a
// closed window, for one).
void settle();

// Runs the event loop until a precise timer of ms, started now, has fired, then deletes
// what waits for deletion. Qt fires a thread's timers in the order they fall due, so every
// timer due by then (a coarse one of up to ms / 1.05) has fired first, however late the
// loaded machine runs them: how a test shows that something did not happen in that time.
void letTimePass(int ms);

} // namespace TestEnv
