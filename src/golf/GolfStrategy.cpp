#include "golf/GolfStrategy.h"

namespace GolfStrategy {

namespace {

bool faceDown(const GolfSlots &hand, int slot)
{
    return !hand[size_t(slot)].wasPlayed;
}

int valueAt(const GolfSlots &hand, int slot)
{
    return getCardValue(hand[size_t(slot)].card);
}

// A bottom card is unpaired when no other card the seat knows has its value.
bool unpaired(const GolfSlots &hand, int slot)
{
    return autoDoesItMatch(hand, hand[size_t(slot)].card) < 2;
}

// The offered card matches no known card, or more than one.
int whereWithoutSingleMatch(const GolfSlots &hand, int v)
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
int whereWithSingleMatch(const GolfSlots &hand, int m)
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

int getCardValue(const QString &code)
{
    // The number that starts the text after the suit letter; none reads as 0.
    int value = 0;
    for (qsizetype i = 1; i < code.size() && code.at(i).isDigit(); ++i) {
        value = value * 10 + code.at(i).digitValue();
        if (value > 1000) // no card has such a rank; keeps junk from overflowing
            break;
    }
    return value == 13 ? 0 : value;
}

int autoDoesItMatch(const GolfSlots &hand, const QString &card)
{
    const int v = getCardValue(card);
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

int getHighestAvailable(const GolfSlots &hand)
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

int autoWhereDoIPlay(const GolfSlots &hand, int match, const QString &card)
{
    if (match >= 0 && match <= 3)
        return whereWithSingleMatch(hand, match);
    return whereWithoutSingleMatch(hand, getCardValue(card));
}

int autoSelCardToPlay(const GolfSlots &hand)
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

AutoStep hndlAutoPlay(const GolfSlots &hand, int step, const QString &discard,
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

QString applyAutoStep(GolfSlots &hand, const AutoStep &step, const QString &discard,
                      const QString &drawn)
{
    if (step.slot < 0 || step.slot > 3)
        return QString();
    GolfSlot &slot = hand[size_t(step.slot)];
    switch (step.action) {
    case AutoAction::TakeDiscard:
    case AutoAction::PlaceDraw: {
        const QString old = slot.card;
        slot.card = step.action == AutoAction::TakeDiscard ? discard : drawn;
        slot.wasPlayed = true;
        return old;
    }
    case AutoAction::TurnUp:
        slot.wasPlayed = true;
        return QString();
    default:
        return QString();
    }
}

} // namespace GolfStrategy
