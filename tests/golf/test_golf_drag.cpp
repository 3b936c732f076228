// Real drags of pile cards with the mouse, on a platform whose drags run their own
// event loop: the drawn card onto a hand and onto the discard pile, the top discard onto
// a hand, and drags let go where nothing takes them.

#include "golf_fixture.h"

#include <QDrag>
#include <QThread>
#include <QWindow>

using namespace golftest;

namespace {

// Sees the drags made on a widget: a QDrag is made as a child of the widget it leaves.
class DragWatch : public QObject
{
public:
    explicit DragWatch(QWidget *source) : source_(source) { source->installEventFilter(this); }
    ~DragWatch() override
    {
        if (source_)
            source_->removeEventFilter(this);
    }

    // The child is whole (and a QDrag) only after its constructor: ask once it is running.
    bool dragMade() const
    {
        for (const QPointer<QObject> &child : children_)
            if (qobject_cast<QDrag *>(child.data()))
                return true;
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == source_ && event->type() == QEvent::ChildAdded)
            children_ << static_cast<QChildEvent *>(event)->child();
        return false;
    }

private:
    QPointer<QWidget> source_;
    QList<QPointer<QObject>> children_;
};

class GolfDrag : public GolfWindowTest
{
protected:
    // The point at the middle of a control, in the window's coordinates.
    static QPoint centreOf(GolfScrn *w, QWidget *control)
    {
        return control->mapTo(w, control->rect().center());
    }

    // Presses on from and moves past the drag distance: the drag starts there and runs
    // its own loop. The move onto to and the release come from inside that loop, once the
    // pile has made its drag, so no delay of the machine can put them before the drag
    // starts (a release before it leaves the drag waiting for one that never comes).
    // Escape ends a drag that never ends.
    void dragAndDrop(GolfScrn *w, QWidget *from, const QPoint &to)
    {
        QWindow *window = w->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint start = centreOf(w, from);
        const QPoint away = start + QPoint(QApplication::startDragDistance() + 6, 0);
        const DragWatch watch(from);
        const int testLoops = QThread::currentThread()->loopLevel();
        bool dropped = false;
        QTimer drop;
        drop.setInterval(5);
        QObject::connect(&drop, &QTimer::timeout, window, [&] {
            // QTest's press and moves run events too: wait for the drag's own loop.
            if (!watch.dragMade() || QThread::currentThread()->loopLevel() <= testLoops)
                return;
            drop.stop();
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            dropped = true;
        });
        drop.start();
        QTimer escape;
        escape.setSingleShot(true);
        QObject::connect(&escape, &QTimer::timeout, window, [&] {
            ADD_FAILURE() << "the drag did not end";
            QTest::keyClick(window, Qt::Key_Escape);
        });
        escape.start(20000);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, start + QPoint(1, 0));
        QTest::mouseMove(window, away);
        // The drag started inside the last move and its loop ended with the release.
        drop.stop();
        escape.stop();
        TestEnv::settle();
        EXPECT_TRUE(dropped) << "no drag started";
    }

    void dragTo(GolfScrn *w, QWidget *from, QWidget *to) { dragAndDrop(w, from, centreOf(w, to)); }

    void clickOn(GolfScrn *w, QWidget *control)
    {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, centreOf(w, control));
    }

    GolfScrn *dealt()
    {
        GolfScrn *w = open();
        w->activateWindow();
        deal(w);
        EXPECT_EQ(w->curPlayer(), 1);
        return w;
    }

    // Both piles paint their cards: the discard's face, the draw pile its card or back.
    void expectPilesShown(GolfScrn *w)
    {
        EXPECT_FALSE(w->prohibitRefresh());
        w->discardPile->repaint();
        w->drawPile->repaint();
        const QPixmap *discard = cardPics::d.value(w->table().discardVal());
        ASSERT_NE(discard, nullptr);
        EXPECT_EQ(w->discardPile->lastImage(),
                  discard->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const QPixmap *draw = w->table().hasDrawnCard() ? cardPics::d.value(w->table().drawVal())
                                                        : Res::b1fv();
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(w->drawPile->lastImage(),
                  draw->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

TEST_F(GolfDrag, DrawnCardOntoAFaceDownCard)
{
    GolfScrn *w = dealt();
    clickOn(w, w->drawPile);
    ASSERT_EQ(w->playStage(), 2);
    const QString drawn = w->table().drawVal();
    const QString old = w->table().hand(1).slot(2).card;
    dragTo(w, w->drawPile, w->myPlayer(1)->myGCard(2));
    EXPECT_EQ(w->table().hand(1).slot(2).card, drawn);
    EXPECT_TRUE(w->table().hand(1).slot(2).wasPlayed);
    EXPECT_EQ(w->table().discardVal(), old);
    EXPECT_EQ(w->curPlayer(), 2);
    EXPECT_EQ(w->table().curCardPos(), 17) << "the release drew nothing for the next seat";
    expectPilesShown(w);
}

TEST_F(GolfDrag, DrawnCardOntoTheDiscardPile)
{
    GolfScrn *w = dealt();
    clickOn(w, w->drawPile);
    const QString drawn = w->table().drawVal();
    dragTo(w, w->drawPile, w->discardPile);
    EXPECT_EQ(w->table().discardVal(), drawn);
    EXPECT_EQ(w->playStage(), 3);
    EXPECT_FALSE(w->table().hasDrawnCard());
    expectPilesShown(w);
}

TEST_F(GolfDrag, TopDiscardOntoAFaceDownCard)
{
    GolfScrn *w = dealt();
    const QString top = w->table().discardVal();
    dragTo(w, w->discardPile, w->myPlayer(1)->myGCard(1));
    EXPECT_EQ(w->table().hand(1).slot(1).card, top);
    EXPECT_TRUE(w->table().hand(1).slot(1).wasPlayed);
    EXPECT_EQ(w->curPlayer(), 2);
    EXPECT_EQ(w->table().curCardPos(), 16);
    expectPilesShown(w);
}

TEST_F(GolfDrag, DragsLetGoWhereNothingTakesThemChangeNothing)
{
    GolfScrn *w = dealt();
    clickOn(w, w->drawPile);
    const QString drawn = w->table().drawVal();

    // Let go on the empty table.
    dragAndDrop(w, w->drawPile, QPoint(700, 650));
    EXPECT_EQ(w->playStage(), 2);
    EXPECT_EQ(w->table().drawVal(), drawn);
    EXPECT_TRUE(w->table().hasDrawnCard());
    EXPECT_EQ(w->curPlayer(), 1);
    expectPilesShown(w);

    // Let go on the draw pile itself: no second draw.
    dragAndDrop(w, w->drawPile, centreOf(w, w->drawPile) + QPoint(0, 30));
    EXPECT_EQ(w->table().curCardPos(), 17);
    EXPECT_EQ(w->playStage(), 2);
    expectPilesShown(w);

    // Let go on a face-up card: refused.
    w->game().handForTest(1).setSlot(3, w->table().hand(1).slot(3).card, true);
    const QString top = w->table().discardVal();
    const int refusals = plays("ehehh");
    dragTo(w, w->drawPile, w->myPlayer(1)->myGCard(3));
    EXPECT_EQ(w->table().discardVal(), top);
    EXPECT_EQ(w->table().drawVal(), drawn);
    EXPECT_EQ(w->curPlayer(), 1);
    EXPECT_LE(plays("ehehh"), refusals + 1);
    expectPilesShown(w);
}

} // namespace
