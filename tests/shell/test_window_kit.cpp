// The shared window chores: centring on the screen and the plain message box.

#include "shell/dialogs/WindowKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

// Lets googletest print a mismatched QPoint as (x, y) in a failure message instead of as raw
// bytes.
inline void PrintTo(const QPoint &point, std::ostream *os) { *os << "(" << point.x() << ", " << point.y() << ")"; }

namespace {

TEST(CentreOnScreen, MiddleOfTheFreeAreaOrItsCornerWhenTooLarge)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    // Each case gives a window size and the position expected. Within the available area the
    // window is centred on each axis separately; e.g. with an area of 1920 by 1040 at (0, 0), 400
    // by 250 lands at (760, 395). On an axis where the window is as large as the area or larger,
    // it takes the area's edge, so a window 200 wider than the area still has its height centred.
    const struct {
        QSize size;
        QPoint at;
    } cases[] = {
        {{400, 250}, {area.x() + (area.width() - 400) / 2, area.y() + (area.height() - 250) / 2}},
        {area.size(), area.topLeft()},
        {{area.width() + 200, 100}, {area.x(), area.y() + (area.height() - 100) / 2}},
        {{100, area.height() + 51}, {area.x() + (area.width() - 100) / 2, area.y()}},
    };
    for (const auto &c : cases) {
        QWidget window;
        window.resize(c.size);
        // Starts from a spot no case expects, so a call that moved nothing would fail rather than
        // pass by chance.
        window.move(7, 9);
        WindowKit::centreOnScreen(&window);
        EXPECT_EQ(window.pos(), c.at) << c.size.width() << "x" << c.size.height();
    }
    // A null window is only required not to crash; nothing else is checked.
    WindowKit::centreOnScreen(nullptr);
}

TEST(ClearOf, BelowTheAreaElseAboveItElseBesideItElseAtTheScreensFoot)
{
    const QRect screen(0, 0, 1000, 800);
    // Cards across the top of the screen and a hand below them reaching to its foot, as a
    // window as tall as the screen shows them: no room below or above.
    const QRect top(100, 50, 800, 480);
    // The expected points centre the box under the area with a 6-pixel gap: in the first case x is
    // 100 + (600 - 200) / 2 = 300 and y is the area's bottom 400 plus 6. When the window's foot is
    // lower, the box sits 6 above it (650 - 100 - 6 = 544), but never closer to the area than the
    // gap. A foot past the screen is replaced by the screen's (800 - 100 - 6 = 694).
    const struct {
        const char *what;
        QRegion area;
        int floor; // the foot of the window the area lies in
        QSize size;
        QPoint at;
    } cases[] = {
        {"just below, the window ending there", QRect(100, 100, 600, 300), 400, {200, 100}, {300, 406}},
        {"at the foot of a window that reaches further down", QRect(100, 100, 600, 300), 650,
         {200, 100}, {300, 544}},
        {"just below, the window's foot too close", QRect(100, 100, 600, 300), 450, {200, 100},
         {300, 406}},
        {"at the screen's foot, the window reaching beyond it", QRect(100, 100, 600, 300), 900,
         {200, 100}, {300, 694}},
        {"just below, its foot on the screen's", QRect(100, 100, 600, 588), 688, {200, 100}, {300, 694}},
        {"no room below: above", QRect(100, 400, 600, 350), 750, {200, 100}, {300, 294}},
        {"room neither below nor above: beside, at the window's foot", QRect(100, 50, 600, 700),
         750, {200, 100}, {706, 644}},
        {"beside the lower hand, on the nearer side (right)",
         QRegion(top) | QRect(350, 600, 200, 190), 750, {200, 100}, {556, 644}},
        {"beside the lower hand, on the nearer side (left), the window reaching beyond the screen",
         QRegion(top) | QRect(450, 600, 200, 190), 900, {200, 100}, {244, 694}},
        {"in the gap between two hands", QRegion(top) | QRect(100, 600, 250, 190) | QRect(650, 600, 250, 190),
         800, {200, 100}, {400, 694}},
        {"in the only gap, above the lower cards",
         QRegion(100, 10, 300, 780) | QRect(100, 400, 800, 390), 800, {200, 100}, {406, 294}},
        {"no gap wide enough: the screen's foot",
         QRegion(top) | QRect(100, 600, 350, 190) | QRect(550, 600, 350, 190), 800, {200, 100},
         {400, 700}},
        {"room on no side: the screen's foot", QRect(50, 50, 900, 700), 750, {200, 100}, {400, 700}},
        {"taller than the screen", QRect(100, 50, 600, 700), 750, {200, 900}, {300, 0}},
        {"kept from the left edge", QRect(-300, 100, 200, 100), 200, {200, 100}, {0, 206}},
        {"kept from the right edge", QRect(900, 100, 300, 100), 200, {200, 100}, {800, 206}},
        // A window dragged partly off the screen: its cards may lie off it.
        {"cards above the screen: at the screen's top", QRect(100, -500, 600, 300), -200, {200, 100},
         {300, 0}},
        {"cards below the screen: at the screen's foot", QRect(100, 900, 600, 300), 1200, {200, 100},
         {300, 700}},
    };
    // Each case's single region goes in as a one-item list.
    for (const auto &c : cases)
        EXPECT_EQ(WindowKit::clearOfPosition(c.size, {c.area}, screen, c.floor), c.at) << c.what;
}

TEST(ClearOf, WhereNoPlaceClearsEveryRegionTheLastGivesWayFirst)
{
    const QRect screen(0, 0, 1000, 800);
    // A table with a cash display below it, the cash first.
    const QRect cash(420, 660, 160, 60);
    const QRect table(100, 50, 800, 600);
    // Two rows of cards and a board across the screen's lower half, in that order.
    const QRect upper(100, 100, 800, 200);
    const QRect lower(100, 350, 800, 100);
    const QRect board(0, 460, 1000, 340);
    // Here the first region is kept clear longest and the later ones give way first. The 500 by
    // 226 box sits above the cash at 660 - 226 - 6 = 428 and is centred on the table at x 250,
    // overlapping it. The third case clears the lower row (450 + 6 = 456) and lies over the board.
    const struct {
        const char *what;
        QList<QRegion> area;
        int floor;
        QSize size;
        QPoint at;
    } cases[] = {
        {"beside the cash, clear of both, where a place is", {cash, table}, 740, {200, 100}, {586, 656}},
        {"too tall for both: clear of the cash, over the table", {cash, table}, 740, {500, 226},
         {250, 428}},
        {"clear of the first two, over the third", {upper, lower, board}, 450, {300, 200}, {350, 456}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowKit::clearOfPosition(c.size, c.area, screen, c.floor), c.at) << c.what;
}

TEST(PlainMessage, ShowsTheTextAsPlainTextAndReturnsOnceClosed)
{
    const QString text = QStringLiteral("<b>Ann & Bob</b>");
    QString seen;
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    bool safetyFired = false;
    // showPlainMessage does not return while the box is open, so this zero-delay timer fires from
    // inside the box's own event loop; it records what the box shows and clicks OK.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed assertion here leaves only the lambda, so the box stays open until the safety
        // timer closes it.
        ASSERT_NE(box, nullptr);
        seen = box->text();
        format = box->textFormat();
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    QTimer safety;
    safety.setSingleShot(true);
    // If the box is still open after five seconds, this closes it, so the test fails instead of
    // hanging.
    QObject::connect(&safety, &QTimer::timeout, [&] {
        safetyFired = true;
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    safety.start(5000);
    WindowKit::showPlainMessage(text);
    EXPECT_FALSE(safetyFired) << "the box did not close";
    EXPECT_EQ(seen, text);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(title, QStringLiteral("Quorvel"));
}

} // namespace
