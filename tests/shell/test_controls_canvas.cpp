/*
 * Tests myBufferedCnv, a canvas that draws a card picture, a line of text or a hold marker into
 * its own image and shows that image inside its parent. Each canvas sits at (20, 30) in a white
 * parent, and shown() grabs that area of the parent, so a pixel the canvas leaves unpainted shows
 * up as white. Where no card is drawn, the canvas is checked for the table colour, and text is
 * checked for the text colour. Every message the canvas sends through Notifier is collected, and
 * several tests require that list to stay empty. The tests also cover repaints, hiding and
 * showing, the owner's flags and a canvas with no area.
 */
#include "test_controls_fixture.h"

#include "cards/Notifier.h"
#include "shell/controls/myBufferedCnv.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// kTable and kText are the colours the canvas itself is expected to paint; kCard and kMarker fill
// the test pictures and differ from both.
constexpr QRgb kTable = 0x708A7D;
constexpr QRgb kText = 0xFFF77B;
constexpr QRgb kCard = 0xE0E0F0;
constexpr QRgb kMarker = 0xF0A000;

class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.reset(whiteParent(500, 200));
    }
    void TearDown() override { parent.reset(); }

    myBufferedCnv *addCanvas(int w, int h)
    {
        auto *canvas = new myBufferedCnv(parent.get());
        canvas->setGeometry(20, 30, w, h);
        parent->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
        return canvas;
    }

    // What the canvas shows inside its window.
    QImage shown(myBufferedCnv *canvas)
    {
        // The grab comes from the parent, not from the canvas, so whatever lies behind the canvas
        // where it paints nothing shows here as well.
        return parent->grab(canvas->geometry()).toImage();
    }

    std::unique_ptr<QWidget> parent;
    QStringList messages;
    ScopedHook<Notifier::Handler> notices{&Notifier::setHandler,
                                          [this](const QString &text) { messages.append(text); }};
};

TEST_F(CanvasTest, CardOrTableColour)
{
    myBufferedCnv *canvas = addCanvas(72, 96);
    canvas->drawCard(nullptr);
    EXPECT_TRUE(allPixels(shown(canvas), QRect(0, 0, 72, 96), kTable));

    const QPixmap card = QPixmap::fromImage(solid(72, 96, QColor::fromRgb(kCard)));
    canvas->drawCard(&card);
    EXPECT_TRUE(allPixels(shown(canvas), QRect(0, 0, 72, 96), kCard));

    // A larger picture is cut at the right and bottom, never scaled.
    QImage big = solid(100, 130, QColor::fromRgb(kCard));
    // The red columns start just past the canvas's 72-pixel width: a scaled picture would pull red
    // into view, while a picture that is cut keeps it out.
    QPainter(&big).fillRect(72, 0, 28, 130, Qt::red);
    const QPixmap bigCard = QPixmap::fromImage(big);
    canvas->drawCard(&bigCard);
    EXPECT_TRUE(allPixels(shown(canvas), QRect(0, 0, 72, 96), kCard));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CanvasTest, TextLineOnTheTableColour)
{
    myBufferedCnv *canvas = addCanvas(400, 40);
    canvas->drawText(QStringLiteral("Full House"));
    QImage image = shown(canvas);
    // The text lies in the top 23 rows and starts at x 4; the first 4 columns stay table-coloured.
    EXPECT_TRUE(anyPixel(image, QRect(4, 0, 396, 23), kText));
    EXPECT_TRUE(allPixels(image, QRect(0, 0, 4, 40), kTable)) << "the text starts at x 4";

    // An empty text clears the line.
    canvas->drawText(QString());
    EXPECT_TRUE(allPixels(shown(canvas), QRect(0, 0, 400, 40), kTable));

    // A text far wider than the canvas runs off the right edge; nothing wraps to a second line.
    canvas->drawText(QString(60, QLatin1Char('W')));
    image = shown(canvas);
    EXPECT_TRUE(anyPixel(image, QRect(380, 0, 20, 23), kText));
    EXPECT_TRUE(allPixels(image, QRect(0, 30, 400, 10), kTable));
}

// The pay line's canvas is 24 pixels high: the hook of the "J" and the descenders
// must show whole, and a canvas with room keeps the usual baseline.
TEST_F(CanvasTest, EveryGlyphOfATextLineShows)
{
    const QString line = QStringLiteral("Jacks or Better - Pays: $5 gjpqy");
    // A canvas without a parent is enough here; lastImage returns its own image, so nothing has to
    // be shown on screen.
    const auto drawn = [&](int height) {
        myBufferedCnv canvas;
        canvas.resize(400, height);
        canvas.drawText(line);
        return canvas.lastImage();
    };
    const auto ink = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += rgbAt(image, x, y) != kTable;
        return count;
    };
    // The 80-pixel image is the reference: each lower canvas must hold the same number of ink
    // pixels, so that no glyph is cut, and the 40-pixel image must equal its top 40 rows, so that
    // the baseline stays in place.
    const QImage roomy = drawn(80);
    ASSERT_GT(ink(roomy), 0);
    for (int height : {24, 30, 40})
        EXPECT_EQ(ink(drawn(height)), ink(roomy)) << "cut on a canvas " << height << " high";
    EXPECT_EQ(drawn(40), roomy.copy(0, 0, 400, 40)) << "a canvas with room moved the line";
}

TEST_F(CanvasTest, HoldMarker)
{
    PictureFolder pictures;
    const struct { const char *name; bool withPicture; int pictureWidth; } rows[] = {
        {"full-size marker", true, 65},
        {"narrow marker", true, 40},
        {"missing marker", false, 0},
    };
    for (const auto &row : rows) {
        // Each row starts with releasePictures and then adds or removes holdBtn.png, so the rows
        // differ only in that file.
        Res::releasePictures();
        if (row.withPicture)
            pictures.add(QStringLiteral("holdBtn.png"),
                         solid(row.pictureWidth, 29, QColor::fromRgb(kMarker)));
        else
            QFile::remove(QDir(AppPaths::resourcesDir()).filePath(QStringLiteral("holdBtn.png")));

        parent.reset(whiteParent(500, 200));
        myBufferedCnv *canvas = addCanvas(65, 29);
        canvas->drawHoldBtn(true);
        QImage image = shown(canvas);
        if (row.withPicture) {
            // The marker covers its own width, and past it the parent's white shows, not the table
            // colour.
            EXPECT_TRUE(allPixels(image, QRect(0, 0, row.pictureWidth, 29), kMarker)) << row.name;
            // The buffer is not filled first: the table behind shows past the marker.
            EXPECT_TRUE(allPixels(image, QRect(row.pictureWidth, 0, 65 - row.pictureWidth, 29),
                                  0xFFFFFF))
                << row.name;
        } else {
            // With no picture, the held state must still show something in the text colour.
            EXPECT_TRUE(anyPixel(image, image.rect(), kText)) << "a held card still shows";
        }
        canvas->drawHoldBtn(false);
        EXPECT_TRUE(allPixels(shown(canvas), QRect(0, 0, 65, 29), kTable)) << row.name;
    }
}

TEST_F(CanvasTest, KeepsItsImageWhenHiddenAndShownAgain)
{
    myBufferedCnv *canvas = addCanvas(72, 96);
    const QPixmap card = QPixmap::fromImage(solid(72, 96, QColor::fromRgb(kCard)));
    canvas->drawCard(&card);
    // While hidden, the parent shows white where the canvas was; after showing it again, the card
    // returns without another drawCard, because the canvas kept its image.
    canvas->hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(allPixels(parent->grab().toImage(), QRect(20, 30, 72, 96), 0xFFFFFF));
    canvas->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(allPixels(shown(canvas), QRect(0, 0, 72, 96), kCard));
}

TEST_F(CanvasTest, OwnerDrawingFromPaintShowsInThatPaint)
{
    myBufferedCnv *canvas = addCanvas(72, 96);
    const QPixmap card = QPixmap::fromImage(solid(72, 96, QColor::fromRgb(kCard)));
    int paints = 0;
    // The grab below triggers a paint, and the card drawn inside that Paint must already be in the
    // same grab.
    QObject::connect(canvas, &myBufferedCnv::Paint, canvas, [&] {
        ++paints;
        canvas->drawCard(&card);
    });
    const QImage image = shown(canvas);
    EXPECT_TRUE(allPixels(image, QRect(0, 0, 72, 96), kCard));
    // Drawing from the paint must not ask for yet another paint, endlessly: none comes in
    // a time that holds several of the window's update ticks.
    const int afterGrab = paints;
    // 50 ms spans several update ticks; a paint count that stays the same shows that drawing from
    // Paint does not ask for another paint.
    TestEnv::letTimePass(50);
    EXPECT_EQ(paints, afterGrab);
}

TEST_F(CanvasTest, FlagsBelongToTheOwner)
{
    myBufferedCnv *canvas = addCanvas(72, 96);
    EXPECT_FALSE(canvas->wasPlayed);
    EXPECT_FALSE(canvas->isShown);
    // Drawing must leave both flags as the owner set them.
    canvas->isShown = true;
    canvas->drawCard(nullptr);
    canvas->drawHoldBtn(false);
    canvas->drawText(QStringLiteral("x"));
    EXPECT_FALSE(canvas->wasPlayed);
    EXPECT_TRUE(canvas->isShown);
}

TEST_F(CanvasTest, CanvasWithoutAreaDrawsNothingAndReportsNothing)
{
    // A 0 by 0 canvas has no image to draw into: every draw call is skipped, lastImage stays null
    // and no message is sent.
    myBufferedCnv *canvas = addCanvas(0, 0);
    canvas->drawCard(nullptr);
    canvas->drawText(QStringLiteral("Royal Flush"));
    canvas->drawHoldBtn(true);
    EXPECT_TRUE(canvas->lastImage().isNull());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
