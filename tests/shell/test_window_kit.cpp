// The shared window chores: centring on the screen and the plain message box.

#include "shell/dialogs/WindowKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(CentreOnScreen, MiddleOfTheFreeAreaOrItsCornerWhenTooLarge)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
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
        window.move(7, 9);
        WindowKit::centreOnScreen(&window);
        EXPECT_EQ(window.pos(), c.at) << c.size.width() << "x" << c.size.height();
    }
    WindowKit::centreOnScreen(nullptr);
}

TEST(ClearOf, BelowTheAreaElseAboveItElseAtTheScreensFoot)
{
    const QRect screen(0, 0, 1000, 800);
    const struct {
        const char *what;
        QRect area;
        int floor; // the foot of the window the area lies in
        QSize size;
        QPoint at;
    } cases[] = {
        {"just below, the window ending there", {100, 100, 600, 300}, 400, {200, 100}, {300, 406}},
        {"at the foot of a window that reaches further down", {100, 100, 600, 300}, 650,
         {200, 100}, {300, 544}},
        {"just below, the window's foot too close", {100, 100, 600, 300}, 450, {200, 100},
         {300, 406}},
        {"at the screen's foot, the window reaching beyond it", {100, 100, 600, 300}, 900,
         {200, 100}, {300, 694}},
        {"just below, its foot on the screen's", {100, 100, 600, 588}, 688, {200, 100}, {300, 694}},
        {"no room below: above", {100, 400, 600, 350}, 750, {200, 100}, {300, 294}},
        {"room on neither side", {100, 50, 600, 700}, 750, {200, 100}, {300, 700}},
        {"taller than the screen", {100, 50, 600, 700}, 750, {200, 900}, {300, 0}},
        {"kept from the left edge", {-300, 100, 200, 100}, 200, {200, 100}, {0, 206}},
        {"kept from the right edge", {900, 100, 300, 100}, 200, {200, 100}, {800, 206}},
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
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->text();
        format = box->textFormat();
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    QTimer safety;
    safety.setSingleShot(true);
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
