#include "test_controls_fixture.h"

#include "shell/controls/newCnvBtn.h"
#include "shell/controls/redCnvBtn.h"
#include "support/MouseInput.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr QRgb kFace = 0x204060;
constexpr QRgb kFaceEdge = 0xC00000; // the face's right and bottom 5-pixel strips
constexpr QRgb kCream = 0xFFF6E6;
constexpr QRgb kRed = 0xFF4754;

// A face whose last 5 columns and rows differ, to see which part is drawn.
QPixmap stripedFace()
{
    QImage image = solid(130, 40, QColor::fromRgb(kFace));
    QPainter p(&image);
    p.fillRect(125, 0, 5, 40, QColor::fromRgb(kFaceEdge));
    p.fillRect(0, 35, 130, 5, QColor::fromRgb(kFaceEdge));
    p.end();
    return QPixmap::fromImage(image);
}

class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        actionFace = stripedFace();
        cancelFace = QPixmap::fromImage(solid(130, 40, QColor::fromRgb(0x406020)));
        Globals::gActionBtn = &actionFace;
        Globals::gCancelBtn = &cancelFace;
        parent.reset(whiteParent(400, 300));
    }
    void TearDown() override
    {
        parent.reset();
        Globals::gActionBtn = nullptr;
        Globals::gCancelBtn = nullptr;
    }

    // A 120 by 29 button at (10, 20) whose owner springs it back and counts its actions.
    template <class Button>
    Button *addButton(const QString &caption, bool isAction)
    {
        auto *button = new Button(parent.get());
        button->setGeometry(10, 20, 120, 29);
        QObject::connect(button, &newCnvBtn::Open, button,
                         [button, caption, isAction] { button->setCaption(caption, isAction); });
        QObject::connect(button, &newCnvBtn::MouseUp, button, [this, button] {
            button->hndlMouseUp();
            ++actions;
        });
        parent->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
        return button;
    }

    QPixmap actionFace;
    QPixmap cancelFace;
    std::unique_ptr<QWidget> parent;
    int actions = 0;
};

TEST(ButtonSizing, CaptionSizeByWidth)
{
    const struct { int width; int size; } rows[] = {
        {0, 12}, {100, 12}, {101, 14}, {120, 14}, {160, 14}, {161, 18}, {400, 18},
    };
    for (const auto &row : rows)
        EXPECT_EQ(newCnvBtn::getSize(row.width), row.size) << "width " << row.width;
}

TEST(ButtonSizing, CaptionBaselineByHeight)
{
    const struct { int height; int ascent; int baseline; } rows[] = {
        {29, 11, 16}, // 29 - 9 - 2 - 2
        {25, 11, 15}, // 25 - 7 - 2 - 1: the smaller lift up to 25
        {26, 11, 15}, // 26 - 7 - 2 - 2
        {24, 13, 16}, // 24 - 5 - 2 - 1
        {10, 13, 9},  // ascent above the height: (10 - 13) / 2 truncates to -1, not -2
    };
    for (const auto &row : rows)
        EXPECT_EQ(newCnvBtn::getHgt(row.height, row.ascent), row.baseline)
            << "height " << row.height << " ascent " << row.ascent;
}

TEST_F(ButtonTest, PressMovesTheButtonAndDrawsTheSmallerFace)
{
    auto *button = addButton<newCnvBtn>(QString(), true);

    QImage released = parent->grab().toImage();
    EXPECT_EQ(rgbAt(released, 10 + 60, 20 + 10), kFace);
    EXPECT_EQ(rgbAt(released, 10 + 119, 20 + 10), kFaceEdge) << "the whole face is stretched";
    EXPECT_EQ(rgbAt(released, 10 + 60, 20 + 28), kFaceEdge);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 14));
    EXPECT_EQ(button->pos(), QPoint(14, 24));
    EXPECT_TRUE(button->isDepr());
    EXPECT_EQ(actions, 0) << "a press alone does not act";

    const QImage pressed = parent->grab().toImage();
    // The face minus its right and bottom strips fills 115 by 24 pixels.
    EXPECT_TRUE(allPixels(pressed, QRect(14, 24, 115, 24), kFace));
    EXPECT_TRUE(allPixels(pressed, QRect(14 + 115, 24, 5, 29), 0xFFFFFF));
    EXPECT_TRUE(allPixels(pressed, QRect(14, 24 + 24, 120, 5), 0xFFFFFF));
    EXPECT_TRUE(allPixels(pressed, QRect(10, 20, 120, 4), 0xFFFFFF)) << "old place uncovered";
    EXPECT_FALSE(anyPixel(pressed, pressed.rect(), kFaceEdge));

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 14));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->pos(), QPoint(10, 20));
    EXPECT_FALSE(button->isDepr());
    released = parent->grab().toImage();
    EXPECT_EQ(rgbAt(released, 10 + 119, 20 + 10), kFaceEdge);
    EXPECT_TRUE(allPixels(released, QRect(130, 20, 10, 33), 0xFFFFFF));
}

TEST_F(ButtonTest, ReleaseOutsideTheButtonStillActs)
{
    auto *button = addButton<newCnvBtn>(QStringLiteral("Deal"), true);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 14));
    // Far outside the button, still inside its window.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(250, 200));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->pos(), QPoint(10, 20));

    // A second press and release acts again, from the same place.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(button->pos(), QPoint(10, 20));
}

// A Deal button captioned "Draw" by its first click must not draw at once.
TEST_F(ButtonTest, ADoubleClickActsOnce)
{
    auto *button = addButton<newCnvBtn>(QStringLiteral("Deal"), true);
    MouseInput::doubleClick(button, QPoint(60, 14));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->pos(), QPoint(10, 20)) << "not left pressed in";

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 14));
    EXPECT_EQ(actions, 2) << "the next click acts";
}

// A button hidden or disabled while held never gets its release; it must not
// stay pushed in, nor go dead.
TEST_F(ButtonTest, PressLostWhileHeldSpringsBack)
{
    const struct { const char *how; std::function<void(QWidget *)> lose, restore; } rows[] = {
        {"hidden", [](QWidget *b) { b->hide(); }, [](QWidget *b) { b->show(); }},
        {"disabled", [](QWidget *b) { b->setEnabled(false); }, [](QWidget *b) { b->setEnabled(true); }},
    };
    for (const auto &row : rows) {
        actions = 0;
        parent.reset(whiteParent(400, 300));
        auto *button = addButton<newCnvBtn>(QStringLiteral("Deal"), true);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 14));
        row.lose(button);
        row.restore(button);
        EXPECT_EQ(button->pos(), QPoint(10, 20)) << row.how;
        EXPECT_FALSE(button->isDepr()) << row.how;
        EXPECT_EQ(actions, 0) << row.how;

        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 14));
        EXPECT_EQ(actions, 1) << row.how;
        EXPECT_EQ(button->pos(), QPoint(10, 20)) << row.how;
    }
}

TEST_F(ButtonTest, OnlyTheLeftButtonPresses)
{
    auto *button = addButton<newCnvBtn>(QStringLiteral("Stand"), false);
    QTest::mousePress(button, Qt::RightButton, {}, QPoint(60, 14));
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(60, 14));
    EXPECT_EQ(button->pos(), QPoint(10, 20));
    EXPECT_FALSE(button->isDepr());
    EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTest, OpenGivesCaptionAndFaceOnce)
{
    int opens = 0;
    auto *button = new newCnvBtn(parent.get());
    button->setGeometry(10, 20, 120, 29);
    QObject::connect(button, &newCnvBtn::Open, button, [&] {
        ++opens;
        button->setCaption(QStringLiteral("Stand"), false);
    });
    parent->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
    button->hide();
    button->show();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(button->myCaption(), QStringLiteral("Stand"));
    EXPECT_FALSE(button->isActBtn());
    EXPECT_EQ(rgbAt(parent->grab().toImage(), 10 + 119, 20 + 10), 0x406020u) << "cancel face";
}

// The caption's upper copy is the class's colour over a black shadow.
TEST_F(ButtonTest, CaptionColoursByClass)
{
    const struct { bool red; QRgb colour; QRgb other; } rows[] = {
        {false, kCream, kRed},
        {true, kRed, kCream},
    };
    for (const auto &row : rows) {
        parent.reset(whiteParent(400, 300));
        newCnvBtn *button = row.red ? addButton<redCnvBtn>(QStringLiteral("HHHH"), true)
                                    : addButton<newCnvBtn>(QStringLiteral("HHHH"), true);
        button->resize(200, 40); // an 18-pixel caption, with solid strokes
        const QImage image = button->grab().toImage();
        EXPECT_TRUE(anyPixel(image, image.rect(), row.colour)) << "red " << row.red;
        EXPECT_TRUE(anyPixel(image, image.rect(), 0x000000)) << "red " << row.red;
        EXPECT_FALSE(anyPixel(image, image.rect(), row.other)) << "red " << row.red;
    }
}

// A caption of exactly the given width in the button's font for that button
// width, made of one wide letter and one narrow one; empty when none is found.
QString captionOfWidth(int buttonWidth, int captionWidth)
{
    QFont font = QApplication::font();
    font.setPixelSize(newCnvBtn::getSize(buttonWidth));
    font.setBold(false);
    font.setItalic(false);
    const QFontMetrics metrics(font);
    for (QChar wide : QStringLiteral("HMWNOD"))
        for (QChar narrow : QStringLiteral("il1.:|")) {
            for (int wides = 1; wides < 40; ++wides) {
                QString text(wides, wide);
                while (metrics.horizontalAdvance(text) < captionWidth)
                    text += narrow;
                if (metrics.horizontalAdvance(text) == captionWidth)
                    return text;
            }
        }
    return QString();
}

// A caption wider than its button is centred all the same: 125 pixels on a
// 120-pixel button start at -2 (half the excess, towards zero), the coloured
// copy at -3. Seen against the same caption on a 160-pixel button (same font
// size), where it starts at (160 - 125) / 2 = 17: every pixel 19 to the left.
TEST_F(ButtonTest, CaptionWiderThanTheButtonStartsHalfTheExcessToTheLeft)
{
    ASSERT_EQ(newCnvBtn::getSize(120), newCnvBtn::getSize(160));
    const QString caption = captionOfWidth(120, 125);
    if (caption.isEmpty())
        GTEST_SKIP() << "no 125-pixel caption in this font";

    newCnvBtn *narrow = addButton<newCnvBtn>(caption, true);
    newCnvBtn *wide = addButton<newCnvBtn>(caption, true);
    wide->setGeometry(10, 100, 160, 29);
    wide->show();  // made after its parent showed
    const QImage inNarrow = narrow->grab().toImage();
    const QImage inWide = wide->grab().toImage();
    ASSERT_EQ(inNarrow.size(), QSize(120, 29));
    ASSERT_EQ(inWide.size(), QSize(160, 29));

    constexpr int kShift = 17 - (-2);
    // Pixels fully covered by a copy have its exact colour whatever lies below.
    for (const QRgb colour : {kCream, QRgb(0x000000)}) {
        int seen = 0;
        int wrong = 0;
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 120; ++x) {
                const bool expected = rgbAt(inWide, x + kShift, y) == colour;
                seen += expected;
                wrong += (rgbAt(inNarrow, x, y) == colour) != expected;
            }
        EXPECT_GT(seen, 0) << std::hex << colour;
        EXPECT_EQ(wrong, 0) << std::hex << colour;
    }
}

TEST_F(ButtonTest, MissingFacesStillDrawTheCaption)
{
    Globals::gActionBtn = nullptr;
    Globals::gCancelBtn = nullptr;
    auto *button = addButton<newCnvBtn>(QStringLiteral("HHHH"), true);
    button->resize(200, 40);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 14));
    const QImage image = button->grab().toImage();
    EXPECT_TRUE(anyPixel(image, image.rect(), kCream));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 14));
    EXPECT_EQ(actions, 1);
}

} // namespace
