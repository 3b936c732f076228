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
// Creates dataDir() with mode 0700 when it is missing; false when it cannot be made.
bool ensureDataDir();

// Tests point the application folder somewhere else; an empty text restores the default.
void setAppDirOverride(const QString &appDir);

} // namespace AppPaths
