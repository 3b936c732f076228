#include "shell/dialogs/WindowKit.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace {
WindowKit::UrlOpener urlOpener;
} // namespace

namespace WindowKit {

void centreOnScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(qMax(area.x(), area.x() + (area.width() - window->width()) / 2),
                 qMax(area.y(), area.y() + (area.height() - window->height()) / 2));
}

void showPlainMessage(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvel"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void openUrl(const QUrl &url)
{
    if (urlOpener)
        urlOpener(url);
    else
        QDesktopServices::openUrl(url);
}

UrlOpener setUrlOpener(UrlOpener opener)
{
    return std::exchange(urlOpener, std::move(opener));
}

} // namespace WindowKit
