#include "shell/dialogs/WindowKit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {
WindowKit::UrlOpener urlOpener;

// Space left between the kept-clear area and the dialog.
constexpr int kClearGap = 6;

// Moves its dialog clear of an area once, as the dialog first shows.
class ClearOfPlacer : public QObject
{
public:
    ClearOfPlacer(QDialog *dialog, const QRect &area)
        : QObject(dialog)
        , area_(area)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || delivering_)
            return false;
        auto *dialog = static_cast<QWidget *>(watched);
        // A message box takes its size in its own show handler: let that run first, then
        // move the box before the window system maps it.
        delivering_ = true;
        QCoreApplication::sendEvent(dialog, event);
        delivering_ = false;
        QScreen *screen = QGuiApplication::screenAt(area_.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QWidget *parent = dialog->parentWidget();
        const int floor = parent ? parent->window()->geometry().bottom() + 1 : area_.bottom() + 1;
        if (screen)
            dialog->move(WindowKit::clearOfPosition(dialog->frameGeometry().size(), area_,
                                                    screen->availableGeometry(), floor));
        dialog->removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    QRect area_;
    bool delivering_ = false;
};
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

void openClearOf(QDialog *dialog, const QRect &area)
{
    new ClearOfPlacer(dialog, area);
}

QPoint clearOfPosition(const QSize &size, const QRect &area, const QRect &screen, int floor)
{
    const int x = qBound(screen.left(), area.x() + (area.width() - size.width()) / 2,
                         qMax(screen.left(), screen.right() + 1 - size.width()));
    const int screenFoot = screen.bottom() + 1;
    const int below = area.bottom() + 1 + kClearGap;
    if (below + size.height() <= screenFoot)
        return QPoint(x, qMax(below, qMin(floor, screenFoot) - kClearGap - size.height()));
    const int above = area.top() - kClearGap - size.height();
    return QPoint(x, above >= screen.top() ? above : qMax(screen.top(), screenFoot - size.height()));
}

void showPlainMessage(const QString &text, QWidget *parent, const QRect &keepClear)
{
    // On the heap and watched: a parent closed and deleted while the box waits takes the
    // box with it.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Quorvel"), text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    if (!keepClear.isNull())
        openClearOf(box, keepClear);
    box->exec();
    delete box.data();
}

QWidget *cardTableInFront()
{
    const auto isCardTable = [](QWidget *w) {
        return w && w->isVisible() && dynamic_cast<CardTable *>(w) != nullptr;
    };
    if (QWidget *active = QApplication::activeWindow(); isCardTable(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto open = std::find_if(windows.cbegin(), windows.cend(), isCardTable);
    return open != windows.cend() ? *open : nullptr;
}

void showNotice(const QString &text)
{
    QWidget *window = cardTableInFront();
    const auto *table = dynamic_cast<const CardTable *>(window);
    showPlainMessage(text, window, table ? table->cardArea() : QRect());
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
