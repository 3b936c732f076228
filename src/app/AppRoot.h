#pragma once
#include <QLockFile>
#include <QString>

class JacksScrn;

// The composition root: the one place that knows every window and game panel. It creates
// the application object, builds the casino window with its game panels, connects the
// shell's hooks (the splash window's hand-over, the Quit item, the quitting signals) and
// switches between the casino window and the golf window. Nothing includes it but main().
namespace AppRoot {

// The whole program: the application object, start(), the event loop, finish(). Returns
// the exit status.
int run(int argc, char *argv[]);

// One copy of the program at a time: every copy keeps the players' cash in memory and
// stores it at each change, so a second copy would write over the first one's stores.
// The lock lies beside the player database.
QString singleCopyLockPath();
// Takes the lock for the whole run; false when another running copy holds it. A lock left
// by a copy that died is taken over. A lock that cannot be made for another reason (an
// unwritable folder) does not stop the program, which then runs without stored players.
bool claimSingleCopy(QLockFile &lock);

// The program's start-up once the application object exists: sounds, the message box
// for the core's messages, quitting on the last window, the file types, install(), the
// quitting signals and the splash window. The loading (App::Event_Open) and the splash
// window's timer follow from the event loop, which comes next, once the splash window
// has drawn its first frame and before any other event of the program.
void start();
// What the program does after its event loop has ended: the menu bar goes, and the player
// database is closed with its write-ahead log folded back into the file.
void finish();

// Connects the shell's hooks to the windows this root builds: the Quit item ends the
// program, the splash window's closing shows the casino window. The application object
// must exist. run() calls it; so may a program that drives the real windows.
void install();

// The open casino window, or a new one with every game's panel attached and the switch
// to golf set; not shown.
JacksScrn *casinoWindow();

// Shows the casino window in front: the open one, or a new one on its chooser with no
// player chosen. While the program is quitting it builds nothing and returns null.
JacksScrn *showCasino();

} // namespace AppRoot
