// The plain canvas and the completed click shared by every window: what it draws,
// which presses it takes, and when a click counts.

#include "test_controls_fixture.h"

#include "shell/controls/Canvas.h"
#include "support/MouseInput.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

constexpr QRgb kBackdrop = 0x2040C0;
constexpr QRgb kDrawn = 0xF0A000;

class PlainCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.reset(whiteParent(300, 200));
        canvas = new Canvas(parent.get());
        canvas->setGeometry(20, 30, 100, 60);
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
    }

    QImage shown() { return parent->grab(canvas->geometry()).toImage(); }

    // Records every click the canvas reports, with its keys.
    void listen()
    {
        QObject::connect(canvas, &Canvas::clicked,
                         [this](Qt::KeyboardModifiers m) { clicks.append(m); });
    }

    std::unique_ptr<QWidget> parent;
    Canvas *canvas = nullptr;
    QList<Qt::KeyboardModifiers> clicks;
};

TEST_F(PlainCanvasTest, BackdropAtItsOwnSizeThenTheOwnersDrawingOverIt)
{
    // Nothing to draw: the parent shows through.
    EXPECT_TRUE(allPixels(shown(), QRect(0, 0, 100, 60), 0xFFFFFF));

    const QPixmap backdrop = QPixmap::fromImage(solid(60, 60, QColor::fromRgb(kBackdrop)));
    canvas->setBackdrop(&backdrop);
    QImage image = shown();
    EXPECT_TRUE(allPixels(image, QRect(0, 0, 60, 60), kBackdrop));
    EXPECT_TRUE(allPixels(image, QRect(60, 0, 40, 60), 0xFFFFFF)) << "never stretched";

    canvas->setPaint([](QPainter &g) { g.fillRect(QRect(50, 0, 20, 10), QColor::fromRgb(kDrawn)); });
    image = shown();
    EXPECT_TRUE(allPixels(image, QRect(50, 0, 20, 10), kDrawn));
    EXPECT_TRUE(allPixels(image, QRect(0, 10, 60, 50), kBackdrop));

    // A null picture is no backdrop, not a crash.
    const QPixmap none;
    canvas->setBackdrop(&none);
    EXPECT_TRUE(allPixels(shown(), QRect(0, 10, 60, 50), 0xFFFFFF));
}

TEST_F(PlainCanvasTest, AClickIsAPressOnItAndTheReleaseAnywhere)
{
    listen();
    // Released far outside, with Shift held at the release: one click, with Shift.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(clicks.isEmpty()) << "the press alone is no click";
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ShiftModifier, QPoint(250, 150));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first(), Qt::ShiftModifier);

    QTest::mouseClick(canvas, Qt::LeftButton, Qt::AltModifier, QPoint(50, 30));
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.last(), Qt::AltModifier);
}

// A quick pair of clicks arrives as press, release, double-click, release.
TEST_F(PlainCanvasTest, AQuickPairIsOneClickUnlessEveryClickCounts)
{
    listen();
    MouseInput::doubleClick(canvas, QPoint(5, 5), Qt::ShiftModifier);
    EXPECT_EQ(clicks, QList<Qt::KeyboardModifiers>{Qt::ShiftModifier}) << "one click by default";
    clicks.clear();

    canvas->setCountsEveryClick(true);
    MouseInput::doubleClick(canvas, QPoint(5, 5), Qt::ShiftModifier);
    EXPECT_EQ(clicks, QList<Qt::KeyboardModifiers>(2, Qt::ShiftModifier));
    clicks.clear();

    // A right-button double-click is still no click.
    QTest::mouseDClick(canvas, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(canvas, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(PlainCanvasTest, WhatIsNoClick)
{
    listen();
    struct Case {
        const char *what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a release without its press",
         [&] { QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"the right button", [&] { QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(5, 5)); }},
        {"a press elsewhere released over it",
         [&] {
             QTest::mousePress(parent.get(), Qt::LeftButton, {}, QPoint(250, 150));
             QTest::mouseRelease(parent.get(), Qt::LeftButton, {}, QPoint(30, 40));
         }},
        {"a press, then the canvas hidden and shown before the release",
         [&] {
             QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(5, 5));
             canvas->hide();
             canvas->show();
             QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(5, 5));
         }},
    };
    for (const Case &c : cases) {
        c.act();
        EXPECT_TRUE(clicks.isEmpty()) << c.what;
        clicks.clear();
    }
}

// A canvas nobody listens to (a picture on a window that closes on a click) leaves
// its presses to its parent; a label on a watched parent does the same.
TEST_F(PlainCanvasTest, PressesOnUnwatchedChildrenReachTheWatchedParent)
{
    listen();
    auto *picture = new Canvas(canvas);
    picture->setGeometry(0, 0, 40, 40);
    auto *label = new QLabel(QStringLiteral("text"), canvas);
    label->setGeometry(50, 0, 40, 20);
    picture->show();
    label->show();

    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.size(), 1);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.size(), 2);

    // Once the picture has a listener of its own, it keeps its clicks.
    int pictureClicks = 0;
    QObject::connect(picture, &Canvas::clicked, [&] { ++pictureClicks; });
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(pictureClicks, 1);
    EXPECT_EQ(clicks.size(), 2);
}

} // namespace
