#include "app/AppRoot.h"

int main(int argc, char *argv[])
{
    return AppRoot::run(argc, argv);
}
