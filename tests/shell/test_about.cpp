// The About box: one at a time, its texts, closing by button and keys, the
// link that opens only its fixed address, and the two shadowed headings'
// offsets (the About heading and the help index title).

#include "cards/AppPaths.h"
#include "shell/App.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/dialogs/AboutScrn.h"
#include "shell/dialogs/WindowKit.h"
#include "shell/dialogs/indexCtnr.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Gives each test the About box through AboutScrn::instance() after pointing AppPaths at the built
// app directory, records URLs the box asks to open, and in TearDown closes whatever box is still
// alive.
class AboutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before instance() so that anything the box looks up through AppPaths resolves
        // against the built app directory.
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
        box = AboutScrn::instance();
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override
    {
        // A test may already have closed the box; the QPointer is then null and there is nothing
        // left to close.
        if (box)
            box->close();
        // Settling after the close keeps events from this test's box from reaching the next test.
        TestEnv::settle();
    }

    QList<QUrl> opened;
    // Routes link opening into the opened list, so the link test can count and compare the
    // requested URLs.
    ScopedHook<WindowKit::UrlOpener> opener{&WindowKit::setUrlOpener,
                                            [this](const QUrl &url) { opened << url; }};
    // A QPointer, so tests can see through isNull() that a closed box was deleted.
    QPointer<AboutScrn> box;
};

TEST_F(AboutTest, OneBoxWithItsTextsAndPlaces)
{
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->size(), QSize(400, 250));
    EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
    // Asking again returns the same box rather than a second one, and existing() reports it
    // without creating one.
    EXPECT_EQ(AboutScrn::instance(), box.data());
    EXPECT_EQ(AboutScrn::existing(), box.data());

    EXPECT_EQ(box->makerLabel()->text(), QStringLiteral("Velmora Software"));
    EXPECT_EQ(box->buildLabel()->text(), QStringLiteral("Build: ") + App::buildNumber());
    EXPECT_FALSE(App::buildNumber().isEmpty());
    EXPECT_EQ(box->urlLabel()->text(), AboutScrn::websiteUrl());
    EXPECT_TRUE(AboutScrn::websiteUrl().startsWith(QStringLiteral("https://")));

    // Expected geometry of each control in box coordinates; the control's objectName is printed on
    // a mismatch.
    const struct {
        QWidget *control;
        QRect rect;
    } places[] = {{box->headingCanvas(), {90, 20, 220, 47}}, {box->buildLabel(), {292, 220, 100, 16}},
                  {box->closeButton(), {140, 200, 120, 29}}, {box->makerLabel(), {120, 73, 160, 20}},
                  {box->urlLabel(), {90, 95, 220, 20}},    {box->iconCanvas(), {20, 20, 48, 48}}};
    for (const auto &p : places)
        EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
    EXPECT_EQ(box->closeButton()->myCaption(), QStringLiteral("Close"));
    EXPECT_TRUE(box->closeButton()->isActBtn());
}

TEST_F(AboutTest, CloseButtonEndsTheBoxAndTheNextRequestMakesANewOne)
{
    // (10, 10) lies inside the 120 x 29 button.
    QTest::mouseClick(box->closeButton(), Qt::LeftButton, {}, QPoint(10, 10));
    // Deletion of the closed box happens during settling, after which the QPointer reads null.
    TestEnv::settle();
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(AboutScrn::existing(), nullptr);
    box = AboutScrn::instance();
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutTest, ReturnAndEnterCloseItAndNoKeyIsConsumed)
{
    const struct {
        Qt::Key key;
        QString text;
        bool closes;
    } keys[] = {{Qt::Key_A, "a", false},
                {Qt::Key_Escape, QString(QChar(27)), false},
                {Qt::Key_Space, " ", false},
                {Qt::Key_Return, "\r", true},
                {Qt::Key_Enter, "\r", true}};
    for (const auto &k : keys) {
        // A closing key leaves no box, so the next key in the table gets a fresh one.
        if (!box)
            box = AboutScrn::instance();
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, k.text);
        QCoreApplication::sendEvent(box, &press);
        // Not even the closing keys are accepted, so every key press stays available to the
        // widgets above the box.
        EXPECT_FALSE(press.isAccepted()) << k.key;
        TestEnv::settle();
        EXPECT_EQ(box.isNull(), k.closes) << k.key;
    }
}

TEST_F(AboutTest, LinkOpensItsAddressOnceOnAPressOnIt)
{
    QLabel *link = box->urlLabel();
    // A press elsewhere, released over the link, opens nothing.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 240));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(opened.isEmpty());

    // A press on the link, released anywhere, opens it once.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    // Relative to the link, (-60, 90) is well outside it; the press on the link decides, not where
    // the button comes up.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-60, 90));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(AboutScrn::websiteUrl()));
    EXPECT_EQ(opened.first().scheme(), QStringLiteral("https"));

    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opened.size(), 1) << "a release without a press opened the link";
}

TEST_F(AboutTest, PointingFingerOnlyOverTheLink)
{
    QLabel *link = box->urlLabel();
    // The cursor is checked on the box, not on the label that received the enter and leave events.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AboutTest, CtrlQQuitsWhileTheBoxIsInFront)
{
    // The quit item must be installed for Ctrl+Q to do anything; the counting handler replaces the
    // real quit.
    App::installQuitItem();
    int quits = 0;
    ScopedHook<std::function<void()>> counting(&App::setQuitHandler, [&] { ++quits; });
    // Ctrl+Q is only tested with the box as the active window, so activation is awaited first.
    box->activateWindow();
    QApplication::setActiveWindow(box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    QCoreApplication::processEvents();

    QTest::keyClick(box, Qt::Key_Q, Qt::ControlModifier);
    TestEnv::settle();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(box.isNull()) << "quitting left the box open";
}

// Bounding box of the pixels close to a colour.
QRect pixelsNear(const QImage &img, QColor colour, int tolerance)
{
    // Starts as an empty rectangle, and each matching pixel grows it by a 1 x 1 union; with no
    // match it stays empty. Each channel must lie within the tolerance, inclusive: around red 0x9D
    // with tolerance 12, red values from 145 to 169 match.
    QRect found;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                found |= QRect(x, y, 1, 1);
        }
    return found;
}

TEST(ShadowedHeadings, ShadowLiesBelowRightOfTheColouredCopyAndBothAreCentred)
{
    AboutScrn *about = AboutScrn::instance();
    indexCtnr index;
    const struct {
        const char *name;
        QSize size;
        std::function<void(QPainter &)> paint;
        QColor light;
        int dx, dy;
    } headings[] = {
        {"About heading", {220, 47}, [&](QPainter &g) { about->Canvas1_Paint(g); }, QColor(0x9D, 0xAE, 0xCE), 1, 2},
        {"index title", {160, 30}, [&](QPainter &g) { index.titleCnv_Paint(g); }, QColor(0x41, 0x75, 0xBD), 2, 2},
    };
    for (const auto &h : headings) {
        SCOPED_TRACE(h.name);
        QImage img(h.size, QImage::Format_RGB32);
        // A white background keeps both the black shadow and the coloured copy distinct from the
        // rest of the image.
        img.fill(Qt::white);
        {
            // The painter ends at the closing brace, before any pixel is read.
            QPainter g(&img);
            h.paint(g);
        }
        const QRect light = pixelsNear(img, h.light, 12);
        // Black gets a wider tolerance than the colour, since both tolerances are applied per
        // channel around their own target colour.
        const QRect dark = pixelsNear(img, Qt::black, 40);
        ASSERT_FALSE(light.isEmpty());
        ASSERT_FALSE(dark.isEmpty());
        // The shadow shows beyond the coloured copy on the right and at the bottom.
        EXPECT_EQ(dark.right() - light.right(), h.dx);
        EXPECT_EQ(dark.bottom() - light.bottom(), h.dy);
        // Centred by the whole-pixel formula: the margins differ only by the offset
        // and the glyphs' side bearings.
        const int leftMargin = light.left();
        // The shadow reaches furthest right, so the right margin runs from the last column to it;
        // at width 220 with dark.right() at 200 the margin is 19.
        const int rightMargin = h.size.width() - 1 - dark.right();
        EXPECT_LE(qAbs(leftMargin - rightMargin), 4) << leftMargin << " " << rightMargin;
    }
    // As a plain TEST there is no TearDown, so the box is closed here and its deferred deletion
    // delivered at once.
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
