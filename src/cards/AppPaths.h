#pragma once
#include <QString>

// Where the program finds its application folder and the player's data.
namespace AppPaths {

// The "Resources" folder beside the folder that holds the executable.
QString resourcesDir();
// The "ZQK_Help" folder beside the folder that holds the executable.
QString helpDir();
// ~/.config/VLM: the preferences file and the player database live here.
QString dataDir();
// Creates dataDir() with mode 0700 when it is missing and changes nothing else; false
// when it cannot be made. Plain file-system calls and no Qt object, so any thread may
// call it, also before the application object exists.
bool makeDataDir();
// makeDataDir(), and takes group and other access away from a folder that exists
// already; false when it cannot be made. No Qt object either.
bool ensureDataDir();
// Takes group and other access away from a file or folder, leaving the owner's
// bits as they are; false when that cannot be done.
bool restrictToOwner(const QString &path);

// Tests point the application folder somewhere else; an empty text restores the default.
// Returns the folder it replaces.
QString setAppDirOverride(QString appDir);

} // namespace AppPaths
