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
#include <optional>
#include <utility>
#include <vector>

namespace {
WindowKit::UrlOpener urlOpener;

// Space left between the kept-clear area and the dialog.
constexpr int kClearGap = 6;

QRegion united(const QList<QRegion> &regions)
{
    QRegion whole;
    for (const QRegion &region : regions)
        whole |= region;
    return whole;
}

// Moves its dialog clear of an area once, as the dialog first shows.
class ClearOfPlacer : public QObject
{
public:
    ClearOfPlacer(QDialog *dialog, const QList<QRegion> &area)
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
        const QRect bounds = united(area_).boundingRect();
        QScreen *screen = QGuiApplication::screenAt(bounds.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QWidget *parent = dialog->parentWidget();
        const int floor = parent ? parent->window()->geometry().bottom() + 1 : bounds.bottom() + 1;
        if (screen)
            dialog->move(WindowKit::clearOfPosition(dialog->frameGeometry().size(), area_,
                                                    screen->availableGeometry(), floor));
        dialog->removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    QList<QRegion> area_;
    bool delivering_ = false;
};

// The place on the screen nearest to wanted where a window of that size stands at least
// the gap away from every rectangle of area; none when no such place exists. A gap lies
// beside or between the rectangles, so the candidates stand the gap off one of their
// edges or in line with wanted, each pushed back onto the screen where it would leave it.
std::optional<QPoint> nearestGap(const QSize &size, const QRegion &area, const QRect &screen,
                                 const QPoint &wanted)
{
    const int maxX = screen.right() + 1 - size.width();
    const int maxY = screen.bottom() + 1 - size.height();
    if (maxX < screen.left() || maxY < screen.top())
        return std::nullopt;
    std::vector<int> xs{wanted.x()};
    std::vector<int> ys{wanted.y()};
    for (const QRect &r : area) {
        xs.push_back(r.right() + 1 + kClearGap);
        xs.push_back(r.left() - kClearGap - size.width());
        ys.push_back(r.bottom() + 1 + kClearGap);
        ys.push_back(r.top() - kClearGap - size.height());
    }
    std::optional<QPoint> best;
    int bestDistance = 0;
    for (const int x : xs) {
        for (const int y : ys) {
            const QPoint at(qBound(screen.left(), x, maxX), qBound(screen.top(), y, maxY));
            const QRect keptOff = QRect(at, size).adjusted(-kClearGap, -kClearGap, kClearGap, kClearGap);
            const int distance = (at - wanted).manhattanLength();
            if (!area.intersects(keptOff) && (!best || distance < bestDistance)) {
                best = at;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Centred across bounds, and on the screen as far as the width allows.
int centredX(const QSize &size, const QRect &bounds, const QRect &screen)
{
    return qBound(screen.left(), bounds.x() + (bounds.width() - size.width()) / 2,
                  qMax(screen.left(), screen.right() + 1 - size.width()));
}

// Where a window of that size stands clear of area, below it, above it or beside it, as
// openClearOf says; none when no place on the screen is clear of it.
std::optional<QPoint> clearPlace(const QSize &size, const QRegion &area, const QRect &screen, int floor)
{
    const QRect bounds = area.boundingRect();
    const int x = centredX(size, bounds, screen);
    const int screenFoot = screen.bottom() + 1;
    const int atWindowFoot = qMin(floor, screenFoot) - kClearGap - size.height();
    // An area that reaches off the screen (its window dragged partly off) leaves the
    // screen's edge beyond it free.
    const int below = qMax(bounds.bottom() + 1 + kClearGap, screen.top());
    if (below + size.height() <= screenFoot)
        return QPoint(x, qMax(below, atWindowFoot));
    const int above = qMin(bounds.top() - kClearGap - size.height(), screenFoot - size.height());
    if (above >= screen.top())
        return QPoint(x, above);
    return nearestGap(size, area, screen, QPoint(x, atWindowFoot));
}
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

void openClearOf(QDialog *dialog, const QList<QRegion> &area)
{
    new ClearOfPlacer(dialog, area);
}

QPoint clearOfPosition(const QSize &size, const QList<QRegion> &area, const QRect &screen, int floor)
{
    // Where no place clears the whole area, the least important region gives way first.
    for (qsizetype kept = area.size(); kept > 0; --kept) {
        if (const auto at = clearPlace(size, united(area.first(kept)), screen, floor))
            return *at;
    }
    return QPoint(centredX(size, united(area).boundingRect(), screen),
                  qMax(screen.top(), screen.bottom() + 1 - size.height()));
}

void showPlainMessage(const QString &text, QWidget *parent, const QList<QRegion> &keepClear)
{
    // On the heap and watched: a parent closed and deleted while the box waits takes the
    // box with it.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Quorvel"), text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    if (!keepClear.isEmpty())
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
    showPlainMessage(text, window, table ? table->keepClear() : QList<QRegion>());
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
