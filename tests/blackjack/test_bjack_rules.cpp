#include "blackjack/BJackRules.h"
#include "cards/cards.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Phase = BJackHand::Phase;

// A four-deck shoe in its fixed order with the given codes at its front.
QStringList shoeWith(const QStringList &front)
{
    cards deck(4);
    QStringList shoe = deck.myDeck;
    for (int i = 0; i < front.size(); ++i)
        shoe[i] = front.at(i);
    return shoe;
}

// Deal order: player, hole, player, up; then the cards hits and draws take.
struct Table
{
    explicit Table(const QStringList &front)
        : shoe(shoeWith(front))
    {
        hand.newShoe(int(shoe.size()) - 1);
    }

    // Deals, shows the four cards and runs the first-deal check with that answer.
    void deal(bool took = false)
    {
        EXPECT_TRUE(hand.deal(shoe));
        for (int i = 0; i < 4; ++i)
            hand.revealNext();
        question = hand.question();
        countAtQuestion = hand.cardCount();
        hand.firstDealCheck(took);
        take();
    }
    void dealerPlays()
    {
        while (hand.phase() == Phase::DealerTurn)
            hand.hitDealer();
        take();
    }
    void take()
    {
        for (const BJEvent &e : hand.takeEvents())
            events.push_back(e);
    }
    QList<double> winnings() const
    {
        QList<double> amounts;
        for (const BJEvent &e : events)
            if (e.kind == BJEvent::Winnings)
                amounts << e.amount;
        return amounts;
    }
    QList<BJSound> resultSounds() const
    {
        QList<BJSound> sounds;
        for (const BJEvent &e : events)
            if (e.kind == BJEvent::Sound && e.sound != BJSound::CardDeal)
                sounds << e.sound;
        return sounds;
    }
    std::vector<BJEvent> ofKind(BJEvent::Kind kind) const
    {
        std::vector<BJEvent> found;
        for (const BJEvent &e : events)
            if (e.kind == kind)
                found.push_back(e);
        return found;
    }

    QStringList shoe;
    BJackHand hand;
    BJackHand::Question question = BJackHand::Question::None;
    int countAtQuestion = 0; // the running count once the four cards show
    std::vector<BJEvent> events;
};

} // namespace

TEST(BJackRules, CardValuesAndCountValues)
{
    EXPECT_EQ(bjCardValue("c01"), 1);
    EXPECT_EQ(bjCardValue("h09"), 9);
    for (const char *court : {"d10", "s11", "c12", "h13"})
        EXPECT_EQ(bjCardValue(court), 10) << court;
    EXPECT_EQ(bjCardRank("s12"), 12);
    const int expected[14] = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1};
    for (int v = 0; v <= 13; ++v)
        EXPECT_EQ(bjCountValue(v), expected[v]) << v;
}

TEST(BJackRules, PlayerTotalsAsTheLabelShowsThem)
{
    // Dealer 10 and 7 stands at once, so a hand that stands is settled.
    struct Case {
        const char *what;
        QStringList player; // two dealt, then hits
        QString label;
        Phase phase;
    };
    const QList<Case> cases = {
        {"ace six", {"c01", "h06"}, "7 OR 17", Phase::PlayerTurn},
        {"two aces", {"c01", "h01"}, "2 OR 12", Phase::PlayerTurn},
        {"ace nine ace stands on 21", {"c01", "h09", "d01"}, "11 OR 21", Phase::Settled},
        {"soft total gone past 21", {"c01", "h05", "s09"}, "15", Phase::PlayerTurn},
        {"hard fifteen", {"c10", "h05"}, "15", Phase::PlayerTurn},
        {"bust", {"c10", "h09", "s05"}, "BUST", Phase::Settled},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Table t({c.player.at(0), "d10", c.player.at(1), "s07", c.player.value(2)});
        t.deal();
        if (c.player.size() > 2)
            t.hand.hit(false);
        t.take();
        EXPECT_EQ(t.hand.plTotalText(), c.label);
        EXPECT_EQ(t.hand.phase(), c.phase);
    }

    // The settled 21 is compared as 21; the bust loses without the dealer drawing.
    Table stood({"c01", "d10", "h09", "s07", "d01"});
    stood.deal();
    stood.hand.hit(false);
    stood.take();
    EXPECT_EQ(stood.winnings(), QList<double>{2.0});
    EXPECT_EQ(stood.hand.resultText(), "You Win!");
    Table bust({"c10", "d10", "h09", "s07", "s05"});
    bust.deal();
    bust.hand.hit(false);
    bust.take();
    EXPECT_EQ(bust.winnings(), QList<double>{0.0});
    EXPECT_EQ(bust.hand.resultText(), "You Lose");
    EXPECT_TRUE(bust.ofKind(BJEvent::DealerCard).empty());
    EXPECT_EQ(bust.hand.dealCount(), 2) << "the hole card is turned at the settlement";
}

TEST(BJackRules, DealerStandsOnSoft17AndReducesAnAceOnce)
{
    // Player 10, 9 stands on 19.
    Table soft17({"c10", "c01", "h09", "s06"});
    soft17.deal();
    soft17.hand.stand();
    soft17.take();
    EXPECT_EQ(soft17.hand.dlrTotalText(), "17");
    EXPECT_TRUE(soft17.ofKind(BJEvent::DealerDraws).empty());
    EXPECT_EQ(soft17.winnings(), QList<double>{2.0});

    // Ace and five: 16; a king keeps it 16 (the ace now 1); a five makes 21.
    Table drawn({"c10", "c01", "h09", "s05", "d13", "h05"});
    drawn.deal();
    drawn.hand.stand();
    EXPECT_EQ(drawn.hand.dlrTotalText(), "16");
    EXPECT_EQ(drawn.hand.phase(), Phase::DealerTurn);
    drawn.hand.hitDealer();
    EXPECT_EQ(drawn.hand.dlrTotalText(), "16");
    EXPECT_EQ(drawn.hand.phase(), Phase::DealerTurn);
    drawn.hand.hitDealer();
    EXPECT_EQ(drawn.hand.dlrTotalText(), "21");
    drawn.take();
    EXPECT_EQ(drawn.winnings(), QList<double>{0.0});
    const auto cards = drawn.ofKind(BJEvent::DealerCard);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].index, 2);
    EXPECT_EQ(cards[0].left, 332);
    EXPECT_EQ(cards[1].left, 368);

    // Dealer bust: "BUST" and a win; equal totals push; lower loses.
    struct Case { QStringList front; QString dealer; double paid; QString result; };
    const QList<Case> cases = {
        {{"c10", "c10", "h08", "s06", "d10"}, "BUST", 2.0, "You Win!"},
        {{"c10", "c10", "h08", "s08"}, "18", 1.0, "Push"},
        {{"c10", "c10", "h07", "s08"}, "18", 0.0, "You Lose"},
    };
    for (const Case &c : cases) {
        Table t(c.front);
        t.deal();
        t.hand.stand();
        t.dealerPlays();
        EXPECT_EQ(t.hand.dlrTotalText(), c.dealer);
        EXPECT_EQ(t.winnings(), QList<double>{c.paid});
        EXPECT_EQ(t.hand.resultText(), c.result);
    }
}

TEST(BJackRules, InsuranceAndEvenMoneyTable)
{
    struct Case {
        const char *what;
        bool playerBlackjack;
        bool took;
        bool dealerBlackjack;
        QList<double> raised; // in order
        QString result;
        Phase phase;
    };
    const QList<Case> cases = {
        {"even money, dealer blackjack", true, true, true, {-0.5, 2.5}, "You Win!", Phase::Settled},
        {"even money, no dealer blackjack", true, true, false, {-0.5, 2.5}, "You Win!", Phase::Settled},
        {"no even money, dealer blackjack", true, false, true, {1.0}, "Push", Phase::Settled},
        {"no even money, no dealer blackjack", true, false, false, {2.5}, "You Win!", Phase::Settled},
        {"insured, dealer blackjack", false, true, true, {1.0}, "Lose with Ins.", Phase::Settled},
        {"insured, no dealer blackjack", false, true, false, {-0.5}, "No Blackjack", Phase::PlayerTurn},
        {"not insured, dealer blackjack", false, false, true, {0.0}, "You Lose", Phase::Settled},
        {"not insured, no dealer blackjack", false, false, false, {}, "", Phase::PlayerTurn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Table t({c.playerBlackjack ? "c01" : "c10", c.dealerBlackjack ? "d13" : "d07",
                 c.playerBlackjack ? "h12" : "h08", "s01"});
        t.deal(c.took);
        EXPECT_EQ(t.question, c.playerBlackjack ? BJackHand::Question::EvenMoney
                                                : BJackHand::Question::Insurance);
        EXPECT_EQ(t.winnings(), c.raised);
        EXPECT_EQ(t.hand.resultText(), c.result);
        EXPECT_EQ(t.hand.phase(), c.phase);
        EXPECT_EQ(t.hand.dealCount() >= 2, c.dealerBlackjack || c.playerBlackjack)
            << "the hole card shows exactly when the hand ends here";
    }
}

TEST(BJackRules, ATenUpWithAnAceInTheHoleEndsTheHandWithoutAQuestion)
{
    Table t({"c10", "h01", "h08", "s13"});
    t.deal(true); // an answer without a question is not taken
    EXPECT_EQ(t.question, BJackHand::Question::None);
    EXPECT_EQ(t.winnings(), QList<double>{0.0});
    EXPECT_EQ(t.hand.resultText(), "You Lose");
    EXPECT_EQ(t.hand.phase(), Phase::Settled);
    const auto buttons = t.ofKind(BJEvent::Buttons);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(buttons[0].handOver);
}

TEST(BJackRules, TheFourSplitSettlements)
{
    struct Case {
        const char *what;
        QStringList front; // player 8, hole, player 8, up, then the cards in order
        QString first, second;
        double paid;
        QList<BJSound> sounds;
        bool dealerDrew;
        int stands; // stands before the split hands are over
    };
    const QList<Case> cases = {
        {"both bust", {"c08", "d10", "h08", "s06", "c06", "d10", "s05", "h10"},
         "BUST", "BUST", 0.0, {BJSound::Lose}, false, 0},
        {"first busts, second 19 against 18", {"c08", "d10", "h08", "s08", "c06", "d10", "s01"},
         "BUST", "You Win!", 1.0, {BJSound::Win}, false, 1},
        {"first 19, second busts, dealer 20", {"c08", "d10", "h08", "s06", "c01", "s06", "d10", "h04"},
         "You Lose", "BUST", 0.0, {BJSound::Lose}, true, 1},
        {"18 and 17 against 17", {"c08", "d10", "h08", "s07", "c10", "d09"},
         "You Win!", "Push", 1.5, {BJSound::Push}, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Table t(c.front);
        t.deal();
        ASSERT_TRUE(t.hand.maySplit());
        t.hand.split();
        // Hit until the hand ends, standing where the case says so.
        int stands = c.stands;
        while (t.hand.phase() == Phase::PlayerTurn) {
            const BJTotals totals = bjPlayerTotals(t.hand.currentHand());
            if (totals.effective() >= 17 && stands > 0) {
                t.hand.stand();
                --stands;
            } else {
                t.hand.hit(false);
            }
        }
        t.dealerPlays();
        EXPECT_EQ(t.hand.plTotalText(), c.first);
        EXPECT_EQ(t.hand.plTotal2Text(), c.second);
        EXPECT_EQ(t.winnings(), QList<double>{c.paid});
        EXPECT_EQ(t.resultSounds(), c.sounds);
        EXPECT_EQ(!t.ofKind(BJEvent::DealerCard).empty(), c.dealerDrew);
        EXPECT_EQ(t.hand.resultText(), "") << "a split writes its results into the totals";
        EXPECT_GE(t.hand.dealCount(), 2);
    }
}

TEST(BJackRules, SplitHandsTakeTheirPlacesAndMoveOn)
{
    // Two sevens: the first card moves left and the first hand gets its card at once.
    Table sevens({"c07", "d10", "h07", "s07", "c02", "d03", "h02", "s01", "c03", "d02"});
    sevens.deal();
    sevens.hand.split();
    sevens.take();
    ASSERT_EQ(sevens.hand.splitState(), 1);
    ASSERT_FALSE(sevens.ofKind(BJEvent::FirstCardMoved).empty());
    EXPECT_EQ(sevens.ofKind(BJEvent::FirstCardMoved)[0].left, 10);
    EXPECT_EQ(sevens.hand.plTotalText(), "9");
    EXPECT_EQ(sevens.hand.plTotal2Text(), "");
    EXPECT_FALSE(sevens.hand.mayDouble() || sevens.hand.maySurrender() || sevens.hand.maySplit());
    // Three more cards: 7 2 3 2 reaches its fifth card, which lies over the third.
    for (int i = 0; i < 3; ++i)
        sevens.hand.hit(false);
    sevens.take();
    QList<int> lefts;
    for (const BJEvent &e : sevens.ofKind(BJEvent::PlayerCard))
        lefts << e.left;
    EXPECT_EQ(lefts, (QList<int>{46, 82, 118, 82}));
    EXPECT_EQ(sevens.hand.plTotalText(), "15");
    // The canvases keep their cards: canvas 1 shows the second hand's first card.
    EXPECT_EQ(sevens.hand.playerCanvas(1).code, "h07");
    EXPECT_EQ(sevens.hand.playerCanvas(5).code, "s01");
    sevens.hand.stand();
    sevens.take();
    EXPECT_EQ(sevens.hand.splitState(), 2);
    EXPECT_EQ(sevens.hand.firstHandTotal(), 4);
    EXPECT_EQ(sevens.ofKind(BJEvent::PlayerCard).back().left, 332);
    EXPECT_EQ(sevens.hand.playerCanvas(5).code, "s01");
    EXPECT_EQ(sevens.hand.playerCanvas(6).code, "c03");

    // Split aces: an ace and a ten is 21, not a blackjack, and moves play on.
    Table aces({"c01", "d10", "h01", "s10", "c13", "d09"});
    aces.deal();
    aces.hand.split();
    aces.take();
    EXPECT_EQ(aces.hand.plTotalText(), "11 OR 21");
    EXPECT_EQ(aces.hand.splitState(), 2);
    EXPECT_EQ(aces.hand.plTotal2Text(), "10 OR 20");
    aces.hand.stand();
    aces.dealerPlays();
    EXPECT_EQ(aces.winnings(), QList<double>{1.5}) << "21 wins, 20 pushes against 20";
}

TEST(BJackRules, DoubleAndSurrenderOnlyOnTheFirstTwoCards)
{
    // Double: one card, then the stand; the dealer plays.
    Table dbl({"c05", "d10", "h06", "s07", "c10"});
    dbl.deal();
    EXPECT_TRUE(dbl.hand.mayDouble());
    EXPECT_TRUE(dbl.hand.maySurrender());
    EXPECT_FALSE(dbl.hand.maySplit());
    dbl.hand.hit(true);
    dbl.take();
    EXPECT_EQ(dbl.hand.plHand().size(), 3);
    EXPECT_EQ(dbl.winnings(), QList<double>{2.0}) << "21 stood once against 17";

    // After a hit neither is allowed, and a double then changes nothing.
    Table hit({"c02", "d10", "h03", "s07", "c04", "d05"});
    hit.deal();
    hit.hand.hit(false);
    EXPECT_FALSE(hit.hand.mayDouble() || hit.hand.maySurrender());
    hit.hand.hit(true);
    EXPECT_EQ(hit.hand.plHand().size(), 3);
    EXPECT_EQ(hit.hand.phase(), Phase::PlayerTurn);

    // A double that busts loses without the dealer drawing.
    Table bust({"c10", "d10", "h06", "s06", "c13"});
    bust.deal();
    bust.hand.hit(true);
    bust.take();
    EXPECT_EQ(bust.winnings(), QList<double>{0.0});
    EXPECT_TRUE(bust.ofKind(BJEvent::DealerCard).empty());
}

TEST(BJackRules, MovesOutsideThePlayersTurnChangeNothing)
{
    Table t({"c10", "d10", "h06", "s06", "c02", "d02", "h02", "s02"});
    const auto tryEverything = [&t] {
        const int pos = t.hand.curCardPos();
        const int cardsHeld = int(t.hand.plHand().size());
        t.hand.hit(false);
        t.hand.hit(true);
        t.hand.stand();
        t.hand.split();
        EXPECT_EQ(t.hand.curCardPos(), pos);
        EXPECT_EQ(t.hand.plHand().size(), cardsHeld);
        EXPECT_FALSE(t.hand.mayDouble() || t.hand.maySplit() || t.hand.maySurrender());
    };
    tryEverything(); // no hand
    ASSERT_TRUE(t.hand.deal(t.shoe));
    EXPECT_FALSE(t.hand.deal(t.shoe)) << "a second deal during the reveal";
    tryEverything(); // the reveal
    for (int i = 0; i < 4; ++i)
        t.hand.revealNext();
    t.hand.firstDealCheck(false);
    t.hand.stand();
    ASSERT_EQ(t.hand.phase(), Phase::DealerTurn);
    tryEverything(); // the dealer draws
    t.dealerPlays();
    ASSERT_EQ(t.hand.phase(), Phase::Settled);
    t.hand.hitDealer();
    tryEverything(); // settled
}

TEST(BJackRules, TheHoleCardCountsOnlyOnceItIsSeen)
{
    // Five, king (hole), six, ace: the dealer's blackjack turns the king at once.
    Table bj({"c05", "d13", "h06", "s01"});
    bj.deal();
    EXPECT_EQ(bj.hand.cardCount(), 0);

    // With a nine up the king stays face down and out of the count until the stand.
    Table t({"c05", "d13", "h06", "s09"});
    t.deal();
    EXPECT_EQ(t.hand.cardCount(), 2);
    EXPECT_EQ(t.hand.countText(), "Count: 2");
    EXPECT_EQ(t.hand.dealerCanvas(0).kind, BJackHand::CanvasCard::Back);
    t.hand.stand(); // dealer 19, no draw
    EXPECT_EQ(t.hand.cardCount(), 1);
    EXPECT_EQ(t.hand.dealerCanvas(0).kind, BJackHand::CanvasCard::Face);
    EXPECT_EQ(t.hand.dealerCanvas(0).code, "d13");
    t.hand.clearTable();
    EXPECT_EQ(t.hand.cardCount(), 1) << "a turned hole card is not counted again";

    // The insurance question is decided on the count of the three cards in sight: ten,
    // nine and the ace up; the jack in the hole joins when the dealer's blackjack turns it.
    Table q({"c10", "d11", "h09", "s01"});
    q.deal();
    ASSERT_EQ(q.question, BJackHand::Question::Insurance);
    EXPECT_EQ(q.countAtQuestion, -2);
    EXPECT_EQ(q.hand.cardCount(), -3);

    // A hole card that is never turned (a surrender) counts when the table is cleared.
    Table s({"c10", "d05", "h06", "s09"});
    s.deal();
    EXPECT_EQ(s.hand.cardCount(), -1 + 1 + 0);
    ASSERT_TRUE(s.hand.maySurrender());
    s.hand.clearTable();
    EXPECT_EQ(s.hand.cardCount(), 1);
    EXPECT_EQ(s.hand.countText(), "Count: 1");
}

TEST(BJackRules, TheRevealShowsOnlyTheCardsItHasReached)
{
    Table t({"c05", "d13", "h06", "s01"});
    ASSERT_TRUE(t.hand.deal(t.shoe));
    using K = BJackHand::CanvasCard;
    // player 0, dealer 0, player 1, dealer 1 after each step
    const K::Kind expected[5][4] = {
        {K::Empty, K::Empty, K::Empty, K::Empty},
        {K::Face, K::Empty, K::Empty, K::Empty},
        {K::Face, K::Back, K::Empty, K::Empty},
        {K::Face, K::Back, K::Face, K::Empty},
        {K::Face, K::Back, K::Face, K::Face},
    };
    for (int step = 0; step <= 4; ++step) {
        SCOPED_TRACE(step);
        if (step > 0) {
            EXPECT_EQ(t.hand.revealNext(), step);
        }
        EXPECT_EQ(t.hand.playerCanvas(0).kind, expected[step][0]);
        EXPECT_EQ(t.hand.dealerCanvas(0).kind, expected[step][1]);
        EXPECT_EQ(t.hand.playerCanvas(1).kind, expected[step][2]);
        EXPECT_EQ(t.hand.dealerCanvas(1).kind, expected[step][3]);
        EXPECT_EQ(t.hand.dealerCanvas(0).code, "") << "the hole card's code never leaves the hand";
    }
    EXPECT_EQ(t.hand.revealNext(), 4);
    EXPECT_EQ(t.hand.playerCanvas(1).code, "h06");
    EXPECT_EQ(t.hand.dealerCanvas(1).code, "s01");
}

TEST(BJackRules, ShoeShareAndReshufflePoint)
{
    BJackHand hand;
    hand.newShoe(207);
    EXPECT_EQ(hand.needsReshuffle(), 145);
    EXPECT_EQ(hand.curCardPos(), 0);
    EXPECT_EQ(hand.cardCount(), 0);
    struct Case { int pos; QString text; };
    for (const Case &c : QList<Case>{{52, "Deck: 25%"}, {5, "Deck: 02%"}, {207, "Deck: 100%"}, {0, "Deck: 00%"}}) {
        hand.setCurCardPos(c.pos);
        EXPECT_EQ(hand.deckText(), c.text);
    }
    hand.setCurCardPos(145);
    EXPECT_FALSE(hand.clearTable());
    hand.setCurCardPos(146);
    EXPECT_TRUE(hand.clearTable());
    hand.restartShoe();
    EXPECT_EQ(hand.curCardPos(), 0);
}
