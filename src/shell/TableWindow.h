#pragma once
#include <QSize>

class QMainWindow;
class QMenuBar;
class QString;
class QWidget;

// What the two card-table windows, the casino's and golf's, build alike, so that they
// cannot drift apart.
namespace TableWindow {

struct Parts
{
    QMenuBar *menuBar = nullptr;
    QWidget *surface = nullptr;
};

// Gives window its own menu bar of the shared menus, its title and a document window's
// buttons (close and minimise, no maximise), and as its central widget a surface of the
// content size that shows the blue backdrop picture stretched over it, or plain blue while
// the picture is missing or empty. The window is sized to hold the surface under its menu
// bar and centred on the screen. Every control of the table goes on the surface.
Parts layout(QMainWindow *window, const QString &title, QSize content);

} // namespace TableWindow
