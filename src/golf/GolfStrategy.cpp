#include "golf/GolfStrategy.h"

namespace GolfStrategy {

namespace {

bool faceDown(const GolfHand &hand, int slot)
{
    return hand.isFaceDown(slot);
}

int valueAt(const GolfHand &hand, int slot)
{
    return Golf::getCardValue(hand.slot(slot).card);
}

// A bottom card is unpaired when no other card the seat knows has its value.
bool unpaired(const GolfHand &hand, int slot)
{
    return autoDoesItMatch(hand, hand.slot(slot).card) < 2;
}

// The offered card matches no known card, or more than one.
int whereWithoutSingleMatch(const GolfHand &hand, int v)
{
    if (v > 5)
        return -1;
    const int h = getHighestAvailable(hand);
    if (h == -1) {
        // Bottom row all up: only a low card goes into the top row.
        if (v >= 4)
            return -1;
        if (faceDown(hand, 2))
            return 2;
        if (faceDown(hand, 3))
            return 3;
        return -1;
    }
    if (unpaired(hand, h))
        return v < valueAt(hand, h) ? h : -1;
    const int o = h == 0 ? 1 : 0;
    if (faceDown(hand, o) && unpaired(hand, o) && v < valueAt(hand, o))
        return o;
    return -1;
}

// The offered card pairs with the known card at m: put it beside that card.
int whereWithSingleMatch(const GolfHand &hand, int m)
{
    for (int s = 0; s < 4; ++s) {
        if (s == m || !faceDown(hand, s))
            continue;
        if (s >= 2 || valueAt(hand, s) > 3)
            return s;
    }
    // Only bottom cards worth 3 or less are left to give up.
    for (int s = 0; s < 4; ++s) {
        if (s != m && faceDown(hand, s))
            return s;
    }
    return -1;
}

} // namespace

int autoDoesItMatch(const GolfHand &hand, const QString &card)
{
    const int v = Golf::getCardValue(card);
    if (v == 0)
        return -1;
    int count = 0;
    int where = -1;
    for (int s = 0; s < 4; ++s) {
        // The top row is known only once it is face up.
        if (s >= 2 && faceDown(hand, s))
            continue;
        if (valueAt(hand, s) == v) {
            ++count;
            where = s;
        }
    }
    if (count == 0)
        return -1;
    return count == 1 ? where : 4;
}

int getHighestAvailable(const GolfHand &hand)
{
    const bool down0 = faceDown(hand, 0);
    const bool down1 = faceDown(hand, 1);
    if (down0 && down1)
        return valueAt(hand, 1) < valueAt(hand, 0) ? 0 : 1;
    if (down0)
        return 0;
    if (down1)
        return 1;
    return -1;
}

int autoWhereDoIPlay(const GolfHand &hand, int match, const QString &card)
{
    if (match >= 0 && match <= 3)
        return whereWithSingleMatch(hand, match);
    return whereWithoutSingleMatch(hand, Golf::getCardValue(card));
}

int autoSelCardToPlay(const GolfHand &hand)
{
    for (int s = 0; s < 2; ++s) {
        if (faceDown(hand, s) && valueAt(hand, s) < 4)
            return s;
    }
    for (int s = 2; s < 4; ++s) {
        if (faceDown(hand, s))
            return s;
    }
    return getHighestAvailable(hand);
}

AutoStep hndlAutoPlay(const GolfHand &hand, int step, const QString &discard,
                      const QString &drawn)
{
    switch (step) {
    case 0: {
        const int s = autoWhereDoIPlay(hand, autoDoesItMatch(hand, discard), discard);
        if (s < 0)
            return {};
        return {AutoAction::TakeDiscard, s};
    }
    case 1:
        return {AutoAction::DrawCard, -1};
    case 2: {
        const int s = autoWhereDoIPlay(hand, autoDoesItMatch(hand, drawn), drawn);
        if (s < 0)
            return {AutoAction::DiscardDraw, -1};
        return {AutoAction::PlaceDraw, s};
    }
    case 3: {
        // With every card already up (the user turned one up for this seat)
        // there is nothing to do; the next step ends the turn.
        const int s = autoSelCardToPlay(hand);
        if (s < 0)
            return {};
        return {AutoAction::TurnUp, s};
    }
    default:
        if (step < 0)
            return {};
        return {AutoAction::EndTurn, -1};
    }
}

AutoOutcome applyStep(GolfGame &game, const AutoStep &step)
{
    AutoOutcome out;
    switch (step.action) {
    case AutoAction::TakeDiscard:
    case AutoAction::PlaceDraw:
        out.givenUp = game.autoTakeCard(step.slot, step.action == AutoAction::TakeDiscard);
        out.ok = !out.givenUp.isEmpty();
        break;
    case AutoAction::DrawCard:
        out.ok = game.autoDrawCard();
        break;
    case AutoAction::DiscardDraw:
        out.ok = game.autoDiscardTheDraw();
        break;
    case AutoAction::TurnUp:
        out.ok = game.autoTurnUp(step.slot);
        break;
    case AutoAction::Nothing:
    case AutoAction::EndTurn:
        break;
    }
    return out;
}

QList<int> playComputerTurn(GolfGame &game)
{
    QList<int> steps;
    if (!game.isLiveTurn())
        return steps;
    const int seat = game.curPlayer();
    // Five steps at most; the bound only guards against a refused move.
    for (int stage = 0; stage <= 5; ++stage) {
        steps << stage;
        const AutoStep step = hndlAutoPlay(game.hand(seat), stage, game.discardVal(),
                                           game.drawVal());
        if (step.action == AutoAction::EndTurn)
            break;
        const AutoOutcome out = applyStep(game, step);
        if (out.ok && (step.action == AutoAction::TakeDiscard
                       || step.action == AutoAction::PlaceDraw))
            stage = kPlacedStep;
    }
    game.nextPlayer();
    return steps;
}

} // namespace GolfStrategy
