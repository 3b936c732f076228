/*
 * Tests the computer golf player's choices one four-card hand at a time. Small helpers turn a text
 * such as "9d, 2d, ?, ?" into a GolfHand and a value into a card code, so each table row gives a
 * hand, an offered card and the expected answers. The parameterised rows check the match and slot
 * functions against what hndlAutoPlay does at the steps where a card is offered, and check the
 * step-three turn-up choice. playTurn drives hndlAutoPlay step by step as a turn is played, so the
 * later tests can check that every path turns exactly one card up and leaves the expected discard.
 */
#include "golf/GolfStrategy.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

using GolfStrategy::AutoAction;
using GolfStrategy::AutoStep;

namespace {

// A card code of the given value (king 0) in the given suit.
QString code(int value, char suit = 'c')
{
    // Suit letter, then the value as two digits with king written as 13: code(0) is "c13" and
    // code(5, 'h') is "h05".
    return QStringLiteral("%1%2").arg(QChar(suit)).arg(value == 0 ? 13 : value, 2, 10,
                                                        QChar('0'));
}

// Reads the picture letters of the row strings; any other token is taken as a number, so "10"
// gives 10.
int valueOf(const QString &token)
{
    if (token == "K")
        return 0;
    if (token == "A")
        return 1;
    if (token == "J")
        return 11;
    if (token == "Q")
        return 12;
    return token.toInt();
}

// "9d, 2d, ?, ?": a value then d (face down) or u (face up); "?" is a face-down
// top card whose value must not matter. It is given the offered card's value,
// so reading it would change the answer.
GolfHand hand(const QString &text, int offered = 7)
{
    // A known card drops its last letter before valueOf, so "10d" in slot 0 becomes "c10" face
    // down; the third setSlot argument is true only for a trailing u.
    GolfHand cards;
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i < 4; ++i) {
        const QString p = parts.at(i).trimmed();
        if (p == "?")
            cards.setSlot(i, code(offered, 'h'), false);
        else
            cards.setSlot(i, code(valueOf(p.chopped(1)), "csds"[i]), p.endsWith('u'));
    }
    return cards;
}

// The hands built here have four slots, so the face-up count is what remains after the face-down
// ones.
int faceUpCount(const GolfHand &cards)
{
    return 4 - cards.faceDownCount();
}

// One row: match is the expected autoDoesItMatch result, slot the expected autoWhereDoIPlay
// result.
struct Placement {
    const char *hand;
    const char *offered;
    int match;
    int slot; // -1: refused
};

// gtest prints each row with this, so a failing row names its hand and offered card.
std::ostream &operator<<(std::ostream &os, const Placement &p)
{
    return os << "[" << p.hand << "] offered " << p.offered;
}

class PlacementRow : public ::testing::TestWithParam<Placement>
{
};

} // namespace

TEST_P(PlacementRow, GivesTheMatchAndTheSlot)
{
    const Placement &p = GetParam();
    const int v = valueOf(QString::fromLatin1(p.offered));
    // Every "?" card gets the offered value (as a heart, the offered card being a diamond), so a
    // choice that read a hidden card would come out different.
    const GolfHand cards = hand(QString::fromLatin1(p.hand), v);
    const QString card = code(v, 'd');
    EXPECT_EQ(GolfStrategy::autoDoesItMatch(cards, card), p.match);
    EXPECT_EQ(GolfStrategy::autoWhereDoIPlay(cards, p.match, card), p.slot);
    if (p.slot >= 0) {
        EXPECT_TRUE(cards.isFaceDown(p.slot)) << "a face-up card is never replaced";
    }

    // The same answer as the discard at step 0 and as the drawn card at step 2.
    const AutoStep take = GolfStrategy::hndlAutoPlay(cards, 0, card, QString());
    const AutoStep place = GolfStrategy::hndlAutoPlay(cards, 2, QStringLiteral("s05"), card);
    // A refused card leaves step 0 with nothing to do, so the turn goes on to draw, and at step 2
    // sends the drawn card to the discard.
    if (p.slot < 0) {
        EXPECT_EQ(take.action, AutoAction::Nothing);
        EXPECT_EQ(place.action, AutoAction::DiscardDraw);
    } else {
        EXPECT_EQ(take.action, AutoAction::TakeDiscard);
        EXPECT_EQ(take.slot, p.slot);
        EXPECT_EQ(place.action, AutoAction::PlaceDraw);
        EXPECT_EQ(place.slot, p.slot);
    }
}

// Rows read hand, offered value, expected match, expected slot: for "9d, 2d, ?, ?" offered "9" the
// match is 0 and the card goes to slot 2.
INSTANTIATE_TEST_SUITE_P(
    GolfStrategy, PlacementRow,
    ::testing::Values(Placement{"9d, 2d, ?, ?", "9", 0, 2},
                      Placement{"9d, 2d, ?, ?", "2", 1, 0},
                      Placement{"9d, 2d, ?, ?", "4", -1, 0},
                      Placement{"9d, 2d, ?, ?", "K", -1, 0},
                      Placement{"9d, 2d, ?, ?", "6", -1, -1},
                      Placement{"9d, 2d, ?, ?", "J", -1, -1},
                      Placement{"3d, 2d, ?, ?", "4", -1, -1},
                      Placement{"6d, 4d, ?, ?", "5", -1, 0},
                      Placement{"4d, 6d, ?, ?", "5", -1, 1},
                      Placement{"8d, 8d, ?, ?", "2", -1, -1},
                      Placement{"7d, Qd, ?, ?", "K", -1, 1},
                      Placement{"9d, 6d, 9u, ?", "2", -1, 1},
                      Placement{"10d, Ad, 5u, ?", "5", 2, 0},
                      Placement{"7d, 2d, 4u, 10u", "7", 0, 1},
                      Placement{"5d, 5d, ?, ?", "5", 4, -1},
                      Placement{"Au, 9d, 9u, ?", "9", 4, -1},
                      Placement{"5u, 7u, ?, 4u", "3", -1, 2},
                      Placement{"5u, 7u, ?, 4u", "4", 3, 2},
                      Placement{"5u, 7u, ?, 4u", "6", -1, -1},
                      Placement{"Kd, 2d, 4u, 10u", "2", 1, 0},
                      Placement{"Kd, 2d, 4u, 10u", "4", 2, 0},
                      Placement{"Kd, 9d, 4u, 10u", "3", -1, 1},
                      Placement{"Kd, Kd, 4u, ?", "K", -1, -1}));

namespace {

// The slot expected at step three, reached after a drawn card was discarded and one card must come
// up.
struct TurnUp {
    const char *hand;
    int slot;
};

std::ostream &operator<<(std::ostream &os, const TurnUp &t)
{
    return os << "[" << t.hand << "]";
}

class TurnUpRow : public ::testing::TestWithParam<TurnUp>
{
};

} // namespace

TEST_P(TurnUpRow, TurnsUpTheExpectedSlotAtStepThree)
{
    const TurnUp &t = GetParam();
    // Offered value 1 makes every "?" an ace.
    const GolfHand cards = hand(QString::fromLatin1(t.hand), 1);
    EXPECT_EQ(GolfStrategy::autoSelCardToPlay(cards), t.slot);
    // Step 3 must pick the same slot as autoSelCardToPlay, whatever discard and draw are passed.
    const AutoStep step = GolfStrategy::hndlAutoPlay(cards, 3, QStringLiteral("c05"),
                                                     QStringLiteral("d05"));
    EXPECT_EQ(step.action, AutoAction::TurnUp);
    EXPECT_EQ(step.slot, t.slot);
}

INSTANTIATE_TEST_SUITE_P(GolfStrategy, TurnUpRow,
                         ::testing::Values(TurnUp{"9d, 3d, ?, ?", 1},
                                           TurnUp{"2u, 9d, ?, 8u", 2},
                                           TurnUp{"9d, 7d, 6u, 8u", 0},
                                           TurnUp{"7d, 7d, 6u, 8u", 1}));

// The rows expect face-up cards in the first two slots to be skipped, 5 and 5 to give slot 1, a
// king to count below a 2, and -1 when both are face up.
TEST(GolfStrategy, HighestAvailableBottomCard)
{
    const struct {
        const char *hand;
        int slot;
    } cases[] = {
        {"9d, 2d, ?, ?", 0}, {"2d, 9d, ?, ?", 1}, {"5d, 5d, ?, ?", 1},
        {"Kd, 2d, ?, ?", 1}, {"5d, 9u, ?, ?", 0}, {"9u, 2d, ?, ?", 1},
        {"9u, 2u, ?, ?", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(GolfStrategy::getHighestAvailable(hand(QString::fromLatin1(c.hand))), c.slot);
    }
}

TEST(GolfStrategy, StepTableOutsideTheCardChoices)
{
    const GolfHand cards = hand("9d, 2d, ?, ?");
    // Negative steps, down to INT_MIN, must give Nothing with slot -1.
    for (int step : {-1, -2, -100, INT_MIN}) {
        SCOPED_TRACE(step);
        const AutoStep s = GolfStrategy::hndlAutoPlay(cards, step, "c02", "c03");
        EXPECT_EQ(s.action, AutoAction::Nothing);
        EXPECT_EQ(s.slot, -1);
    }
    // Step 1 draws even though nothing has been drawn yet.
    EXPECT_EQ(GolfStrategy::hndlAutoPlay(cards, 1, "c02", "").action, AutoAction::DrawCard);
    // Every step from 4 up, INT_MAX included, ends the turn.
    for (int step : {4, 5, 6, INT_MAX}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(GolfStrategy::hndlAutoPlay(cards, step, "c02", "c03").action,
                  AutoAction::EndTurn);
    }
}

TEST(GolfStrategy, StepThreeWithEveryCardFaceUpDoesNothing)
{
    // With no face-down card left, step 3 has nothing to turn up.
    const GolfHand cards = hand("5u, 7u, 2u, 4u");
    const AutoStep s = GolfStrategy::hndlAutoPlay(cards, 3, "c02", "c03");
    EXPECT_EQ(s.action, AutoAction::Nothing);
    EXPECT_EQ(s.slot, -1);
    // The turn still ends at the next step.
    EXPECT_EQ(GolfStrategy::hndlAutoPlay(cards, 4, "c02", "c03").action, AutoAction::EndTurn);
}

namespace {

// Plays one computer turn the way the golf window drives it: steps from 0, a
// taken card skips the counter to 4, a draw takes the next deck card, a refused
// draw becomes the discard. Returns the steps that were asked.
QList<int> playTurn(GolfHand &cards, QString &discard, const QStringList &deck, int &deckPos,
                    QList<AutoAction> *actions = nullptr)
{
    // After a placement stage is set to 4 and the loop's increment makes the next asked step 5, so
    // a taken discard gives steps 0 and 5; the cap of 10 ends a turn that never reaches EndTurn.
    QList<int> steps;
    QString drawn;
    for (int stage = 0; stage < 10; ++stage) {
        steps << stage;
        const AutoStep s = GolfStrategy::hndlAutoPlay(cards, stage, discard, drawn);
        if (actions)
            *actions << s.action;
        switch (s.action) {
        case AutoAction::TakeDiscard:
            // place returns the card it replaced, which becomes the new top discard.
            discard = cards.place(s.slot, discard);
            stage = 4;
            break;
        case AutoAction::PlaceDraw:
            discard = cards.place(s.slot, drawn);
            stage = 4;
            break;
        case AutoAction::DrawCard:
            // deckPos moves past the card, so the next draw takes the following one; the deck must
            // still hold a card.
            drawn = deck.at(deckPos++);
            break;
        case AutoAction::DiscardDraw:
            // The refused draw becomes the discard, and the turn goes on to step 3 to turn a card
            // up.
            discard = drawn;
            break;
        case AutoAction::TurnUp:
            cards.turnUp(s.slot);
            break;
        case AutoAction::EndTurn:
            return steps;
        case AutoAction::Nothing:
            break;
        }
    }
    return steps;
}

} // namespace

TEST(GolfStrategy, EachTurnPathTurnsExactlyOneCardUp)
{
    const struct {
        const char *what;
        const char *hand;
        const char *discard;
        const char *drawn;
        QList<int> steps;
        QList<AutoAction> actions;
        int changedSlot;
        const char *leaves; // the top discard after the turn
    } cases[] = {
        {"discard taken", "9d, 2d, ?, ?", "c02", "h03", {0, 5},
         {AutoAction::TakeDiscard, AutoAction::EndTurn}, 0, "c09"},
        {"draw placed", "9d, 2d, ?, ?", "c12", "h04", {0, 1, 2, 5},
         {AutoAction::Nothing, AutoAction::DrawCard, AutoAction::PlaceDraw, AutoAction::EndTurn},
         0, "c09"},
        {"draw discarded", "9d, 3d, ?, ?", "c12", "h11", {0, 1, 2, 3, 4},
         {AutoAction::Nothing, AutoAction::DrawCard, AutoAction::DiscardDraw, AutoAction::TurnUp,
          AutoAction::EndTurn},
         1, "h11"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // With "?" cards as aces, "draw discarded" traces as: the queen discard is refused, h11 is
        // drawn and refused, slot 1 (the 3) comes up and h11 is left on top.
        GolfHand cards = hand(QString::fromLatin1(c.hand), 1);
        const GolfHand before = cards;
        QString discard = QString::fromLatin1(c.discard);
        int pos = 0;
        QList<AutoAction> actions;
        // The deck is only the one drawn card, read at position 0.
        EXPECT_EQ(playTurn(cards, discard, {QString::fromLatin1(c.drawn)}, pos, &actions), c.steps);
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(faceUpCount(cards), faceUpCount(before) + 1);
        EXPECT_FALSE(cards.isFaceDown(c.changedSlot));
        EXPECT_EQ(discard, QString::fromLatin1(c.leaves));
    }
}

TEST(GolfStrategy, EveryTurnOfAHandTurnsUpOneCardWhateverTheCards)
{
    // Random deals, played for four turns each: the seat's cards come up one per turn.
    QRandomGenerator rng(20261214);
    for (int deal = 0; deal < 2000; ++deal) {
        QStringList deck;
        // Codes use rank % 13, so rank 13 becomes value 0, which code() writes as 13, giving 52
        // distinct cards.
        for (char suit : {'c', 's', 'h', 'd'})
            for (int rank = 1; rank <= 13; ++rank)
                deck << code(rank % 13, suit);
        // Fisher–Yates shuffle: each position swaps with a random one at or below it.
        for (qsizetype i = deck.size() - 1; i > 0; --i)
            deck.swapItemsAt(i, rng.bounded(int(i + 1)));
        GolfHand cards;
        cards.reinit(2, false);
        // The first four cards are dealt, the fifth starts the discard and draws begin at the
        // sixth; four turns draw at most four more.
        for (int i = 0; i < 4; ++i)
            cards.acceptDeal(deck.at(i));
        QString discard = deck.at(4);
        int pos = 5;
        for (int turn = 1; turn <= 4; ++turn) {
            const QList<int> steps = playTurn(cards, discard, deck, pos);
            // After turn t exactly t cards must be face up; the message names the deal and turn,
            // and the ASSERT stops at the first failure.
            ASSERT_EQ(faceUpCount(cards), turn) << "deal " << deal << " turn " << turn;
            ASSERT_TRUE(steps == QList<int>({0, 5}) || steps == QList<int>({0, 1, 2, 5})
                        || steps == QList<int>({0, 1, 2, 3, 4}));
        }
    }
}
