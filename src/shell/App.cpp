#include "shell/App.h"

#include <QApplication>

int App::run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return 0;
}
