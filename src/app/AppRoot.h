#pragma once
#include <QString>

class JacksScrn;

// The composition root: the one place that knows every window and game panel. It creates
// the application object, builds the casino window with its game panels, connects the
// shell's hooks (the splash window's hand-over, the Quit item, the quitting signals) and
// switches between the casino window and the golf window. Nothing includes it but main().
namespace AppRoot {

// One copy of the program at a time: every copy keeps the players' cash in memory and
// stores it at each change, so a second copy would write over the first one's stores.
// The lock lies beside the player database.
QString singleCopyLockPath();

// The single-copy lock, held while this object lives: main() claims it first of all,
// before the application object and before the player database is touched, so that a
// refused copy changes nothing. Plain POSIX (an flock on singleCopyLockPath(), through a
// descriptor no child inherits): the kernel lets go of it when the copy ends, however it
// ends, so a dead copy's leftover file is simply locked again. The file itself stays.
class SingleCopy
{
public:
    // Makes the data folder when it is missing and tries the lock at once, never waiting.
    SingleCopy();
    ~SingleCopy();
    SingleCopy(const SingleCopy &) = delete;
    SingleCopy &operator=(const SingleCopy &) = delete;

    // True when another running copy holds the lock. A lock that cannot be made for another
    // reason (an unwritable folder) refuses nothing: the program runs, as it can.
    bool refused() const { return refused_; }

private:
    int fd_ = -1;
    bool refused_ = false;
};

// The whole program once main() has claimed its copy: the application object; for a
// refused copy the message that another copy is open, and exit status 0; otherwise
// start(), the event loop, finish(). Returns the exit status.
int run(int argc, char *argv[], const SingleCopy &copy);

// The program's start-up once the application object exists: sounds, the message box
// for the core's messages, quitting on the last window, the file types, install(), the
// quitting signals and the splash window. The loading (App::Event_Open) and the splash
// window's timer follow from the event loop, which comes next, once the splash window
// has drawn its first frame and before any other event of the program.
void start();
// What the program does after its event loop has ended with status: the menu bar goes,
// the player database is closed with its write-ahead log folded back into the file, and
// the sound thread ends. Returns status; when the sound thread is stuck in a sound server
// that does not answer, ends the process with status instead, at once.
int finish(int status);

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
