#include "app/AppRoot.h"
#include "shell/DBManager.h"

int main(int argc, char *argv[])
{
    // Before anything else. One copy at a time, decided before the player database is
    // touched: a refused copy changes nothing. The copy that runs starts opening its
    // database at once, so that the key derivation overlaps the start of the window system
    // instead of holding up the first window.
    const AppRoot::SingleCopy onlyCopy;
    if (!onlyCopy.refused())
        DBManager::startOpening();
    return AppRoot::run(argc, argv, onlyCopy);
}
