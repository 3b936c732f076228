// The piles under the mouse without the golf window: which presses and releases are
// clicks, and which are drags that carry a card and must not draw.

#include "golf/PileCarry.h"
#include "shell/controls/myBufferedCnv.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Pile = GolfGame::Pile;

// A dealt table of four people, seat 1 on turn at stage 1, and its two piles.
struct PileTable
{
    GolfGame game;
    QWidget table;
    myBufferedCnv *drawPile = new myBufferedCnv(&table);
    myBufferedCnv *discardPile = new myBufferedCnv(&table);
    PileCarry carry{game, drawPile, discardPile, nullptr};
    int stageChanges = 0;

    PileTable()
    {
        QStringList deck;
        for (char suit : {'c', 's', 'h', 'd'})
            for (int rank = 1; rank <= 13; ++rank)
                deck << QStringLiteral("%1%2").arg(QChar(suit)).arg(rank, 2, 10, QChar('0'));
        game.gameReinit(QStringLiteral("0^A\t0^B\t0^C\t0^D"), 4, false);
        game.beginHand();
        game.newHand(deck);
        while (game.phase() == GolfGame::Phase::Dealing)
            game.dealTick();
        QObject::connect(&carry, &PileCarry::stageChanged, [this] { ++stageChanges; });
    }

    // A press at (10, 10), the pointer moved right by each step, and the release.
    void gesture(Pile pile, const std::vector<int> &moves)
    {
        const QPoint at(10, 10);
        carry.press(pile, at);
        for (int dx : moves)
            carry.drag(pile, at + QPoint(dx, 0));
        carry.release(pile);
    }
};

TEST(PileCarry, OnlyAReleaseThatEndsNoDragIsAClickThatDraws)
{
    const int far = QApplication::startDragDistance();
    const struct {
        const char *what;
        Pile pile;
        std::vector<int> moves;
        bool draws;
    } cases[] = {
        {"a click on the draw pile", Pile::Draw, {}, true},
        {"a click that shook less than the drag distance", Pile::Draw, {1, far - 1}, true},
        {"a drag off the draw pile with nothing drawn to carry", Pile::Draw, {far + 6}, false},
        {"a click on the discard pile", Pile::Discard, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PileTable t;
        t.gesture(c.pile, c.moves);
        EXPECT_EQ(t.game.playStage(), c.draws ? 2 : 1);
        EXPECT_EQ(t.game.curCardPos(), c.draws ? Golf::kFirstDrawPos : Golf::kFirstDiscardPos);
        EXPECT_EQ(t.stageChanges, c.draws ? 1 : 0);
    }
}

TEST(PileCarry, TheReleaseThatEndsACarryDrawsNothingForTheNextSeat)
{
    PileTable t;
    t.gesture(Pile::Draw, {});
    ASSERT_EQ(t.game.playStage(), 2);
    // The drawn card carried off (a drag here ends at once, let go where nothing takes
    // it): the carry is over and both piles show their cards.
    const QPoint at(10, 10);
    t.carry.press(Pile::Draw, at);
    t.carry.drag(Pile::Draw, at + QPoint(QApplication::startDragDistance() + 6, 0));
    EXPECT_EQ(t.game.carrying(), Pile::None);
    EXPECT_FALSE(t.carry.prohibitRefresh());
    // Had it been let go on a hand, the turn would have passed before the release came:
    // the release must not draw for the next seat.
    ASSERT_TRUE(t.game.pickUp(Pile::Draw));
    ASSERT_EQ(t.game.dropOnSlot(1, 0), GolfGame::SlotMove::Exchanged);
    t.game.nextPlayer();
    ASSERT_EQ(t.game.playStage(), 1);
    t.carry.release(Pile::Draw);
    EXPECT_EQ(t.game.playStage(), 1);
    EXPECT_EQ(t.game.curCardPos(), Golf::kFirstDrawPos);
    EXPECT_EQ(t.stageChanges, 1);
    // The seat's next plain click is a click again.
    t.gesture(Pile::Draw, {});
    EXPECT_EQ(t.game.curCardPos(), Golf::kFirstDrawPos + 1);
}

} // namespace
