// Whole hands on the table model, headless: the computer player against a
// player that makes every choice by a coin toss.

#include "cards/cards.h"
#include "golf/GolfRules.h"
#include "golf/GolfStrategy.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <array>

namespace {

// Hands played per case; the averages compared at the end are taken over all of them.
constexpr int kHands = 10000;

// Takes the discard or draws; places the drawn card or discards it; picks the
// slot among its face-down cards: each with even chances.
void playRandomTurn(GolfGame &game, QRandomGenerator &coin)
{
    // A reference, so the lambda sees the seat's cards as they stand when it is called, after any
    // draw; bounded(n) gives 0 to n-1, so at least one face-down card is needed.
    const GolfHand &hand = game.hand(game.curPlayer());
    const auto randomFaceDown = [&] {
        QList<int> down;
        for (int i = 0; i < Golf::kSlots; ++i)
            if (hand.isFaceDown(i))
                down << i;
        return down.at(int(coin.bounded(int(down.size()))));
    };
    // An ASSERT here only returns from this helper and skips nextPlayer; the turn cap in playHands
    // then ends the hand and the HasFailure check stops the run.
    if (coin.bounded(2) == 0) {
        ASSERT_FALSE(game.autoTakeCard(randomFaceDown(), true).isEmpty());
    } else {
        ASSERT_TRUE(game.autoDrawCard());
        if (coin.bounded(2) == 0) {
            ASSERT_FALSE(game.autoTakeCard(randomFaceDown(), false).isEmpty());
        } else {
            // Refusing the draw still turns one face-down card up, which keeps the one-card-a-turn
            // count checked after every turn.
            ASSERT_TRUE(game.autoDiscardTheDraw());
            ASSERT_TRUE(game.autoTurnUp(randomFaceDown()));
        }
    }
    game.nextPlayer();
}

// Points summed per seat over all hands, seat s at index s - 1, plus the number of hands that
// finished.
struct Totals {
    std::array<qint64, Golf::kSeats> points{};
    int hands = 0;
};

// Plays kHands hands; `strategySeats` are played by the computer player.
Totals playHands(std::array<bool, Golf::kSeats> strategySeats, quint32 seed)
{
    Totals totals;
    QRandomGenerator coin(seed);
    GolfGame game;
    // One game object is set up once for four tab-separated seat entries and kHands hands, then
    // reused; hndlHandEnd readies it for each next hand.
    game.gameReinit(QStringLiteral("0^A\t1^B\t1^C\t1^D"), kHands, false);
    for (int h = 0; h < kHands; ++h) {
        SCOPED_TRACE(h);
        // Each hand gets its own reproducible shuffle: for seed 1214 and hand 2 the generator is
        // seeded 1214 + 2 * 7919 = 17052.
        cards deck(1, QRandomGenerator(seed + quint32(h) * 7919u));
        deck.shufflePasses();
        EXPECT_TRUE(game.beginHand());
        EXPECT_TRUE(game.newHand(deck.myDeck));
        while (game.phase() == GolfGame::Phase::Dealing)
            game.dealTick();
        // Dealing must stop with the deck position on the first discard, the point from which
        // draws are counted below.
        EXPECT_EQ(game.curCardPos(), Golf::kFirstDiscardPos);

        int turns = 0;
        int lastPos = game.curCardPos();
        while (game.phase() == GolfGame::Phase::Playing) {
            const int seat = game.curPlayer();
            const int faceDownBefore = game.hand(seat).faceDownCount();
            // Seats are numbered from 1, so seat s reads strategySeats[s - 1].
            if (strategySeats.at(size_t(seat - 1))) {
                // The step list shows the path taken: take the discard, place a draw, or discard
                // the draw and turn a card up.
                const QList<int> steps = GolfStrategy::playComputerTurn(game);
                EXPECT_TRUE(steps == QList<int>({0, 5}) || steps == QList<int>({0, 1, 2, 5})
                            || steps == QList<int>({0, 1, 2, 3, 4}));
            } else {
                playRandomTurn(game, coin);
            }
            ++turns;
            EXPECT_EQ(game.hand(seat).faceDownCount(), faceDownBefore - 1)
                << "a turn turns exactly one card up";
            // Each draw takes the next deck position.
            if (game.curCardPos() != lastPos) {
                EXPECT_EQ(game.curCardPos(), lastPos + 1);
                EXPECT_EQ(game.drawVal(), deck.myDeck.at(game.curCardPos()));
                lastPos = game.curCardPos();
            }
            // Stops a hand whose phase never leaves Playing; the count then exceeds kTurnsPerHand
            // and the check below fails.
            if (turns > Golf::kTurnsPerHand)
                break;
        }
        EXPECT_EQ(turns, Golf::kTurnsPerHand);
        EXPECT_LE(game.curCardPos(), Golf::kFirstDrawPos + Golf::kTurnsPerHand - 1);
        EXPECT_EQ(game.phase(), GolfGame::Phase::HandOver);
        for (int s = 1; s <= Golf::kSeats; ++s) {
            EXPECT_EQ(game.hand(s).faceDownCount(), 0);
            totals.points.at(size_t(s - 1)) += game.hand(s).calcMyPoints();
        }
        ++totals.hands;
        game.hndlHandEnd();
        // Ends the run at the first failing hand instead of repeating the failure over thousands
        // of hands.
        if (::testing::Test::HasFailure())
            break;
    }
    return totals;
}

// Mean points a hand over two seats: for 10000 hands with totals 70000 and 50000, 120000 / 20000 =
// 6.0.
double average(const Totals &t, const std::array<int, 2> &seats)
{
    qint64 sum = 0;
    for (int s : seats)
        sum += t.points.at(size_t(s - 1));
    return double(sum) / double(t.hands * int(seats.size()));
}

} // namespace

// Fewer points win: the computer's seats must average at least 8 points a hand below the random
// seats, and the two cases put the computer on each pair of seats, each with its own seed.
TEST(GolfSimulation, TheComputerPlayerBeatsRandomPlayByAtLeastEightPointsAHand)
{
    const struct {
        const char *what;
        std::array<bool, Golf::kSeats> strategy;
        std::array<int, 2> strategySeats;
        std::array<int, 2> randomSeats;
        quint32 seed;
    } cases[] = {
        {"computer on seats 2 and 4", {false, true, false, true}, {2, 4}, {1, 3}, 1214u},
        {"computer on seats 1 and 3", {true, false, true, false}, {1, 3}, {2, 4}, 4121u},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Totals t = playHands(c.strategy, c.seed);
        ASSERT_EQ(t.hands, kHands);
        const double strategyAvg = average(t, c.strategySeats);
        const double randomAvg = average(t, c.randomSeats);
        // Stores both averages in the test report under a key naming the computer's seats.
        RecordProperty(c.strategy[0] ? "strategy_on_1_3" : "strategy_on_2_4",
                       QStringLiteral("%1 vs %2").arg(strategyAvg).arg(randomAvg).toStdString());
        EXPECT_LE(strategyAvg, randomAvg - 8.0)
            << "computer " << strategyAvg << " points a hand, random " << randomAvg;
    }
}
