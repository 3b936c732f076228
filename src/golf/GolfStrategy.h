#pragma once
#include <QString>
#include <array>

// One card place of a golf hand, as the computer player sees it.
struct GolfSlot {
    QString card;           // card code; "" for an empty place
    bool wasPlayed = false; // face up for good
};
// Slots 0 and 1 are the bottom row (the owner may look at them), 2 and 3 the top row.
using GolfSlots = std::array<GolfSlot, 4>;

// The computer player of a golf seat. It keeps no memory: every decision is
// made afresh from the four slots and the card offered. It reads the bottom
// row face up or down, but a face-down top card never.
namespace GolfStrategy {

// What a computer seat does at one step of its turn.
enum class AutoAction {
    Nothing,     // a negative step, a refused discard, or no card left to turn up
    TakeDiscard, // step 0: the top discard goes face up into `slot`
    DrawCard,    // step 1: ask for the next card of the deck
    PlaceDraw,   // step 2: the drawn card goes face up into `slot`
    DiscardDraw, // step 2: the drawn card is refused and goes to the discard pile
    TurnUp,      // step 3: `slot` turns face up
    EndTurn,     // step 4 and later
};

struct AutoStep {
    AutoAction action = AutoAction::Nothing;
    int slot = -1; // the slot for TakeDiscard, PlaceDraw and TurnUp; -1 otherwise
};

// One step of a turn. Steps run 0, 1, 2, 3, 4; after a card was taken the
// window skips to 5, which ends the turn.
AutoStep hndlAutoPlay(const GolfSlots &hand, int step, const QString &discard,
                      const QString &drawn);

// Applies a step's card move to the slots. Returns the card that leaves the
// hand (TakeDiscard, PlaceDraw), else "".
QString applyAutoStep(GolfSlots &hand, const AutoStep &step, const QString &discard,
                      const QString &drawn);

// Rank of a card code with the king as 0: ace 1 ... queen 12; "" and junk give 0.
int getCardValue(const QString &code);

// Where a card pairs with a card the seat knows (a bottom card, or a face-up top
// card): -1 for none or a king, the slot for exactly one, 4 for two or more.
int autoDoesItMatch(const GolfSlots &hand, const QString &card);
// The face-down slot to put an offered card in, or -1 to refuse it.
int autoWhereDoIPlay(const GolfSlots &hand, int match, const QString &card);
// The face-down card to turn up when the turn placed none; -1 when all are up.
int autoSelCardToPlay(const GolfSlots &hand);
// The face-down bottom card to give up first: the higher one (slot 1 on a tie).
int getHighestAvailable(const GolfSlots &hand);

} // namespace GolfStrategy
