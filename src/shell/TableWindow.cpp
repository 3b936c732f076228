/*
 * Builds a card-table window's shell: its menu bar, title-bar buttons, a backdrop Canvas as
 * central widget, its size and centring.
 */
#include "shell/TableWindow.h"

#include "cards/Pictures.h"
#include "shell/MenuBar1.h"
#include "shell/controls/Canvas.h"
#include "shell/dialogs/WindowKit.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

namespace TableWindow {

Parts layout(QMainWindow *window, const QString &title, QSize content)
{
    Parts parts;
    parts.menuBar = MenuBar1::instance()->createMenuBarFor(window);
    window->setMenuBar(parts.menuBar);
    window->setWindowTitle(title);
    // With CustomizeWindowHint only the listed buttons show, so maximise is left out.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint);
    auto *surface = new Canvas(window);
    // The handler reads the surface's rect on each paint, so the backdrop stretches to its current
    // size.
    surface->setPaint([surface](QPainter &g) {
        if (const QPixmap *bkg = Res::CustomBlueBkg(); bkg && !bkg->isNull())
            g.drawPixmap(surface->rect(), *bkg);
        else
            g.fillRect(surface->rect(), QColor(0x1F, 0x3A, 0x6B));
    });
    surface->setObjectName(QStringLiteral("surface"));
    window->setCentralWidget(surface);
    parts.surface = surface;
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    // The menu bar's height is added so the surface keeps the content size: 640x480 with a
    // 22-pixel bar gives a 640x502 window.
    window->resize(content.width(), content.height() + parts.menuBar->sizeHint().height());
    WindowKit::centreOnScreen(window);
    return parts;
}

} // namespace TableWindow
