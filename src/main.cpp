#include "app/AppRoot.h"
#include "shell/DBManager.h"

int main(int argc, char *argv[])
{
    // Before anything else: the player database's key derivation overlaps the start
    // of the window system instead of holding up the first window.
    DBManager::startOpening();
    return AppRoot::run(argc, argv);
}
