/*
 * Tests the golf card game's rules layer with GoogleTest: card codes and values, hand scoring, the
 * seat list, the deal, turn stages, exchanges, hand end, totals and winners. The helpers build
 * card codes and the unshuffled deck. The Table fixture sets a game up and deals its first hand,
 * so most tests start at seat 1's first turn. Tests drive GolfGame in the order it needs:
 * gameReinit, beginHand, newHand, dealTick until Playing, then for each turn a draw or pick-up, a
 * drop or click, and nextPlayer, and last hndlHandEnd. Several tests copy a GolfGame to run
 * different paths from one state and compare the tables they leave.
 */
#include "golf/GolfRules.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <vector>

namespace {

// A code of the given value (king 0) in the given suit.
QString code(int value, char suit = 'c')
{
    // The suit letter comes first, then the rank padded to two digits; value 0 becomes 13, so
    // code(0, 'h') gives "h13" and code(5) gives "c05".
    return QStringLiteral("%1%2").arg(QChar(suit)).arg(value == 0 ? 13 : value, 2, 10, QChar('0'));
}

// The 52 codes in the deck class's unshuffled order.
QStringList orderedDeck()
{
    // Clubs, spades, hearts, then diamonds, each from rank 01 to 13. Index 16, the first discard
    // in the deal tests, is therefore "s04", and index 17, the first card drawn, is "s05".
    QStringList deck;
    for (char suit : {'c', 's', 'h', 'd'})
        for (int rank = 1; rank <= 13; ++rank)
            deck << QStringLiteral("%1%2").arg(QChar(suit)).arg(rank, 2, 10, QChar('0'));
    return deck;
}

// A game whose first hand has been dealt from the given deck (ordered by default).
struct Table
{
    // Each test reaches the game through this member; tests that need a second starting point copy
    // it by value.
    GolfGame game;

    // The defaults give nine hands, no partners, the ordered deck and four seats that the
    // seat-list tests show as human ("0^").
    explicit Table(qint32 hands = 9, bool pairs = false, QStringList deck = orderedDeck(),
                   const QString &seats = QStringLiteral("0^Ann\t0^Bob\t0^Cy\t0^Di"))
    {
        // The calls must run in this order: seats and hand count first, then the hand is opened,
        // then the deck is loaded, and only then can ticks deal it.
        game.gameReinit(seats, hands, pairs);
        EXPECT_TRUE(game.beginHand());
        EXPECT_TRUE(game.newHand(deck));
        deal();
    }

    void deal()
    {
        // Eighteen ticks are sixteen hand cards, the first discard and the closing step that
        // starts the first turn.
        for (int tick = 0; tick < 18; ++tick)
            game.dealTick();
        EXPECT_EQ(game.phase(), GolfGame::Phase::Playing);
    }

    // One turn of the current seat: draw, discard the drawn card, turn up the first
    // face-down card; then the turn passes.
    GolfGame::TurnEnd drawDiscardTurnUp()
    {
        // A full stage 1 to stage 3 turn: draw, carry the drawn card, drop it on the discard, then
        // turn up one card.
        EXPECT_TRUE(game.userDraw());
        EXPECT_TRUE(game.pickUp(GolfGame::Pile::Draw));
        EXPECT_EQ(game.dropOnDiscard(), GolfGame::Drop::Taken);
        const GolfHand &h = game.hand(game.curPlayer());
        // The scan looks for the first face-down slot; each seat turns up one card on each of its
        // four turns, so a face-down slot still remains on its last turn.
        int slot = 0;
        while (!h.isFaceDown(slot))
            ++slot;
        EXPECT_EQ(game.clickSlot(game.curPlayer(), slot), GolfGame::SlotMove::TurnedUp);
        // The TurnEnd is returned so callers can read handOver, points and the peeks that ended.
        return game.nextPlayer();
    }

    void playHand()
    {
        // Every turn goes through drawDiscardTurnUp, so after the last one all four hands lie face
        // up and the phase must be HandOver.
        for (int turn = 0; turn < Golf::kTurnsPerHand; ++turn)
            drawDiscardTurnUp();
        EXPECT_EQ(game.phase(), GolfGame::Phase::HandOver);
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Card values and hand points

TEST(GolfValues, CardValueIsTheRankWithTheKingZero)
{
    // Value is read from the ASCII digits after the first character, stopping at the first
    // non-digit ("c7x" gives 7). No digits gives 0, and rank 13 gives 0.
    const std::vector<std::pair<QString, int>> cases = {
        {"c01", 1}, {"s01", 1}, {"d05", 5}, {"h10", 10}, {"c11", 11}, {"d12", 12},
        {"h13", 0}, {"s13", 0}, {"", 0},    {"c", 0},    {"cxx", 0},  {"c7x", 7},
        // Only ASCII digits make a number: fullwidth and Arabic-Indic digits read as none.
        {QStringLiteral("c\uFF10\uFF15"), 0}, {QStringLiteral("c\uFF103"), 0},
        {QStringLiteral("c\u0661\u0662"), 0}, {QStringLiteral("c0\u0665"), 0},
    };
    // The card is streamed with each failure so the failing case can be seen.
    for (const auto &[card, value] : cases)
        EXPECT_EQ(Golf::getCardValue(card), value) << card.toStdString();
}

// isCardCode is stricter than getCardValue. Only a lowercase suit from c, s, h, d followed by
// exactly two ASCII digits from 01 to 13 passes, with no sign, space or extra character.
TEST(GolfValues, CardCodesAreTheFiftyTwoCards)
{
    for (const QString &card : orderedDeck())
        EXPECT_TRUE(Golf::isCardCode(card)) << card.toStdString();
    // Each entry breaks one part of that rule: length, range, suit letter or case, digit order,
    // padding, or the digit script.
    const QString bad[] = {
        "", "c", "c00", "c14", "c99", "x01", "c1", "c013", "C01", "S13", "01c", " c01", "c01 ",
        "c+1", "c-1", "c 1", "cc1",
        // Digits of other scripts: fullwidth "03", "13", a fullwidth zero, Arabic-Indic
        // "13" and "05", and an Arabic-Indic five after an ASCII zero.
        QStringLiteral("c\uFF10\uFF13"), QStringLiteral("c\uFF11\uFF13"), QStringLiteral("c\uFF103"),
        QStringLiteral("c\u0661\u0663"), QStringLiteral("c\u0660\u0665"), QStringLiteral("c0\u0665"),
    };
    for (const QString &card : bad)
        EXPECT_FALSE(Golf::isCardCode(card)) << card.toStdString();
}

// The total is zero-padded to three digits and never cut, so 1012 keeps all four digits.
TEST(GolfValues, TotalsShowAtLeastThreeDigits)
{
    EXPECT_EQ(Golf::formatTotal(0), "000");
    EXPECT_EQ(Golf::formatTotal(7), "007");
    EXPECT_EQ(Golf::formatTotal(45), "045");
    EXPECT_EQ(Golf::formatTotal(123), "123");
    EXPECT_EQ(Golf::formatTotal(1012), "1012");
}

struct ScoreCase {
    // Values as getCardValue returns them, so a king is 0 and jack and queen are 11 and 12 before
    // scoring.
    std::vector<int> faceUp; // values turned up, king 0
    // Points the whole hand must score.
    int points;
};

// Every arrangement of the turned-up cards over the slots gives the same points; the
// slots left over hold face-down cards (some peeked) that must not count.
TEST(GolfScoring, TurnedUpCardsScoreAlikeInEverySlotOrder)
{
    // The table fixes the rules by example: jack and queen count 10 and a king 0. Two equal ranks
    // cancel (5,5 gives 0), but jack and queen do not (20). Three fives score 5, yet four fives
    // score 10, so four alike do not cancel as two pairs, while 5,5,7,7 scores 0.
    const std::vector<ScoreCase> cases = {
        {{}, 0},
        {{0}, 0},
        {{11}, 10},
        {{12}, 10},
        {{5}, 5},
        {{5, 5}, 0},
        {{11, 11}, 0},
        {{11, 12}, 20},
        {{10, 11}, 20},
        {{5, 5, 5}, 5},
        {{3, 5, 5, 5}, 8},
        {{5, 5, 7, 7}, 0},
        {{5, 7, 5, 7}, 0},
        {{1, 2, 3, 4}, 10},
        {{0, 12, 12, 1}, 1},
        {{5, 5, 5, 5}, 10},
        {{11, 11, 11, 11}, 20},
        {{1, 1, 1, 1}, 2},
        {{0, 0, 0, 0}, 0},
        {{0, 0, 5, 5}, 0},
    };
    // Each case runs over all 24 orders of the four slots, so scoring may not depend on where a
    // card lies.
    for (const ScoreCase &c : cases) {
        // Slot contents: the face-up values, then face-down nines (which would score).
        std::array<int, 4> order = {0, 1, 2, 3};
        do {
            GolfHand h;
            for (int k = 0; k < 4; ++k) {
                // The k-th face-up value goes to slot order[k]; for order {2,0,3,1}, the first
                // value lands in slot 2.
                const int slot = order.at(size_t(k));
                if (k < int(c.faceUp.size()))
                    h.setSlot(slot, code(c.faceUp.at(size_t(k)), "cshd"[k]), true);
                else
                    h.setSlot(slot, code(9, "cshd"[k]), false, slot < 2);
            }
            EXPECT_EQ(h.calcMyPoints(), c.points)
                << "case of " << c.faceUp.size() << " cards, first slot " << order.at(0);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// reinit stores the seat index and whether a person plays it. acceptDeal fills slots 0 to 3 in
// order and refuses a fifth card. Dealt cards are not played, so they score 0.
TEST(GolfHandModel, DealFillsTheSlotsInOrderFaceDownAndStopsAtFour)
{
    GolfHand h;
    h.reinit(3, true);
    EXPECT_EQ(h.myIndex(), 3);
    EXPECT_TRUE(h.humanPlayer());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(h.acceptDeal(code(i + 1)));
    EXPECT_FALSE(h.acceptDeal(code(9))) << "no fifth card into a hand";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(h.slot(i).card, code(i + 1));
        EXPECT_FALSE(h.slot(i).wasPlayed);
    }
    EXPECT_EQ(h.calcMyPoints(), 0);
    // A second reinit must empty the slots and reset the deal position, so a hand can be reused
    // for the next deal.
    h.reinit(2, false);
    EXPECT_EQ(h.slot(0).card, "");
    EXPECT_EQ(h.whichCard(), 0);
}

// playerReinit hides only the peeked slots of the bottom row, 0 and 1, and returns their indexes.
// Slot 1 was not shown, so only slot 0 is listed, and the shown top-row slots 2 and 3 stay shown.
TEST(GolfHandModel, EndOfTurnEndsOnlyTheBottomRowPeeks)
{
    GolfHand h;
    h.setSlot(0, "c05", false, true);
    h.setSlot(1, "c06", false, false);
    h.setSlot(2, "c07", false, true);
    h.setSlot(3, "c08", false, true);
    EXPECT_EQ(h.playerReinit(), QList<int>{0});
    EXPECT_FALSE(h.slot(0).isShown);
    EXPECT_TRUE(h.slot(2).isShown);
    EXPECT_TRUE(h.slot(3).isShown);
}

// ---------------------------------------------------------------------------
// The seat list

TEST(GolfSeats, SeatListReadsFourSeatsWhateverItsLength)
{
    // One seat list with the human flag and name expected for each of the four seats.
    struct Case {
        const char *list;
        std::array<bool, 4> human;
        std::array<const char *, 4> names;
    };
    // Entries are split on tabs. A seat is human only when the text before the first "^" is
    // exactly "0", so "00", " 0" and "1" are not. The name runs from that "^" to the next one and
    // keeps its spaces. Absent entries give a non-human seat with no name, and entries past the
    // fourth are ignored.
    const std::vector<Case> cases = {
        {"0^Player #1\t1^Player #2\t1^Player #3\t1^Player #4",
         {true, false, false, false}, {"Player #1", "Player #2", "Player #3", "Player #4"}},
        {"0^Ann\t0^Bob\t1^Cy", {true, true, false, false}, {"Ann", "Bob", "Cy", ""}},
        {"0^Ann\t0^Bob\t1^Cy\t0^Di\t0^Eve", {true, true, false, true}, {"Ann", "Bob", "Cy", "Di"}},
        {"0\t1^\t0^A^B\t", {true, false, true, false}, {"", "", "A", ""}},
        {"1^Me\t00^X\t 0^Y\t0^ Z ", {false, false, false, true}, {"Me", "X", "Y", " Z "}},
        {"", {false, false, false, false}, {"", "", "", ""}},
    };
    for (const Case &c : cases) {
        const auto seats = GolfSeatList::parse(QString::fromUtf8(c.list));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(seats.at(size_t(i)).human, c.human.at(size_t(i))) << c.list << " seat " << i;
            EXPECT_EQ(seats.at(size_t(i)).name, QString::fromUtf8(c.names.at(size_t(i))))
                << c.list << " seat " << i;
            // isHuman must agree with parse for the same list.
            EXPECT_EQ(GolfSeatList::isHuman(QString::fromUtf8(c.list), i), c.human.at(size_t(i)));
        }
    }
    // Seat indexes here run from 0 to 3; 4 and -1 are outside and read as not human.
    EXPECT_FALSE(GolfSeatList::isHuman("0^A\t0^B\t0^C\t0^D", 4));
    EXPECT_FALSE(GolfSeatList::isHuman("0^A\t0^B\t0^C\t0^D", -1));
}

TEST(GolfSeats, JoinWritesFourEntriesThatReadBackTheSame)
{
    // The fourth name holds a tab and a "^", which would split the list or cut the name if written
    // as they are.
    std::array<GolfSeat, 4> seats = {{{true, "Ann"}, {false, ""}, {true, " Cy "}, {false, "a\tb^c"}}};
    const QString list = GolfSeatList::join(seats);
    // join writes "0^" for a human seat and "1^" otherwise, and turns tabs and carets in names
    // into spaces, so the list reads back as four entries.
    EXPECT_EQ(list, "0^Ann\t1^\t0^ Cy \t1^a b c");
    const auto back = GolfSeatList::parse(list);
    EXPECT_EQ(back.at(2).name, " Cy ");
    EXPECT_EQ(back.at(3).name, "a b c");
}

// ---------------------------------------------------------------------------
// Starting hands and the deal

TEST(GolfDeal, FirstSeatRotatesWithTheHandNumber)
{
    // The first seat is ((hand - 1) mod 4) + 1, taken as non-negative: hand 5 gives seat 1 and
    // hand 18 gives seat 2.
    const int expected[18] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
    for (int handNo = 1; handNo <= 18; ++handNo)
        EXPECT_EQ(Golf::firstSeatOfHand(handNo), expected[handNo - 1]) << "hand " << handNo;
    // Hand 0 and negative counts go on backwards from hand 1, down to the smallest int.
    const std::pair<int, int> outside[] = {
        {0, 4}, {-1, 3}, {-2, 2}, {-3, 1}, {-4, 4}, {INT_MIN, 4}, {INT_MIN + 1, 1}, {INT_MAX, 3},
    };
    for (const auto &[handNo, seat] : outside)
        EXPECT_EQ(Golf::firstSeatOfHand(handNo), seat) << "hand " << handNo;

    // The game itself takes it for each hand it deals.
    GolfGame game;
    // All 18 hands are played, so each first seat is checked inside a real game and the final
    // phase is GameOver.
    game.gameReinit("0^A\t0^B\t0^C\t0^D", 18, false);
    for (int handNo = 1; handNo <= 18; ++handNo) {
        ASSERT_TRUE(game.beginHand());
        ASSERT_TRUE(game.newHand(orderedDeck()));
        // roundCounter counts hands from 1 once newHand succeeds.
        EXPECT_EQ(game.roundCounter(), handNo);
        EXPECT_EQ(game.curPlayer(), expected[handNo - 1]);
        for (int tick = 0; tick < 18; ++tick)
            game.dealTick();
        // These calls go unchecked; only the first seats and the hand ends matter here.
        for (int turn = 0; turn < 16; ++turn) {
            game.userDraw();
            game.pickUp(GolfGame::Pile::Draw);
            game.dropOnDiscard();
            const GolfHand &h = game.hand(game.curPlayer());
            int slot = 0;
            while (!h.isFaceDown(slot))
                ++slot;
            game.clickSlot(game.curPlayer(), slot);
            game.nextPlayer();
        }
        ASSERT_TRUE(game.hndlHandEnd().done);
    }
    EXPECT_EQ(game.phase(), GolfGame::Phase::GameOver);
}

// Ticks 1 to 16 deal card k to seat (k - 1) % 4 + 1 and slot (k - 1) / 4. For example, tick 6 puts
// deck card 5 in seat 2, slot 1. Tick 17 lays the first discard and tick 18 starts play.
TEST(GolfDeal, EighteenTicksDealTheMapThenTheFirstDiscardThenTheTurn)
{
    GolfGame game;
    game.gameReinit("0^A\t0^B\t0^C\t0^D", 9, false);
    ASSERT_TRUE(game.beginHand());
    ASSERT_TRUE(game.newHand(orderedDeck()));
    // -1 means no card of the new deck has been used yet.
    EXPECT_EQ(game.curCardPos(), -1);
    const QStringList deck = orderedDeck();
    for (int tick = 1; tick <= 16; ++tick) {
        const GolfGame::DealStep step = game.dealTick();
        ASSERT_EQ(step.kind, GolfGame::DealStep::Card);
        EXPECT_EQ(step.seat, (tick - 1) % 4 + 1);
        EXPECT_EQ(step.slot, (tick - 1) / 4);
        EXPECT_EQ(step.code, deck.at(tick - 1));
        EXPECT_EQ(game.playStage(), 0) << "no turn while the deal runs";
    }
    for (int seat = 1; seat <= 4; ++seat)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(game.hand(seat).slot(k).card, deck.at(seat - 1 + 4 * k));
    EXPECT_EQ(game.discardVal(), "");
    const GolfGame::DealStep discard = game.dealTick();
    EXPECT_EQ(discard.kind, GolfGame::DealStep::FirstDiscard);
    EXPECT_EQ(discard.code, deck.at(16));
    EXPECT_EQ(game.discardVal(), deck.at(16));
    EXPECT_EQ(game.phase(), GolfGame::Phase::Dealing);
    EXPECT_EQ(game.dealTick().kind, GolfGame::DealStep::DealEnd);
    // After the deal the position is the index of the first discard; the first draw moves it to
    // 17.
    EXPECT_EQ(game.curCardPos(), 16);
    EXPECT_EQ(game.playStage(), 1);
    EXPECT_EQ(game.phase(), GolfGame::Phase::Playing);
    EXPECT_EQ(game.dealTick().kind, GolfGame::DealStep::None) << "a tick after the deal deals nothing";
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(game.hand(seat).calcMyPoints(), 0) << "dealt cards lie face down";

    ASSERT_TRUE(game.userDraw());
    EXPECT_EQ(game.drawVal(), deck.at(17));
    EXPECT_EQ(game.curCardPos(), 17);
}

// Without gameReinit nothing can be dealt. A deck of 16 cards is refused because it leaves no card
// for the first discard. beginHand succeeds once until that hand is played.
TEST(GolfDeal, NoHandWithoutAGameAndNoDeckTooShort)
{
    GolfGame game;
    EXPECT_FALSE(game.canDeal());
    EXPECT_FALSE(game.beginHand());
    EXPECT_FALSE(game.newHand(orderedDeck()));
    game.gameReinit("0^A", 4, false);
    EXPECT_FALSE(game.newHand(orderedDeck().mid(0, 16))) << "no first discard in the deck";
    ASSERT_TRUE(game.beginHand());
    EXPECT_FALSE(game.beginHand()) << "one hand at a time";
    EXPECT_FALSE(game.canDeal());
}

// A setup window closed without settings leaves the table waiting for "New Game" and
// deals nothing; at any other moment the dismissal changes nothing.
TEST(GolfDeal, ADismissedSetupWaitsForNewGame)
{
    // Each case reaches a state and then dismisses the setup window; taken says whether the
    // dismissal applied, and after is the phase it must leave.
    const struct {
        const char *what;
        std::function<void(GolfGame &)> reach;
        bool taken;
        GolfGame::Phase after;
    } cases[] = {
        {"before any game", [](GolfGame &) {}, true, GolfGame::Phase::SetupDismissed},
        {"after New Game", [](GolfGame &g) {
             Table run(1);
             run.playHand();
             run.game.hndlHandEnd();
             ASSERT_TRUE(run.game.newGame());
             // The played-out game is copied into the case's game, so the dismissal acts on the
             // state after New Game.
             g = run.game;
         }, true, GolfGame::Phase::SetupDismissed},
        {"dismissed twice", [](GolfGame &g) { g.setupDismissed(); }, false,
         GolfGame::Phase::SetupDismissed},
        {"a game set up", [](GolfGame &g) { g.gameReinit("0^A", 4, false); }, false,
         GolfGame::Phase::BetweenHands},
        {"a hand in play", [](GolfGame &g) { g = Table().game; }, false, GolfGame::Phase::Playing},
        {"the game over", [](GolfGame &g) {
             Table run(1);
             run.playHand();
             run.game.hndlHandEnd();
             g = run.game;
         }, false, GolfGame::Phase::GameOver},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GolfGame g;
        c.reach(g);
        EXPECT_EQ(g.setupDismissed(), c.taken);
        EXPECT_EQ(g.phase(), c.after);
        // Only a taken dismissal is checked further: it must block dealing, drawing and the hand
        // until New Game reopens the setup.
        if (c.after != GolfGame::Phase::SetupDismissed)
            continue;
        EXPECT_FALSE(g.canDeal());
        EXPECT_FALSE(g.beginHand());
        EXPECT_FALSE(g.userDraw());
        ASSERT_TRUE(g.newGame()) << "New Game opens the setup again";
        EXPECT_EQ(g.phase(), GolfGame::Phase::NoGame);
        g.gameReinit("0^A", 4, false);
        EXPECT_TRUE(g.canDeal());
    }
}

// ---------------------------------------------------------------------------
// Turns and the piles

TEST(GolfTurns, PileInputFollowsTheStage)
{
    using P = GolfGame::Press;
    // Stage 1 is before a draw, stage 2 holds a drawn card, and stage 3 follows the discard of
    // that card. Each press answers by stage.
    Table t;
    GolfGame &g = t.game;
    // Stage 1: the discard can be carried, the draw pile has nothing to carry.
    EXPECT_EQ(g.playStage(), 1);
    EXPECT_EQ(g.pressDrawPile(), P::Nothing);
    EXPECT_EQ(g.pressDiscardPile(), P::Carry);
    EXPECT_FALSE(g.pickUp(GolfGame::Pile::Draw));
    // Stage 2 after a draw: the drawn card can be carried; the discard press is refused.
    ASSERT_TRUE(g.userDraw());
    EXPECT_EQ(g.playStage(), 2);
    EXPECT_FALSE(g.userDraw()) << "a release in stage 2 draws nothing";
    EXPECT_EQ(g.curCardPos(), 17);
    EXPECT_EQ(g.pressDrawPile(), P::Carry);
    EXPECT_EQ(g.pressDiscardPile(), P::Refused);
    EXPECT_FALSE(g.pickUp(GolfGame::Pile::Discard));
    // Stage 3 after the drawn card was discarded.
    ASSERT_TRUE(g.pickUp(GolfGame::Pile::Draw));
    // While the drawn card is carried, the drag source is that card.
    EXPECT_EQ(g.dragSource(), g.drawVal());
    ASSERT_EQ(g.dropOnDiscard(), GolfGame::Drop::Taken);
    EXPECT_EQ(g.playStage(), 3);
    EXPECT_EQ(g.discardVal(), g.drawVal());
    EXPECT_FALSE(g.hasDrawnCard());
    EXPECT_FALSE(g.userDraw());
    EXPECT_EQ(g.pressDrawPile(), P::Nothing);
    EXPECT_EQ(g.pressDiscardPile(), P::Refused);
    // After the drop nothing is carried, so a second drop is refused.
    EXPECT_EQ(g.dropOnDiscard(), GolfGame::Drop::Refused) << "nothing is carried";
}

TEST(GolfTurns, EmptyDiscardPileGivesNothingToCarry)
{
    Table t;
    // An empty string stands for an empty pile here, so there is nothing to carry.
    t.game.setDiscardForTest("");
    EXPECT_EQ(t.game.pressDiscardPile(), GolfGame::Press::Nothing);
    EXPECT_FALSE(t.game.pickUp(GolfGame::Pile::Discard));
}

// Taking the top discard and dropping it back counts as choosing to turn a card up. The stage
// moves to 3 without a draw, so the deck position stays at 16.
TEST(GolfTurns, TopDiscardBackOnItsPileMeansTurningACardUp)
{
    Table t;
    GolfGame &g = t.game;
    const QString top = g.discardVal();
    ASSERT_TRUE(g.pickUp(GolfGame::Pile::Discard));
    ASSERT_EQ(g.dropOnDiscard(), GolfGame::Drop::Taken);
    EXPECT_EQ(g.discardVal(), top);
    EXPECT_EQ(g.playStage(), 3);
    EXPECT_EQ(g.curCardPos(), 16) << "nothing was drawn";
}

TEST(GolfTurns, ExchangesPutTheCarriedCardUpAndTheOldCardOnTheDiscard)
{
    Table t;
    GolfGame &g = t.game;
    // Seat 1 takes the top discard onto slot 2.
    const QString top = g.discardVal();
    const QString old = g.hand(1).slot(2).card;
    ASSERT_TRUE(g.pickUp(GolfGame::Pile::Discard));
    // The drop is checked against the seat on turn, so seat 2 is refused during seat 1's turn.
    EXPECT_EQ(g.dropOnSlot(2, 0), GolfGame::SlotMove::Refused) << "not seat 2's turn";
    ASSERT_EQ(g.dropOnSlot(1, 2), GolfGame::SlotMove::Exchanged);
    EXPECT_EQ(g.hand(1).slot(2).card, top);
    EXPECT_TRUE(g.hand(1).slot(2).wasPlayed);
    // The card that left the slot becomes the new top discard.
    EXPECT_EQ(g.discardVal(), old);
    EXPECT_EQ(g.curCardPos(), 16) << "the draw pile is untouched";
    // An exchange places the turn's card, so a later click to turn a card up is refused.
    EXPECT_TRUE(g.turnDone());
    EXPECT_EQ(g.clickSlot(1, 0), GolfGame::SlotMove::Refused) << "the turn's card is placed";
    GolfGame::TurnEnd end = g.nextPlayer();
    EXPECT_TRUE(end.done);
    EXPECT_EQ(end.seat, 1);
    // The only face-up card of seat 1 is the one just placed, so the turn's points are that card's
    // points alone.
    EXPECT_EQ(end.points, Golf::pointsOfValue(Golf::getCardValue(top)));
    EXPECT_EQ(g.handPoints(1), end.points);
    EXPECT_EQ(g.curPlayer(), 2);
    EXPECT_EQ(g.playStage(), 1);

    // Seat 2 draws and places the drawn card on slot 0.
    ASSERT_TRUE(g.userDraw());
    const QString drawn = g.drawVal();
    const QString old2 = g.hand(2).slot(0).card;
    ASSERT_TRUE(g.pickUp(GolfGame::Pile::Draw));
    ASSERT_EQ(g.dropOnSlot(2, 0), GolfGame::SlotMove::Exchanged);
    EXPECT_EQ(g.hand(2).slot(0).card, drawn);
    EXPECT_EQ(g.discardVal(), old2);
    EXPECT_FALSE(g.hasDrawnCard()) << "the draw pile shows the card back again";
    // drawVal keeps the last drawn card after it leaves the draw pile, while hasDrawnCard goes
    // back to false.
    EXPECT_EQ(g.drawVal(), drawn) << "the last drawn card is remembered";
}

TEST(GolfTurns, RefusedExchangesChangeNothing)
{
    Table t;
    GolfGame &g = t.game;
    // A face-up slot refuses; an empty slot fails; neither ends the turn.
    g.handForTest(1).setSlot(0, "c05", true);
    g.handForTest(1).setSlot(1, "", false);
    ASSERT_TRUE(g.pickUp(GolfGame::Pile::Discard));
    const QString top = g.discardVal();
    EXPECT_EQ(g.dropOnSlot(1, 0), GolfGame::SlotMove::Refused);
    // An empty slot is Failed rather than Refused; neither changes the slot, the discard or the
    // turn.
    EXPECT_EQ(g.dropOnSlot(1, 1), GolfGame::SlotMove::Failed);
    EXPECT_EQ(g.hand(1).slot(1).card, "");
    EXPECT_FALSE(g.hand(1).slot(1).wasPlayed);
    EXPECT_EQ(g.hand(1).slot(0).card, "c05");
    EXPECT_EQ(g.discardVal(), top);
    EXPECT_FALSE(g.turnDone());
    // endCarry drops the carried card, so a drop after it is refused and the stage stays 1.
    g.endCarry();
    EXPECT_EQ(g.dropOnSlot(1, 2), GolfGame::SlotMove::Refused) << "nothing carried after the drag ended";
    EXPECT_EQ(g.playStage(), 1);
}

// What an exchange may change, to compare the tables the two paths leave.
struct TableState
{
    std::array<GolfSlot, Golf::kSlots> hand;
    QString discard;
    QString drawn;
    bool hasDrawn;
    int stage;
    bool turnDone;
    int deckPos;

    explicit TableState(const GolfGame &g)
        : discard(g.discardVal()), drawn(g.drawVal()), hasDrawn(g.hasDrawnCard()),
          stage(g.playStage()), turnDone(g.turnDone()), deckPos(g.curCardPos())
    {
        for (int i = 0; i < Golf::kSlots; ++i)
            hand.at(size_t(i)) = g.hand(g.curPlayer()).slot(i);
    }
    // Slots compare by card and wasPlayed only; isShown is left out, so a peek does not make two
    // tables differ.
    bool operator==(const TableState &o) const
    {
        for (int i = 0; i < Golf::kSlots; ++i) {
            const GolfSlot &a = hand.at(size_t(i));
            const GolfSlot &b = o.hand.at(size_t(i));
            if (a.card != b.card || a.wasPlayed != b.wasPlayed)
                return false;
        }
        return discard == o.discard && drawn == o.drawn && hasDrawn == o.hasDrawn
            && stage == o.stage && turnDone == o.turnDone && deckPos == o.deckPos;
    }
};

// Each case runs the same exchange three ways from one table: the exchange call, a person's carry
// and drop, and the computer's autoTakeCard. All three must give the same result and leave equal
// tables.
TEST(GolfTurns, APersonAndTheComputerPlaceACardThroughOneExchange)
{
    using M = GolfGame::SlotMove;
    using P = GolfGame::Pile;
    struct Case {
        const char *what;
        std::function<void(GolfGame &)> setUp;
        P from;
        int slot;
        M result;
    };
    // ASSERT_TRUE in a lambda returning void ends only the lambda, not the test.
    const auto draw = [](GolfGame &g) { ASSERT_TRUE(g.userDraw()); };
    const auto none = [](GolfGame &) {};
    const std::vector<Case> cases = {
        {"the top discard onto a face-down card", none, P::Discard, 2, M::Exchanged},
        {"the drawn card onto a face-down card", draw, P::Draw, 0, M::Exchanged},
        {"nothing drawn yet", none, P::Draw, 0, M::Refused},
        {"the discard once a card is drawn", draw, P::Discard, 0, M::Refused},
        {"an empty discard pile", [](GolfGame &g) { g.setDiscardForTest(""); }, P::Discard, 0,
         M::Refused},
        {"a face-up card", [](GolfGame &g) { g.handForTest(1).setSlot(3, "c05", true); },
         P::Discard, 3, M::Refused},
        {"a slot past the hand", none, P::Discard, Golf::kSlots, M::Refused},
        {"a slot before the hand", none, P::Discard, -1, M::Refused},
        {"stage 3", [](GolfGame &g) {
             g.userDraw();
             g.pickUp(P::Draw);
             g.dropOnDiscard();
         },
         P::Draw, 0, M::Refused},
        {"the turn's card already placed", [](GolfGame &g) {
             g.pickUp(P::Discard);
             g.dropOnSlot(1, 0);
         },
         P::Discard, 1, M::Refused},
        {"an empty slot", [](GolfGame &g) { g.handForTest(1).setSlot(1, "", false); }, P::Discard,
         1, M::Failed},
        {"a top discard that is no card", [](GolfGame &g) { g.setDiscardForTest("x99"); },
         P::Discard, 1, M::Failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        c.setUp(t.game);
        const TableState before(t.game);

        // Each path works on its own copy of the same table, so one path cannot change what the
        // next one sees.
        GolfGame core = t.game;
        EXPECT_EQ(core.exchange(c.from, c.slot), c.result);
        const TableState after(core);
        // A table changes exactly when the exchange is made.
        EXPECT_EQ(after == before, c.result != M::Exchanged) << "a refused exchange changes nothing";
        if (c.result == M::Exchanged) {
            const GolfSlot &placed = core.hand(1).slot(c.slot);
            EXPECT_EQ(placed.card, c.from == P::Draw ? before.drawn : before.discard);
            EXPECT_TRUE(placed.wasPlayed);
            EXPECT_EQ(core.discardVal(), before.hand.at(size_t(c.slot)).card);
            EXPECT_FALSE(core.hasDrawnCard());
            EXPECT_TRUE(core.turnDone());
            EXPECT_EQ(core.carrying(), P::None);
        }

        // The person: the card carried from its pile and let go on the slot.
        GolfGame person = t.game;
        // When pickUp refuses, the drop is not tried and the result counts as Refused.
        const M dropped = person.pickUp(c.from) ? person.dropOnSlot(1, c.slot) : M::Refused;
        person.endCarry();
        EXPECT_EQ(dropped, c.result);
        EXPECT_TRUE(TableState(person) == after);

        // The computer: the same card taken for the seat on turn.
        GolfGame computer = t.game;
        // The bool picks the discard pile; the return value is the card given up, empty when
        // nothing was exchanged.
        const QString givenUp = computer.autoTakeCard(c.slot, c.from == P::Discard);
        EXPECT_EQ(!givenUp.isEmpty(), c.result == M::Exchanged);
        EXPECT_TRUE(TableState(computer) == after);
        if (c.result == M::Exchanged) {
            EXPECT_EQ(givenUp, computer.discardVal());
        }
    }
}

// With seat 2 a computer seat, the person's pick-up and drop are refused, while the exchange call
// makes the move without asking who plays the seat.
TEST(GolfTurns, OnlyThePersonsPathAsksWhoPlaysTheSeat)
{
    Table t(9, false, orderedDeck(), QStringLiteral("0^A\t1^B\t0^C\t0^D"));
    t.drawDiscardTurnUp();
    GolfGame &g = t.game;
    ASSERT_EQ(g.curPlayer(), 2);
    // A card carried during the computer's turn is not the person's to place.
    EXPECT_FALSE(g.pickUp(GolfGame::Pile::Discard));
    EXPECT_EQ(g.dropOnSlot(2, 0), GolfGame::SlotMove::Refused);
    EXPECT_EQ(g.exchange(GolfGame::Pile::Discard, 0), GolfGame::SlotMove::Exchanged);
}

TEST(GolfTurns, PeeksAndOneTurnUpPerTurn)
{
    using M = GolfGame::SlotMove;
    Table t;
    GolfGame &g = t.game;
    // Own turn, stage 1: bottom cards peek and unpeek, top cards refuse.
    EXPECT_EQ(g.clickSlot(1, 0), M::PeekShown);
    EXPECT_TRUE(g.hand(1).slot(0).isShown);
    EXPECT_EQ(g.clickSlot(1, 0), M::PeekHidden);
    EXPECT_EQ(g.clickSlot(1, 1), M::PeekShown);
    EXPECT_EQ(g.clickSlot(1, 2), M::Refused);
    EXPECT_EQ(g.clickSlot(1, 3), M::Refused);
    EXPECT_EQ(g.clickSlot(2, 0), M::Refused) << "another seat's hand";
    EXPECT_EQ(g.clickSlot(0, 0), M::Refused);
    EXPECT_EQ(g.clickSlot(5, 0), M::Refused);
    EXPECT_EQ(g.clickSlot(1, 4), M::Refused);
    // Stage 3: the peeked card turns up for good; a second card may not.
    g.userDraw();
    g.pickUp(GolfGame::Pile::Draw);
    g.dropOnDiscard();
    // In stage 3 the peeked slot 1 turns up; a second turn-up in the same turn is refused.
    EXPECT_EQ(g.clickSlot(1, 1), M::TurnedUp);
    EXPECT_TRUE(g.hand(1).slot(1).wasPlayed);
    EXPECT_EQ(g.clickSlot(1, 0), M::Refused);
    EXPECT_FALSE(g.hand(1).slot(0).wasPlayed);
    const GolfGame::TurnEnd end = g.nextPlayer();
    // The peek on slot 1 ends when the turn passes, and the TurnEnd lists it.
    EXPECT_EQ(end.peeksEnded, QList<int>{1});
    EXPECT_FALSE(g.hand(1).slot(1).isShown);
    EXPECT_EQ(end.points, Golf::pointsOfValue(Golf::getCardValue(g.hand(1).slot(1).card)));
}

TEST(GolfTurns, AFaceUpCardRefusesAStageThreeClick)
{
    Table t;
    GolfGame &g = t.game;
    g.handForTest(1).setSlot(2, "c04", true);
    g.userDraw();
    g.pickUp(GolfGame::Pile::Draw);
    g.dropOnDiscard();
    // A card already face up cannot be the turn's turn-up, so the turn stays open.
    EXPECT_EQ(g.clickSlot(1, 2), GolfGame::SlotMove::Refused);
    EXPECT_FALSE(g.turnDone());
}

TEST(GolfTurns, SixteenTurnsEndTheHandAndNoMoveAfterIt)
{
    Table t;
    GolfGame &g = t.game;
    std::vector<int> seats;
    // playCounter counts turns from 1 within the hand.
    for (int turn = 1; turn <= 16; ++turn) {
        seats.push_back(g.curPlayer());
        EXPECT_EQ(g.playCounter(), turn);
        const GolfGame::TurnEnd end = t.drawDiscardTurnUp();
        EXPECT_EQ(end.handOver, turn == 16);
    }
    const std::vector<int> expected = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
    EXPECT_EQ(seats, expected);
    EXPECT_EQ(g.phase(), GolfGame::Phase::HandOver);
    EXPECT_EQ(g.curPlayer(), 4) << "the last seat stays";
    EXPECT_EQ(g.playStage(), 3) << "the last stage stays";
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(g.hand(seat).faceDownCount(), 0) << "one card up per turn, four turns a seat";
    // The first draw takes index 17, and each of the 16 turns draws one card, so the last drawn
    // index is 17 + 15 = 32.
    EXPECT_EQ(g.curCardPos(), 17 + 15);
    // Nothing of any kind is taken now.
    EXPECT_FALSE(g.acceptsInput());
    EXPECT_FALSE(g.userDraw());
    EXPECT_EQ(g.pressDiscardPile(), GolfGame::Press::Nothing);
    EXPECT_EQ(g.pressDrawPile(), GolfGame::Press::Nothing);
    EXPECT_EQ(g.clickSlot(4, 0), GolfGame::SlotMove::Refused);
    EXPECT_FALSE(g.autoDrawCard());
    // Once the hand is over, nextPlayer does nothing and reports no finished turn.
    EXPECT_FALSE(g.nextPlayer().done);
}

TEST(GolfTurns, InputOutsideALiveTurnChangesNothing)
{
    GolfGame g;
    // Before a game, while dealing, and after "New Game".
    EXPECT_FALSE(g.userDraw());
    EXPECT_EQ(g.clickSlot(1, 0), GolfGame::SlotMove::Refused);
    g.gameReinit("0^A\t0^B\t0^C\t0^D", 1, false);
    EXPECT_FALSE(g.userDraw());
    ASSERT_TRUE(g.beginHand());
    ASSERT_TRUE(g.newHand(orderedDeck()));
    // Input is tried before each of the first 17 ticks; none of it may draw, carry or move the
    // deal position.
    for (int tick = 0; tick < 17; ++tick) {
        EXPECT_FALSE(g.userDraw());
        EXPECT_FALSE(g.pickUp(GolfGame::Pile::Discard));
        EXPECT_EQ(g.clickSlot(1, 0), GolfGame::SlotMove::Refused);
        EXPECT_EQ(g.dropOnSlot(1, 0), GolfGame::SlotMove::Refused);
        EXPECT_EQ(g.dropOnDiscard(), GolfGame::Drop::Refused);
        EXPECT_FALSE(g.nextPlayer().done);
        g.dealTick();
    }
    EXPECT_EQ(g.curCardPos(), 16) << "the deal was not disturbed";
    // The 18th tick starts play, and only then is input accepted.
    g.dealTick();
    ASSERT_TRUE(g.acceptsInput());
    EXPECT_FALSE(g.newGame()) << "no new game in the middle of one";
    Table run(1);
    run.playHand();
    // With one hand in the game, its end is also the game's end, and only then does New Game
    // succeed.
    ASSERT_TRUE(run.game.hndlHandEnd().gameOver);
    ASSERT_TRUE(run.game.newGame());
    EXPECT_FALSE(run.game.canDeal()) << "no hand until the next game is set up";
    EXPECT_FALSE(run.game.userDraw());
    EXPECT_EQ(run.game.hand(1).slot(0).card, "") << "New Game empties the hands";
    // New Game clears the totals to no value rather than to zero.
    EXPECT_FALSE(run.game.total(0).has_value()) << "totals shown empty";
}

TEST(GolfTurns, NoDrawPastTheDecksEnd)
{
    // A short deck: the 17 dealt cards and one to draw.
    Table t(9, false, orderedDeck().mid(0, 18));
    GolfGame &g = t.game;
    ASSERT_TRUE(g.userDraw());
    g.pickUp(GolfGame::Pile::Draw);
    g.dropOnDiscard();
    g.clickSlot(1, 0);
    g.nextPlayer();
    // The refused draw leaves the position at 17 and the stage at 1.
    EXPECT_FALSE(g.userDraw());
    EXPECT_EQ(g.curCardPos(), 17);
    EXPECT_EQ(g.playStage(), 1);
}

TEST(GolfTurns, ComputerMovesFollowTheStages)
{
    GolfGame g;
    g.gameReinit("0^A\t1^B\t0^C\t1^D", 9, false);
    g.beginHand();
    g.newHand(orderedDeck());
    for (int tick = 0; tick < 18; ++tick)
        g.dealTick();
    // Seats with "0^" are human, so seats 1 and 3 are people and seats 2 and 4 are computers.
    EXPECT_TRUE(g.isCurHuman());
    EXPECT_FALSE(g.isSeatHuman(2));
    EXPECT_TRUE(g.isSeatHuman(3));
    EXPECT_TRUE(g.hand(1).humanPlayer());
    EXPECT_FALSE(g.hand(2).humanPlayer());
    // Seat 1's turn (a person's); then seat 2 is the computer's.
    g.userDraw();
    g.pickUp(GolfGame::Pile::Draw);
    g.dropOnDiscard();
    g.clickSlot(1, 0);
    g.nextPlayer();
    ASSERT_EQ(g.curPlayer(), 2);
    // acceptsInput is false on a computer's turn, but isLiveTurn is true, so the auto calls still
    // act.
    EXPECT_FALSE(g.acceptsInput()) << "the user does not move for a computer seat";
    EXPECT_FALSE(g.userDraw());
    EXPECT_TRUE(g.isLiveTurn());
    // Before autoDrawCard only stage 1 moves apply, so no drawn card can be placed, discarded or
    // turned up.
    EXPECT_EQ(g.autoTakeCard(0, false), "") << "nothing drawn yet";
    EXPECT_FALSE(g.autoDiscardTheDraw());
    EXPECT_FALSE(g.autoTurnUp(0));
    ASSERT_TRUE(g.autoDrawCard());
    EXPECT_FALSE(g.autoDrawCard()) << "one draw a turn";
    const QString drawn = g.drawVal();
    const QString old = g.hand(2).slot(3).card;
    EXPECT_EQ(g.autoTakeCard(3, true), "") << "the discard is offered only in stage 1";
    // The drawn card goes into slot 3, and the card it replaces is returned and becomes the
    // discard.
    EXPECT_EQ(g.autoTakeCard(3, false), old);
    EXPECT_EQ(g.hand(2).slot(3).card, drawn);
    EXPECT_EQ(g.discardVal(), old);
    EXPECT_FALSE(g.hasDrawnCard());
    // The exchange placed the turn's card, so no card turns up after it.
    EXPECT_FALSE(g.autoTurnUp(0));
    g.nextPlayer();
    // Seat 3 (a person) and then seat 4, which takes the discard.
    g.userDraw();
    g.pickUp(GolfGame::Pile::Draw);
    g.dropOnDiscard();
    g.clickSlot(3, 0);
    g.nextPlayer();
    ASSERT_EQ(g.curPlayer(), 4);
    const QString top = g.discardVal();
    const QString given = g.hand(4).slot(0).card;
    // In stage 1 the computer can take the top discard; the slot's old card goes to the discard
    // pile.
    EXPECT_EQ(g.autoTakeCard(0, true), given);
    EXPECT_EQ(g.discardVal(), given);
    EXPECT_EQ(g.hand(4).slot(0).card, top);
    EXPECT_TRUE(g.hand(4).slot(0).wasPlayed);
}

TEST(GolfTurns, ComputerDiscardThenTurnUp)
{
    GolfGame g;
    g.gameReinit("0^A\t1^B\t1^C\t1^D", 9, false);
    g.beginHand();
    g.newHand(orderedDeck());
    for (int tick = 0; tick < 18; ++tick)
        g.dealTick();
    g.userDraw();
    g.pickUp(GolfGame::Pile::Draw);
    g.dropOnDiscard();
    g.clickSlot(1, 0);
    g.nextPlayer();
    ASSERT_TRUE(g.autoDrawCard());
    // Discarding the drawn card moves to stage 3, where the computer turns up one card; a second
    // turn-up is refused.
    ASSERT_TRUE(g.autoDiscardTheDraw());
    EXPECT_EQ(g.discardVal(), g.drawVal());
    EXPECT_EQ(g.playStage(), 3);
    ASSERT_TRUE(g.autoTurnUp(2));
    EXPECT_FALSE(g.autoTurnUp(3)) << "one card up per turn";
    EXPECT_EQ(g.hand(2).faceDownCount(), 3);
}

// ---------------------------------------------------------------------------
// Hand end, totals and winners

TEST(GolfScores, HandPointsAddUpPerSeatAndByPartners)
{
    // The same hand is played with and without partners to check how hand points become totals.
    for (bool pairs : {false, true}) {
        Table t(2, pairs);
        t.playHand();
        std::array<int, 4> pts{};
        for (int seat = 1; seat <= 4; ++seat) {
            pts.at(size_t(seat - 1)) = t.game.hand(seat).calcMyPoints();
            EXPECT_EQ(t.game.handPoints(seat), pts.at(size_t(seat - 1)));
        }
        // hndlHandEnd adds the hand's points once, clears the hand points and lets the next hand
        // deal.
        const GolfGame::HandEnd end = t.game.hndlHandEnd();
        ASSERT_TRUE(end.done);
        EXPECT_EQ(end.lastSeat, 4);
        EXPECT_FALSE(end.gameOver);
        EXPECT_TRUE(t.game.canDeal());
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_EQ(t.game.handPoints(seat), 0);
        // Without partners, row r takes seat r + 1. With partners, row 0 adds seats 1 and 3, row 1
        // adds seats 2 and 4, and rows 2 and 3 stay empty.
        if (!pairs) {
            for (int row = 0; row < 4; ++row)
                EXPECT_EQ(t.game.total(row), pts.at(size_t(row)));
        } else {
            EXPECT_EQ(t.game.total(0), pts[0] + pts[2]);
            EXPECT_EQ(t.game.total(1), pts[1] + pts[3]);
            EXPECT_FALSE(t.game.total(2).has_value()) << "unused rows stay as they were";
            EXPECT_FALSE(t.game.total(3).has_value());
        }
        EXPECT_FALSE(t.game.hndlHandEnd().done) << "a hand is added once";
    }
}

TEST(GolfScores, PartnerRowsAddBothSeatsToTheirTotal)
{
    Table t(4, true);
    GolfGame &g = t.game;
    g.setTotalForTest(0, 10);
    // Seat 1 ends with a five, seat 3 with a queen, all else kings: 5 + 10 onto 10.
    for (int turn = 0; turn < 16; ++turn) {
        const int seat = g.curPlayer();
        const int value = seat == 1 ? 5 : seat == 3 ? 12 : 0;
        for (int slot = 0; slot < 4; ++slot)
            g.handForTest(seat).setSlot(slot, slot == 0 ? code(value) : code(0, "shd"[slot - 1]),
                                        g.hand(seat).slot(slot).wasPlayed);
        t.drawDiscardTurnUp();
    }
    g.hndlHandEnd();
    EXPECT_EQ(g.total(0), 25);
    EXPECT_EQ(Golf::formatTotal(*g.total(0)), "025");
}

TEST(GolfScores, TheGameEndsOnItsLastHand)
{
    Table t(2);
    t.playHand();
    EXPECT_FALSE(t.game.hndlHandEnd().gameOver);
    ASSERT_TRUE(t.game.beginHand());
    ASSERT_TRUE(t.game.newHand(orderedDeck()));
    t.deal();
    // The second hand starts at seat 2, so its 16 turns end on seat 1, the lastSeat reported.
    EXPECT_EQ(t.game.curPlayer(), 2);
    t.playHand();
    const GolfGame::HandEnd end = t.game.hndlHandEnd();
    EXPECT_TRUE(end.gameOver);
    EXPECT_EQ(end.lastSeat, 1);
    EXPECT_FALSE(t.game.canDeal());
    EXPECT_EQ(t.game.phase(), GolfGame::Phase::GameOver);
}

// The lowest total wins, compared as numbers, so 999 beats 1012. Ties all win and are listed in
// row order. ribbonRow is the last winning row, and with partners only rows 0 and 1 compete.
TEST(GolfScores, WinnersAreTheLowestTotalsComparedAsNumbers)
{
    struct Case {
        bool pairs;
        std::array<int, 4> totals;
        QList<int> rows;
        int ribbon;
        const char *announcement;
    };
    const std::vector<Case> cases = {
        {false, {30, 12, 40, 50}, {1}, 1, "And the winner is...\nBob"},
        {false, {30, 40, 12, 50}, {2}, 2, "And the winner is...\nCy"},
        {false, {12, 40, 12, 50}, {0, 2}, 2, "And the winners are...\nAnn\nCy"},
        {false, {7, 7, 7, 7}, {0, 1, 2, 3}, 3, "And the winners are...\nAnn\nBob\nCy\nDi"},
        {false, {1012, 999, 1000, 1001}, {1}, 1, "And the winner is...\nBob"},
        {true, {1012, 999, 0, 0}, {1}, 1, "And the winner is...\nBob & Di"},
        {true, {50, 50, 0, 0}, {0, 1}, 1, "And the winners are...\nAnn & Cy\nBob & Di"},
    };
    for (const Case &c : cases) {
        // Totals are set through the test hook, so no hand needs to be played.
        Table t(4, c.pairs);
        for (int row = 0; row < 4; ++row)
            t.game.setTotalForTest(row, c.totals.at(size_t(row)));
        const GolfGame::Winners w = t.game.determineWinner();
        EXPECT_EQ(w.rows, c.rows) << c.announcement;
        EXPECT_EQ(w.ribbonRow, c.ribbon) << c.announcement;
        EXPECT_EQ(w.announcement, QString::fromUtf8(c.announcement));
    }
}

TEST(GolfScores, RowNamesArePlainSeatNamesOrPartnerPairs)
{
    // Names are returned as typed, markup included. With partners a row name joins the two seats
    // with " & ".
    Table single(4, false, orderedDeck(), "0^<b>x\t1^Bob\t1^Cy\t1^Di");
    EXPECT_EQ(single.game.rowName(0), "<b>x");
    EXPECT_EQ(single.game.rowName(3), "Di");
    Table pairs(4, true);
    EXPECT_EQ(pairs.game.rowName(0), "Ann & Cy");
    EXPECT_EQ(pairs.game.rowName(1), "Bob & Di");
    EXPECT_EQ(pairs.game.rowsInPlay(), 2);
}

// A seat whose name is empty or only spaces goes by "Player #n", where n is the seat number; any
// other name is kept with its spaces.
TEST(GolfScores, ASeatWithoutANameGoesByItsDefaultName)
{
    const struct {
        const char *seats;
        std::array<const char *, 4> shown;
    } cases[] = {
        {"0^\t1^Bob\t1^Cy\t1^Di", {"Player #1", "Bob", "Cy", "Di"}},
        {"0^Ann\t1\t1^ \t1^ Di ", {"Ann", "Player #2", "Player #3", " Di "}},
        {"0^Ann\t1^Bob", {"Ann", "Bob", "Player #3", "Player #4"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seats);
        Table single(4, false, orderedDeck(), QString::fromLatin1(c.seats));
        Table pairs(4, true, orderedDeck(), QString::fromLatin1(c.seats));
        const auto shown = [&c](int seat) { return QString::fromLatin1(c.shown.at(size_t(seat - 1))); };
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(single.game.seatName(seat), shown(seat));
            EXPECT_EQ(single.game.rowName(seat - 1), shown(seat));
        }
        EXPECT_EQ(pairs.game.rowName(0), shown(1) + " & " + shown(3));
        EXPECT_EQ(pairs.game.rowName(1), shown(2) + " & " + shown(4));
        // The winners are announced by those names too.
        for (int row = 0; row < 4; ++row)
            single.game.setTotalForTest(row, row == 1 ? 0 : 9);
        EXPECT_EQ(single.game.determineWinner().announcement,
                  QStringLiteral("And the winner is...\n") + shown(2));
    }
    // What the user typed stays as it was.
    Table t(4, false, orderedDeck(), QStringLiteral("0^\t1^ \t1^Cy\t1^Di"));
    EXPECT_EQ(t.game.seat(1).name, QString());
    EXPECT_EQ(t.game.seat(2).name, QStringLiteral(" "));
}
