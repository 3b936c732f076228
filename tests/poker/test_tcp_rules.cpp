// The three-card poker hand without a window: settlement, the money of one hand
// and what every trigger does in every state.
#include "cards/cards.h"
#include "poker/TcpRules.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Bet = TcpHand::Bet;
using Placed = TcpHand::Placed;
using Press = TcpHand::Press;
using Slot = TcpHand::Slot;

// A deck that deals the player's and the dealer's cards in turn (player first).
QStringList stacked(const QStringList &player, const QStringList &dealer)
{
    // Alternates the two hands, player first: player {a,b,c} and dealer {x,y,z} give a,x,b,y,c,z.
    // DealAndRevealOrder checks this deal order directly.
    QStringList deck;
    for (int i = 0; i < 3; ++i)
        deck << player[i] << dealer[i];
    // Two extra cards sit past the six that a deal takes, so a deal that read too far would pull
    // one of these into a hand.
    deck << "c07" << "d07"; // never dealt
    return deck;
}

// Fixed hands for tests that look at states rather than results; any six distinct cards would do.
const QStringList kAnyPlayer = {"c13", "d13", "h04"};
const QStringList kAnyDealer = {"s12", "h09", "c02"};

// Asks betOpen first, so a closed spot returns false without calling placeBet. The current handNo
// is passed as the ticket. Only Placed::Yes counts as taken; Refused, PairPlusBack and Stale all
// return false.
bool stake(TcpHand &hand, Bet bet, bool taken = true)
{
    if (!hand.betOpen(bet))
        return false;
    return hand.placeBet(bet, hand.handNo(), taken) == Placed::Yes;
}

// revealNext returns the index of the step it revealed and -1 once nothing is left. From a fresh
// deal this runs six steps (0 to 5).
void revealAll(TcpHand &hand)
{
    while (hand.revealNext() >= 0) {
    }
}

} // namespace

// Codes are determinePokerWinner's answers. The multiple counts whole bets handed back, stakes
// included. Only code 1, the dealer not qualifying, raises the notice.
TEST(TcpSettlement, CodesGiveTheirMultipleTextAndNotice)
{
    struct Case { qint32 code; double multiple; const char *text; bool notice; };
    const Case cases[] = {
        {0, 0.0, "You Lose", false},
        {1, 3.0, "You win ante", true},
        {2, 4.0, "You Win!", false},
        {3, 2.0, "Push", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // With the pair-plus flag false, the 40.0 value must be ignored entirely.
        const TcpResult plain = settleTcpHand(c.code, false, 40.0);
        EXPECT_EQ(plain.multiple, c.multiple) << "a value without the bet adds nothing";
        EXPECT_EQ(plain.text, QString::fromLatin1(c.text));
        EXPECT_EQ(plain.notQualify, c.notice);
        // The pair-plus value is added unchanged, whatever the code.
        EXPECT_EQ(settleTcpHand(c.code, true, 1.0).multiple, c.multiple + 1.0);
        EXPECT_EQ(settleTcpHand(c.code, true, 0.0).multiple, c.multiple);
    }
}

// Whole hands settled by the deck's evaluator, dealer compared first.
TEST(TcpSettlement, PlayedHandsWithAndWithoutPairPlus)
{
    struct Case {
        const char *what;
        QStringList player, dealer;
        bool pairPlus;
        double multiple;
        const char *text;
        bool notice;
    };
    // Each multiple is the code's multiple plus the pair-plus value. The flush gives 4.0 + 3.0 =
    // 7.0, the pair against a low dealer 3.0 + 1.0 = 4.0, and lost trips 0.0 + 30.0.
    const Case cases[] = {
        {"flush beats a qualifying dealer", {"h02", "h07", "h11"}, {"c12", "s05", "d09"}, true, 7.0,
         "You Win!", false},
        {"pair against a dealer below queen high", {"c08", "d08", "s03"}, {"c11", "h05", "d02"}, true,
         4.0, "You win ante", true},
        {"trips lose to a straight flush", {"c09", "d09", "s09"}, {"h05", "h06", "h07"}, true, 30.0,
         "You Lose", false},
        {"equal hands", {"c13", "s09", "h05"}, {"d13", "h09", "c05"}, false, 2.0, "Push", false},
        {"pair plus pays a pair even on a loss", {"c04", "d04", "s10"}, {"c06", "h06", "d02"}, true,
         1.0, "You Lose", false},
        {"a dealer below queen high still beats a lower hand", {"c10", "d08", "s03"},
         {"c11", "h05", "d02"}, false, 0.0, "You Lose", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cards evaluator(1);
        TcpHand hand;
        if (c.pairPlus) {
            ASSERT_TRUE(stake(hand, Bet::PairPlus));
        }
        ASSERT_TRUE(stake(hand, Bet::Ante));
        // A deal is only taken after an ante, as the state table below shows for a clear hand.
        ASSERT_TRUE(hand.deal(stacked(c.player, c.dealer)));
        revealAll(hand);
        EXPECT_EQ(hand.plHand(), c.player);
        EXPECT_EQ(hand.dlrHand(), c.dealer);
        // The play spot opens only once all six reveal steps are done and dealCount is 2.
        ASSERT_TRUE(stake(hand, Bet::Play));
        const std::optional<TcpResult> result = hand.decide(evaluator);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->multiple, c.multiple);
        EXPECT_EQ(result->text, QString::fromLatin1(c.text));
        EXPECT_EQ(hand.resultText(), QString::fromLatin1(c.text));
        EXPECT_EQ(hand.notQualify(), result->notQualify);
        // Settling moves the hand to dealCount 3. A new hand then needs a reinit.
        EXPECT_EQ(hand.dealCount(), 3);
        EXPECT_FALSE(hand.reinitComplete());
        EXPECT_FALSE(hand.decide(evaluator).has_value()) << "a hand is settled once";
    }
}

// Cash before and after one hand at a bet of 10, stakes taken as the window does.
TEST(TcpSettlement, MoneyOfOneHand)
{
    const qint32 bet = 10;
    enum class End { Play, Fold, PlayRefused };
    struct Case {
        const char *what;
        QStringList player, dealer;
        bool pairPlus;
        End end;
        double net;
    };
    const QStringList flush = {"h02", "h07", "h11"};
    const QStringList qualifying = {"c12", "s05", "d09"};
    const QStringList low = {"c11", "h05", "d02"};
    const QStringList pair = {"c08", "d08", "s03"};
    const QStringList kingHigh = {"c13", "s09", "h05"};
    const QStringList kingHighToo = {"d13", "h09", "c05"};
    const QStringList dealerPair = {"c06", "h06", "d02"};
    const Case cases[] = {
        {"win", pair, qualifying, false, End::Play, +2.0 * bet},
        {"dealer does not qualify", pair, low, false, End::Play, +1.0 * bet},
        {"equal hands", kingHigh, kingHighToo, false, End::Play, 0.0},
        {"loss", kingHigh, dealerPair, false, End::Play, -2.0 * bet},
        {"fold", flush, qualifying, false, End::Fold, -1.0 * bet},
        {"play stake refused", flush, qualifying, false, End::PlayRefused, -1.0 * bet},
        {"win with pair plus on a flush: value 3", flush, qualifying, true, End::Play,
         +2.0 * bet + (3.0 - 1.0) * bet},
        {"pair plus on a pair returns its stake", pair, low, true, End::Play, +1.0 * bet},
        {"pair plus lost on a fold", flush, qualifying, true, End::Fold, -2.0 * bet},
        {"pair plus lost on a refused play", flush, qualifying, true, End::PlayRefused, -2.0 * bet},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cards evaluator(1);
        TcpHand hand;
        // A refused play is arranged by starting with cash for exactly the stakes before play.
        // With pair plus that is 20: pair plus takes 10, the ante 10, and the play finds 0 - 10 <
        // 0.
        const double start = c.end == End::PlayRefused ? (c.pairPlus ? 2.0 : 1.0) * bet : 1000.0;
        double cash = start;
        int credits = 0;
        // The window's stake: taken only when the cash covers it.
        const auto take = [&](Bet b) {
            if (!hand.betOpen(b))
                return;
            const quint64 ticket = hand.handNo();
            // The test is >= 0, so cash exactly equal to the bet still covers it.
            const bool covered = cash - bet >= 0;
            if (covered)
                cash -= bet;
            hand.placeBet(b, ticket, covered);
        };
        if (c.pairPlus)
            take(Bet::PairPlus);
        take(Bet::Ante);
        ASSERT_TRUE(hand.deal(stacked(c.player, c.dealer)));
        revealAll(hand);
        if (c.end == End::Fold) {
            ASSERT_TRUE(hand.fold());
        } else {
            take(Bet::Play);
            // The multiple includes the stakes. In a win, 20 was staked and 4 × 10 = 40 comes
            // back, a net of +20. With the flush and pair plus, 30 was staked and 7 × 10 = 70
            // comes back, a net of +40.
            if (const std::optional<TcpResult> r = hand.decide(evaluator)) {
                cash += r->multiple * bet;
                ++credits;
            }
        }
        EXPECT_DOUBLE_EQ(cash - start, c.net);
        EXPECT_EQ(credits, c.end == End::Play ? 1 : 0) << "nothing is paid on a fold or a refused play";
        // A refused play clears the hand, so dealCount falls back to 0 instead of reaching 3.
        EXPECT_EQ(hand.dealCount(), c.end == End::PlayRefused ? 0 : 3);
        EXPECT_EQ(hand.dealerShown(), c.end != End::PlayRefused) << "a refused play shows no dealer card";
    }
}

namespace {

// The states a hand can be found in, each built from an empty hand.
enum class At { Clear, ClearWithPairPlus, Ante, Revealing, Dealt, Played, Folded };

// Builds each state by replaying its steps, relying on the declared order of At. ClearWithPairPlus
// sits below Ante, so it gets no ante. Played and Folded pass through Dealt first. Revealing stops
// after two of the six reveal steps.
TcpHand handAt(At at)
{
    // Used only by decide for the Played state; the evaluator is local to each call.
    cards evaluator(1);
    TcpHand hand;
    if (at == At::ClearWithPairPlus)
        stake(hand, Bet::PairPlus);
    if (at >= At::Ante)
        stake(hand, Bet::Ante);
    if (at >= At::Revealing) {
        hand.deal(stacked(kAnyPlayer, kAnyDealer));
        hand.revealNext();
        hand.revealNext();
    }
    if (at >= At::Dealt)
        revealAll(hand);
    if (at == At::Played) {
        stake(hand, Bet::Play);
        hand.decide(evaluator);
    }
    if (at == At::Folded)
        hand.fold();
    return hand;
}

// Indexed by the enum's value, so this list must follow the order of At.
const char *name(At at)
{
    static const char *const names[] = {"clear", "clear, pair plus placed", "ante", "revealing",
                                        "dealt", "played", "folded"};
    return names[int(at)];
}

} // namespace

TEST(TcpStates, WhatEachStateOffers)
{
    struct Row {
        At at;
        int dealCount;
        bool allowBet, pairPlusOpen, anteOpen, playOpen, reinitComplete;
        Press press;
    };
    // Press answers what the deal button would do: Deal after an ante, Ignored while cards are
    // still being revealed, Play once they are all shown, and Unexpected elsewhere.
    const Row rows[] = {
        {At::Clear, 0, true, true, true, false, true, Press::Unexpected},
        {At::ClearWithPairPlus, 0, false, false, true, false, true, Press::Unexpected},
        {At::Ante, 1, false, true, false, false, true, Press::Deal},
        {At::Revealing, 1, false, false, false, false, true, Press::Ignored},
        {At::Dealt, 2, false, false, false, true, true, Press::Play},
        {At::Played, 3, false, false, false, false, false, Press::Unexpected},
        {At::Folded, 3, false, false, false, false, false, Press::Unexpected},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(name(r.at));
        const TcpHand hand = handAt(r.at);
        EXPECT_EQ(hand.dealCount(), r.dealCount);
        EXPECT_EQ(hand.allowBet(), r.allowBet);
        EXPECT_EQ(hand.betOpen(Bet::PairPlus), r.pairPlusOpen);
        EXPECT_EQ(hand.betOpen(Bet::Ante), r.anteOpen);
        EXPECT_EQ(hand.betOpen(Bet::Play), r.playOpen);
        EXPECT_EQ(hand.reinitComplete(), r.reinitComplete);
        EXPECT_EQ(hand.press(), r.press);
    }
}

// Every trigger in every state: where it does not belong it changes nothing.
TEST(TcpStates, EveryTriggerInEveryState)
{
    struct Trigger {
        const char *what;
        std::function<bool(TcpHand &)> act; // true when the hand took it
    };
    cards evaluator(1);
    // The order here must match keys and the columns of dealCountAfter.
    const Trigger triggers[] = {
        {"pair plus", [](TcpHand &h) { return stake(h, Bet::PairPlus); }},
        {"ante", [](TcpHand &h) { return stake(h, Bet::Ante); }},
        {"play", [](TcpHand &h) { return stake(h, Bet::Play); }},
        {"deal", [](TcpHand &h) { return h.deal(stacked(kAnyPlayer, kAnyDealer)); }},
        {"reveal tick", [](TcpHand &h) { return h.revealNext() >= 0; }},
        {"fold", [](TcpHand &h) { return h.fold(); }},
        {"decide", [&](TcpHand &h) { return h.decide(evaluator).has_value(); }},
    };
    // Which trigger each state takes, and the state it then shows.
    struct Row { At at; const char *takes; int dealCountAfter[7]; };
    // Only two triggers move dealCount: an ante from a clear table goes to 1, and a fold from
    // Dealt goes to 3. A pair plus or deal from Ante is taken but leaves dealCount at 1.
    const Row rows[] = {
        //                                       pp ante play deal tick fold decide
        {At::Clear, "pp ante", {0, 1, 0, 0, 0, 0, 0}},
        {At::ClearWithPairPlus, "ante", {0, 1, 0, 0, 0, 0, 0}},
        {At::Ante, "pp deal", {1, 1, 1, 1, 1, 1, 1}},
        {At::Revealing, "tick", {1, 1, 1, 1, 1, 1, 1}},
        {At::Dealt, "play fold", {2, 2, 2, 2, 2, 3, 2}},
        {At::Played, "", {3, 3, 3, 3, 3, 3, 3}},
        {At::Folded, "", {3, 3, 3, 3, 3, 3, 3}},
    };
    const char *const keys[] = {"pp", "ante", "play", "deal", "tick", "fold", "decide"};
    for (const Row &r : rows) {
        // Turns the row's space-separated keys into the list of triggers that state should accept.
        const QStringList takes = QString::fromLatin1(r.takes).split(' ', Qt::SkipEmptyParts);
        for (int t = 0; t < 7; ++t) {
            SCOPED_TRACE(std::string(name(r.at)) + " / " + triggers[t].what);
            TcpHand hand = handAt(r.at);
            // A copy taken before the trigger, so a refused trigger can be checked field by field
            // against it.
            const TcpHand before = hand;
            const bool took = triggers[t].act(hand);
            EXPECT_EQ(took, takes.contains(QLatin1String(keys[t])));
            EXPECT_EQ(hand.dealCount(), r.dealCountAfter[t]);
            if (!took) {
                // Nothing else moved either.
                EXPECT_EQ(hand.plHand(), before.plHand());
                EXPECT_EQ(hand.whichDeal(), before.whichDeal());
                EXPECT_EQ(hand.pairsPlusBet(), before.pairsPlusBet());
                EXPECT_EQ(hand.hasChip(Bet::Play), before.hasChip(Bet::Play));
                EXPECT_EQ(hand.dealerShown(), before.dealerShown());
                EXPECT_EQ(hand.reinitComplete(), before.reinitComplete());
            }
        }
        // Clearing works from every state and leaves an empty table.
        SCOPED_TRACE(name(r.at));
        TcpHand hand = handAt(r.at);
        // Clearing must give the hand a new number. That is what makes a ticket taken earlier come
        // back Stale.
        const quint64 number = hand.handNo();
        hand.clear();
        EXPECT_EQ(hand.dealCount(), 0);
        EXPECT_TRUE(hand.plHand().isEmpty() && hand.dlrHand().isEmpty());
        EXPECT_TRUE(hand.allowBet() && hand.reinitComplete());
        EXPECT_EQ(hand.curCardPos(), 0);
        EXPECT_EQ(hand.resultText(), QString());
        EXPECT_FALSE(hand.notQualify() || hand.dealerShown());
        EXPECT_FALSE(hand.hasChip(Bet::PairPlus) || hand.hasChip(Bet::Ante) || hand.hasChip(Bet::Play));
        EXPECT_NE(hand.handNo(), number);
    }
}

TEST(TcpStates, RefusedStakesAndLateAnswers)
{
    // A refused pair plus or ante leaves the spot empty and the state as it was.
    TcpHand hand;
    // On an empty table a refused stake is a plain Refused; there is no pair-plus bet to hand
    // back.
    EXPECT_EQ(hand.placeBet(Bet::PairPlus, hand.handNo(), false), Placed::Refused);
    EXPECT_EQ(hand.placeBet(Bet::Ante, hand.handNo(), false), Placed::Refused);
    EXPECT_EQ(hand.dealCount(), 0);
    EXPECT_TRUE(hand.allowBet());
    EXPECT_FALSE(hand.hasChip(Bet::PairPlus) || hand.hasChip(Bet::Ante));

    // A refused ante gives back a pair-plus bet that lay alone on the table, so the
    // bet it holds can be lowered again.
    ASSERT_TRUE(stake(hand, Bet::PairPlus));
    ASSERT_FALSE(hand.allowBet());
    // With a pair-plus bet alone on the table, a refused ante hands it back and reopens betting,
    // rather than just reporting Refused.
    EXPECT_EQ(hand.placeBet(Bet::Ante, hand.handNo(), false), Placed::PairPlusBack);
    EXPECT_FALSE(hand.pairsPlusBet() || hand.hasChip(Bet::PairPlus));
    EXPECT_TRUE(hand.allowBet());
    EXPECT_EQ(hand.dealCount(), 0);

    // An answer for a hand that was cleared while the stake was asked for.
    const quint64 asked = hand.handNo();
    hand.clear();
    // The ticket belongs to the hand before the clear, so even a taken stake is rejected as Stale.
    EXPECT_EQ(hand.placeBet(Bet::Ante, asked, true), Placed::Stale);
    EXPECT_EQ(hand.dealCount(), 0);

    // An answer for a spot that closed meanwhile (the deal came first).
    ASSERT_TRUE(stake(hand, Bet::Ante));
    const quint64 ticket = hand.handNo();
    ASSERT_TRUE(hand.betOpen(Bet::PairPlus));
    ASSERT_TRUE(hand.deal(stacked(kAnyPlayer, kAnyDealer)));
    // The ticket was read while the pair-plus spot was open. Dealing closed that spot before the
    // answer arrived, so the answer is Stale and no bet is recorded.
    EXPECT_EQ(hand.placeBet(Bet::PairPlus, ticket, true), Placed::Stale);
    EXPECT_FALSE(hand.pairsPlusBet());

    // A refused play ends the hand on an empty table.
    revealAll(hand);
    // Unlike a refused ante, a refused play ends the hand: the table empties and betting reopens.
    EXPECT_EQ(hand.placeBet(Bet::Play, hand.handNo(), false), Placed::Refused);
    EXPECT_EQ(hand.dealCount(), 0);
    EXPECT_TRUE(hand.plHand().isEmpty());
    EXPECT_TRUE(hand.allowBet());
}

TEST(TcpStates, DealAndRevealOrder)
{
    // Eight cards, so the two left after the deal show that the deal stops at six.
    const QStringList deck = {"c02", "d03", "h04", "s05", "c06", "d07", "h08", "s09"};
    TcpHand hand;
    stake(hand, Bet::Ante);
    ASSERT_TRUE(hand.deal(deck));
    EXPECT_EQ(hand.plHand(), QStringList({"c02", "h04", "c06"}));
    EXPECT_EQ(hand.dlrHand(), QStringList({"d03", "s05", "d07"}));
    // Six cards were taken, so the next card position is 6.
    EXPECT_EQ(hand.curCardPos(), 6);
    // A second deal is refused and must not replace the hand.
    EXPECT_FALSE(hand.deal(deck)) << "a hand is dealt once";
    EXPECT_EQ(hand.plHand().size(), 3);

    // Nothing shows before the reveal reaches it; the dealer's cards show backs.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(hand.playerSlot(i) == Slot::Empty && hand.dealerSlot(i) == Slot::Empty);
    // Even steps show player card step/2 face up, and odd steps show dealer card step/2 as a back.
    // Step 4 shows player card 2; step 5 shows dealer card 2 and only then lifts dealCount to 2.
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(hand.revealNext(), step);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(hand.playerSlot(i), 2 * i <= step ? Slot::Face : Slot::Empty);
            EXPECT_EQ(hand.dealerSlot(i), 2 * i + 1 <= step ? Slot::Back : Slot::Empty);
        }
        EXPECT_EQ(hand.dealCount(), step == 5 ? 2 : 1);
    }
    EXPECT_EQ(hand.revealNext(), -1);
    // After the reveal, whichDeal has counted all six steps.
    EXPECT_EQ(hand.whichDeal(), 6);

    // Fold turns the dealer's cards over.
    ASSERT_TRUE(hand.fold());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hand.dealerSlot(i), Slot::Face);
    EXPECT_EQ(hand.resultText(), QString()) << "a fold writes no result";

    // A short deck deals empty codes, never past its end.
    TcpHand shortDeck;
    stake(shortDeck, Bet::Ante);
    // Only two cards: positions 0 and 1 fill the first slots, and the four positions past the end
    // deal empty codes.
    ASSERT_TRUE(shortDeck.deal({"c02", "d03"}));
    EXPECT_EQ(shortDeck.plHand(), QStringList({"c02", "", ""}));
    EXPECT_EQ(shortDeck.dlrHand(), QStringList({"d03", "", ""}));
}
