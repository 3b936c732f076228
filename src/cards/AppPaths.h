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
// Creates dataDir() with mode 0700 when it is missing, and takes group and other
// access away from one that exists; false when it cannot be made.
bool ensureDataDir();
// Takes group and other access away from a file or folder, leaving the owner's
// bits as they are; false when that cannot be done.
bool restrictToOwner(const QString &path);

// Tests point the application folder somewhere else; an empty text restores the default.
// Returns the folder it replaces.
QString setAppDirOverride(QString appDir);

} // namespace AppPaths
