/*
 * Checks the Jacks or Better hand logic without a panel. JobHand steps from deal to draw and then
 * ignores every press until cleared, and holds toggle only between those two steps. jobPayLine
 * formats the pay, and settleJobHand names a hand and gives its multiple. Decks are plain code
 * lists, so every draw can be read off the stacked order.
 */
#include "cards/cards.h"
#include "poker/JobRules.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Ten distinct codes in deal order: the deal takes 0-4, a draw takes from 5 on.
const QStringList kStacked = {"c02", "s03", "h04", "d05", "c06",
                              "s08", "h09", "d10", "c12", "s13",
                              "h01", "d07"};

// A short name for the hand's current five codes, to keep the assertions readable.
QStringList dealt(const JobHand &hand)
{
    return hand.theCards();
}

} // namespace

TEST(JobHand, DealTakesTheDecksFirstFiveAndRecordsTheStake)
{
    JobHand hand;
    EXPECT_TRUE(hand.allowBet());
    // The deal takes positions 0 to 4 and leaves the position at 5; the stake of 7 given here
    // stays the hand's stake.
    EXPECT_EQ(hand.advance(kStacked, 7), JobHand::Step::Dealt);
    EXPECT_EQ(dealt(hand), kStacked.mid(0, 5));
    EXPECT_EQ(hand.dealCount(), 1);
    EXPECT_EQ(hand.curCardPos(), 5);
    EXPECT_EQ(hand.stake(), 7);
    EXPECT_FALSE(hand.allowBet());
    for (int i = 0; i < JobHand::kHandSize; ++i)
        EXPECT_FALSE(hand.isHeld(i));
}

TEST(JobHand, DrawReplacesOnlyUnheldCardsFromTheNextDeckPositions)
{
    struct Case {
        const char *what;
        QList<int> holds;
        QStringList expected;
        int nextPos;
    };
    // Unheld cards are replaced in hand order from position 5 on. With 0, 2 and 4 held, cards 1
    // and 3 get s08 and h09, and the position ends at 7. With all held, nothing is taken and it
    // stays at 5.
    const QList<Case> cases = {
        {"none held", {}, kStacked.mid(5, 5), 10},
        {"all held", {0, 1, 2, 3, 4}, kStacked.mid(0, 5), 5},
        {"0, 2, 4 held", {0, 2, 4}, {"c02", "s08", "h04", "h09", "c06"}, 7},
        {"only the last held", {4}, {"s08", "h09", "d10", "c12", "c06"}, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        JobHand hand;
        hand.advance(kStacked, 1);
        for (int p : c.holds)
            ASSERT_TRUE(hand.toggleHold(p));
        // The bet given at the draw is not the hand's stake.
        EXPECT_EQ(hand.advance(kStacked, 99), JobHand::Step::Drawn);
        EXPECT_EQ(dealt(hand), c.expected);
        EXPECT_EQ(hand.curCardPos(), c.nextPos);
        EXPECT_EQ(hand.dealCount(), 2);
        EXPECT_EQ(hand.stake(), 1);
    }
}

TEST(JobHand, HoldsChangeOnlyBetweenDealAndDraw)
{
    JobHand hand;
    // Before the first deal.
    for (int p = 0; p < JobHand::kHandSize; ++p)
        EXPECT_FALSE(hand.toggleHold(p));
    EXPECT_FALSE(hand.isHeld(0));

    hand.advance(kStacked, 1);
    // Positions outside the hand change nothing.
    EXPECT_FALSE(hand.toggleHold(-1));
    EXPECT_FALSE(hand.toggleHold(5));
    // On and off again leaves the card unheld.
    EXPECT_TRUE(hand.toggleHold(3));
    EXPECT_TRUE(hand.isHeld(3));
    EXPECT_TRUE(hand.toggleHold(3));
    EXPECT_FALSE(hand.isHeld(3));

    EXPECT_TRUE(hand.toggleHold(1));
    hand.advance(kStacked, 1);
    // After the draw the hold stays as it was until the hand is settled...
    EXPECT_FALSE(hand.toggleHold(1));
    EXPECT_TRUE(hand.isHeld(1));
    hand.clearHolds();
    EXPECT_FALSE(hand.isHeld(1));
}

TEST(JobHand, FinishedHandIsNeverDealtOrDrawnAgainUntilCleared)
{
    JobHand hand;
    hand.advance(kStacked, 3);
    hand.advance(kStacked, 3);
    const QStringList settled = dealt(hand);

    EXPECT_EQ(hand.advance(kStacked, 3), JobHand::Step::Ignored);
    EXPECT_EQ(hand.advance(kStacked, 3), JobHand::Step::Ignored);
    EXPECT_EQ(dealt(hand), settled);
    // The ignored presses take no cards, so the position stays at 10, where the draw left it.
    EXPECT_EQ(hand.curCardPos(), 10);
    EXPECT_EQ(hand.dealCount(), 2);
    EXPECT_FALSE(hand.allowBet());

    hand.clear();
    EXPECT_TRUE(hand.allowBet());
    // clear resets the deck position to 0, so the next deal reads the same stacked cards again.
    EXPECT_EQ(hand.curCardPos(), 0);
    // The last hand's codes stay until the next deal overwrites them.
    EXPECT_EQ(dealt(hand), settled);
    // The next hand starts again from the deck's first card, at its own stake.
    EXPECT_EQ(hand.advance(kStacked, 12), JobHand::Step::Dealt);
    EXPECT_EQ(dealt(hand), kStacked.mid(0, 5));
    EXPECT_EQ(hand.stake(), 12);
}

TEST(JobHand, ClearingMidHandDropsItsHolds)
{
    JobHand hand;
    hand.advance(kStacked, 2);
    hand.toggleHold(0);
    hand.clear();
    // Clearing mid-hand drops the deal count back to 0 as well as the holds.
    EXPECT_EQ(hand.dealCount(), 0);
    EXPECT_FALSE(hand.isHeld(0));
    // A new hand holds nothing that the abandoned one held.
    hand.advance(kStacked, 2);
    EXPECT_FALSE(hand.isHeld(0));
}

TEST(JobHand, ShortStackedDeckReadsEmptyCodesInsteadOfRunningOff)
{
    JobHand hand;
    // A deck of two codes fills positions 2 to 4 with empty strings.
    hand.advance({"c01", "c02"}, 1);
    EXPECT_EQ(dealt(hand), QStringList({"c01", "c02", "", "", ""}));
}

TEST(JobPayLine, NamesTheHandAndPaysMultipleTimesBet)
{
    struct Case {
        QString name;
        qint32 multiple;
        qint32 bet;
        QString expected;
    };
    const qint32 maxBet = std::numeric_limits<qint32>::max();
    const QList<Case> cases = {
        {"Full House", 9, 5, "Full House - Pays: $45"},
        {"Jacks or Better", 1, 1, "Jacks or Better - Pays: $1"},
        {"Royal Flush", 250, 10, "Royal Flush - Pays: $2500"},
        {"No Score", 0, 10, "No Score"},
        // 250 x the largest bet does not fit in 32 bits.
        {"Royal Flush", 250, maxBet, "Royal Flush - Pays: $536870911750"},
        {"Flush", 6, 1000000, "Flush - Pays: $6000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(jobPayLine(c.name, c.multiple, c.bet), c.expected);
    }
}

TEST(JobSettle, EveryHandNameCarriesItsMultipleIntoThePayLine)
{
    struct Case {
        QStringList hand;
        QString name;
        qint32 multiple;
    };
    // The multiples run from 250 for a royal flush down to 0 for a pair below jacks.
    const QList<Case> cases = {
        {{"h10", "h11", "h12", "h13", "h01"}, "Royal Flush", 250},
        {{"s05", "s06", "s07", "s08", "s09"}, "Straight Flush", 50},
        {{"c07", "s07", "h07", "d07", "c02"}, "4 of a Kind", 25},
        {{"c03", "s03", "h03", "d09", "c09"}, "Full House", 9},
        {{"d02", "d05", "d09", "d11", "d13"}, "Flush", 6},
        {{"c05", "s06", "h07", "d08", "c09"}, "Straight", 4},
        {{"c04", "s04", "h04", "d09", "c12"}, "3 of a Kind", 3},
        {{"c04", "s04", "h09", "d09", "c12"}, "Two Pair", 2},
        {{"c11", "s11", "h02", "d05", "c09"}, "Jacks or Better", 1},
        {{"c10", "s10", "h02", "d05", "c09"}, "No Score", 0},
    };
    cards evaluator(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Every case is settled at a bet of 3, so each pay line must equal jobPayLine's text for
        // that name and multiple at 3.
        const JobResult r = settleJobHand(evaluator, c.hand, 3);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.multiple, c.multiple);
        EXPECT_EQ(r.payLine, jobPayLine(c.name, c.multiple, 3));
    }
}

TEST(JobSettle, StackedDeckHandFromDealToPay)
{
    // Deal a pair of queens and three odd cards; hold the queens; draw the third queen and two more.
    cards deck(1);
    deck.myDeck = QStringList{"c12", "d12", "h02", "s05", "c09",
                              "h12", "d03", "s07", "h08", "c13"};
    JobHand hand;
    hand.advance(deck.myDeck, 5);
    hand.toggleHold(0);
    hand.toggleHold(1);
    hand.advance(deck.myDeck, 5);
    // Cards 2 to 4 take h12, d03 and s07 from positions 5 to 7, which gives three queens: 3 x
    // stake 5 = $15.
    EXPECT_EQ(hand.theCards(), QStringList({"c12", "d12", "h12", "d03", "s07"}));
    const JobResult r = settleJobHand(deck, hand.theCards(), hand.stake());
    EXPECT_EQ(r.payLine, "3 of a Kind - Pays: $15");
    EXPECT_EQ(r.multiple, 3);
}
