#pragma once
#include <QApplication>
#include <QStringList>
#include <functional>

// The application object: the Open steps, quitting and the start-up box. The program's
// composition root (src/app) creates it, builds the windows and runs the event loop.
// The application has no window of its own; the splash window opens first and hands
// over to the casino window.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // "1.0.0" and the build number, both from the build.
    static QString shortVersion();
    static QString buildNumber();

    // The one-time loading of the shared state: card pictures, shared pictures,
    // texts, the random generator, the preferences, then the player database,
    // with the warning box when the database cannot be used. Returns whether the
    // database is open.
    static bool Event_Open();
    // Names of the Open steps in the order they finished during the last Event_Open.
    static QStringList openStepsDone();
    // Runs Event_Open from the event loop once `first` has drawn its first frame, then
    // `done`. Until then any event other than those that show and paint windows runs
    // it first, so no timer, input, menu or signal of the program is handled before
    // the loading. Without a frame (no window, or one never shown) it runs after
    // kOpenFallbackMs.
    static void openAfterFirstFrame(QWidget *first, std::function<void()> done);
    static constexpr int kOpenFallbackMs = 1000;

    // Shows core messages in a modal message box as plain text.
    static void installMessageHandler();
    // Quits when the user closes the last visible window (closing through quitAll);
    // false takes the watch away again.
    static void installLastWindowQuit(bool on = true);

    // Closes every top-level window through its close handler, then ends the event loop.
    static void quitAll();
    // True while quitAll is closing the windows: a window that would open another one on
    // its close opens none then.
    static bool isQuitting();
    // Makes the menu bar's Quit item run quitAll.
    static void installQuitItem();
    // Test hook: called instead of ending the event loop (an empty one restores it).
    // Returns the one it replaces.
    static std::function<void()> setQuitHandler(std::function<void()> handler);

    // The box shown when the player database cannot be used, while it is open.
    static QWidget *startupBox();
    // Keeps the start-up box above a window that has just been shown.
    static void keepStartupBoxAbove(QWidget *window);
};
