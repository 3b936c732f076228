// What the rules really pay, hand by hand, held against the one table of figures that
// the legends and help pages are written from.

#include "blackjack/BJackRules.h"
#include "cards/PayTable.h"
#include "cards/cards.h"
#include "poker/JobRules.h"
#include "poker/TcpRules.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <map>

namespace {

QStringList hand(const char *codes)
{
    // Splits space-separated card codes, so "c05 d05 h09" gives three cards.
    return QString::fromLatin1(codes).split(QLatin1Char(' '));
}

TEST(PayFigures, JacksOrBetterNamesAndPaysEachHandAsTheTable)
{
    using PayTable::JobHand;
    // One example per hand of the table; the last is a pair of tens, which scores nothing.
    const std::map<JobHand, const char *> example = {
        {JobHand::RoyalFlush, "s10 s11 s12 s13 s01"},   {JobHand::StraightFlush, "h05 h06 h07 h08 h09"},
        {JobHand::FourOfAKind, "c09 d09 h09 s09 c02"},  {JobHand::FullHouse, "c03 d03 h03 s07 c07"},
        {JobHand::Flush, "d02 d05 d09 d11 d13"},        {JobHand::Straight, "c01 d02 h03 s04 c05"},
        {JobHand::ThreeOfAKind, "c12 d12 h12 s02 c05"}, {JobHand::TwoPair, "c04 d04 h08 s08 c13"},
        {JobHand::JacksOrBetter, "c11 d11 h02 s05 c08"}, {JobHand::NoScore, "c10 d10 h02 s05 c08"},
    };
    // A map holds each hand only once, so equal sizes mean every row of the table has its own
    // example.
    ASSERT_EQ(std::size(PayTable::kJobPays), example.size()) << "a hand of the table has no example";
    cards deck(1);
    for (int i = 0; i < int(std::size(PayTable::kJobPays)); ++i) {
        const PayTable::JobPay &pay = PayTable::kJobPays[i];
        SCOPED_TRACE(pay.name);
        // The rows must stand in the order of the JobHand values, so that kJobPays can be indexed
        // by a hand.
        EXPECT_EQ(int(pay.hand), i) << "rows out of order";
        const QStringList cardsOfHand = hand(example.at(pay.hand));
        // determineJOBHand names the hand and leaves its multiple in awardMult, which is why
        // awardMult is read only after the call.
        EXPECT_EQ(deck.determineJOBHand(cardsOfHand), QString::fromLatin1(pay.name));
        EXPECT_EQ(deck.awardMult, pay.multiple);
        // What the table credits: the multiple of the stake the hand was dealt with.
        EXPECT_EQ(settleJobHand(deck, cardsOfHand, 5).multiple, pay.multiple);
    }
    // The pay table shows every row that pays, and only those.
    for (int i = 0; i < int(std::size(PayTable::kJobPays)); ++i)
        EXPECT_EQ(i < PayTable::kJobPaidRows, PayTable::kJobPays[i].multiple > 0) << i;
}

// One three-card hand of each rank, and what the evaluator says it is worth.
const std::map<int, const char *> kTcpExamples = {
    {PayTable::kTcpMiniRoyal, "c01 c13 c10"},     {PayTable::kTcpStraightFlush, "h04 h05 h06"},
    {PayTable::kTcpFlush, "s02 s07 s11"},         {PayTable::kTcpStraight, "c09 d10 h11"},
    {PayTable::kTcpThreeOfAKind, "c07 d07 h07"},  {PayTable::kTcpPair, "c05 d05 h09"},
    {PayTable::kTcpQueenHigh, "c12 d05 h02"},     {PayTable::kTcpLower, "c11 d05 h02"},
};

TEST(PayFigures, PairPlusReturnsWhatTheTableSaysAndNothingBelowAPair)
{
    cards deck(1);
    for (const auto &[rank, codes] : kTcpExamples) {
        SCOPED_TRACE(codes);
        // Every example, paying or not, must get from the evaluator the same return that
        // pairPlusReturns gives for its rank.
        EXPECT_EQ(deck.isPairsPlusWinner(hand(codes)), double(PayTable::pairPlusReturns(rank)));
    }
    for (const PayTable::PairPlusPay &pay : PayTable::kPairPlus) {
        SCOPED_TRACE(pay.name);
        // Every paying row needs its own example, and each must pay more than nothing.
        ASSERT_EQ(kTcpExamples.count(pay.rank), 1u);
        EXPECT_GT(pay.returns, 0);
        EXPECT_EQ(deck.isPairsPlusWinner(hand(kTcpExamples.at(pay.rank))), double(pay.returns));
    }
    EXPECT_EQ(PayTable::pairPlusReturns(PayTable::kTcpQueenHigh), 0);
    EXPECT_EQ(PayTable::pairPlusReturns(PayTable::kTcpLower), 0);
}

TEST(PayFigures, AnteAndPlaySettleAsTheTableSaysWithTheQualifyingHand)
{
    cards deck(1);
    const char *qualifying = kTcpExamples.at(PayTable::kTcpQueenHigh);
    const char *notQualifying = kTcpExamples.at(PayTable::kTcpLower);
    const struct {
        const char *what;
        const char *dealer;
        const char *player;
        double returns;
        const char *text;
    } cases[] = {
        {"the dealer qualifies, the player is better", qualifying, "c05 d05 h09", PayTable::kTcpWin,
         "You Win!"},
        {"the dealer does not qualify", notQualifying, "c13 d04 h02", PayTable::kTcpNotQualified,
         "You win ante"},
        {"equal hands", qualifying, "s12 h05 d02", PayTable::kTcpPush, "Push"},
        {"the dealer is better", "c05 d05 h09", qualifying, PayTable::kTcpLose, "You Lose"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList player = hand(c.player);
        // The dealer's cards go first and the player's second; the returned code is all that the
        // settlement reads.
        const qint32 code = deck.determinePokerWinner(hand(c.dealer), player);
        // Settled with no pair plus bet and 0 as its return, the multiple covers the ante and play
        // alone.
        const TcpResult plain = settleTcpHand(code, false, 0.0);
        EXPECT_EQ(plain.multiple, c.returns);
        EXPECT_EQ(plain.text, QString::fromLatin1(c.text));
        // The pair plus comes on top, whatever the ante and play did.
        const double pairPlus = deck.isPairsPlusWinner(player);
        EXPECT_EQ(settleTcpHand(code, true, pairPlus).multiple, c.returns + pairPlus);
    }
}

// Deals a stacked four-deck shoe (player, hole, player, up card first) and plays it out.
struct BlackjackTable
{
    explicit BlackjackTable(const QStringList &front)
    {
        // Builds a full shoe of kShoeDecks decks and writes the given cards over its front in
        // order; the cards after them stay in the order the deck left them.
        cards deck(PayTable::kShoeDecks);
        shoe = deck.myDeck;
        for (int i = 0; i < front.size(); ++i)
            shoe[i] = front.at(i);
        // newShoe gets the shoe's size less one, the same form the reshuffle test uses with
        // kShoeCards.
        hand.newShoe(int(shoe.size()) - 1);
    }
    QList<double> play(bool insure = false)
    {
        hand.deal(shoe);
        // All four dealt cards are turned up before the first-deal check, which is where the
        // insurance choice is taken.
        for (int i = 0; i < 4; ++i)
            hand.revealNext();
        hand.firstDealCheck(insure);
        // The player always stands on the first two cards, so the outcome rests on the dealer
        // alone.
        if (hand.phase() == BJackHand::Phase::PlayerTurn)
            hand.stand();
        while (hand.phase() == BJackHand::Phase::DealerTurn) {
            ++dealerDraws;
            hand.hitDealer();
        }
        QList<double> raised;
        // Only the winnings events are kept, in the order raised. With insurance, its cost comes
        // first as a negative amount, then the hand's return.
        for (const BJEvent &e : hand.takeEvents())
            if (e.kind == BJEvent::Winnings)
                raised << e.amount;
        return raised;
    }

    QStringList shoe;
    BJackHand hand;
    int dealerDraws = 0;
};

TEST(PayFigures, BlackjackPaysAsTheTableSays)
{
    const double cost = PayTable::kInsuranceCost;
    // The front cards go player, hole, player, up: {"c01", "d10", "h13", "s07"} gives the player
    // ace and king against the dealer's 10 and 7. Every insured case has an ace as the up card.
    const struct {
        const char *what;
        QStringList front;
        bool insure;
        QList<double> raised;
    } cases[] = {
        {"blackjack pays 3 to 2", {"c01", "d10", "h13", "s07"}, false, {PayTable::kBlackjackReturns}},
        {"a higher total pays 1 to 1", {"c10", "d10", "h09", "s08"}, false, {PayTable::kBjWinReturns}},
        {"equal totals push", {"c10", "d10", "h08", "s08"}, false, {PayTable::kBjPushReturns}},
        {"a lower total loses", {"c10", "d10", "h07", "s08"}, false, {PayTable::kBjLoseReturns}},
        {"insured against the dealer's blackjack", {"c10", "d13", "h08", "s01"}, true,
         {PayTable::kInsuredLossReturns}},
        {"insured, no dealer blackjack", {"c10", "d07", "h09", "s01"}, true,
         {-cost, PayTable::kBjWinReturns}},
        {"even money", {"c01", "d07", "h12", "s01"}, true, {-cost, PayTable::kBlackjackReturns}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BlackjackTable table(c.front);
        EXPECT_EQ(table.play(c.insure), c.raised);
    }
    // What the figures mean: "3 to 2" and "2 to 1" are winnings over the stake.
    EXPECT_EQ(PayTable::kBlackjackReturns,
              1.0 + double(PayTable::kBlackjackPays) / PayTable::kBlackjackPer);
    EXPECT_EQ(PayTable::kInsuredLossReturns + cost, cost * (1 + PayTable::kInsurancePays))
        << "an insured loss returns the insurance, won at its odds, less its cost never taken";
    EXPECT_EQ(-cost + PayTable::kBlackjackReturns, 2.0) << "even money is 1 to 1 in all";
}

TEST(PayFigures, TheDealerStandsOnTheTablesTotalSoftOrHard)
{
    // For a stand figure S, the cases give hard S-1 (10 and S-11), hard S, soft S (ace and S-11)
    // and soft S-1 (ace and S-12).
    const int stands = PayTable::kDealerStandsOn;
    const struct {
        const char *what;
        int hole, up;
        bool draws;
    } cases[] = {
        {"hard, one below", 10, stands - 11, true},
        {"hard", 10, stands - 10, false},
        {"soft (an ace counted 11)", 1, stands - 11, false},
        {"soft, one below", 1, stands - 12, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto code = [](const char *suit, int rank) {
            return QString::fromLatin1(suit) + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0'));
        };
        // The player stands on 20; the dealer's next cards are small.
        BlackjackTable table({"c10", code("d", c.hole), "h10", code("s", c.up), "c02", "c02"});
        table.play();
        EXPECT_EQ(table.dealerDraws > 0, c.draws);
    }
}

TEST(PayFigures, TheShoeIsShuffledAfterTheTablesShareIsDealt)
{
    BJackHand hand;
    hand.newShoe(PayTable::kShoeCards - 1);
    // needsReshuffle reports the number of cards dealt after which the shoe is shuffled.
    EXPECT_EQ(hand.needsReshuffle(), PayTable::kReshuffleAfter);
    hand.setCurCardPos(PayTable::kReshuffleAfter);
    EXPECT_FALSE(hand.clearTable()) << "no shuffle with the share itself dealt";
    hand.setCurCardPos(PayTable::kReshuffleAfter + 1);
    // One card past that share, clearing the table calls for a shuffle.
    EXPECT_TRUE(hand.clearTable());
    // The share the help page states, as a share of the shoe.
    EXPECT_NEAR(100.0 * PayTable::kReshuffleAfter / PayTable::kShoeCards,
                PayTable::kReshufflePercent, 1.0);
}

} // namespace
