#pragma once
#include "golf/GolfRules.h"

#include <QString>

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

// Where the step counter goes once a take or a placement has put the turn's card
// face up: the next step ends the turn.
constexpr int kPlacedStep = 4;

// One step of a turn. Steps run 0, 1, 2, 3, 4; after a card was taken the
// counter skips to kPlacedStep, so the next step (5) ends the turn.
AutoStep hndlAutoPlay(const GolfHand &hand, int step, const QString &discard,
                      const QString &drawn);

// Carries out a step's move on the table for the seat on turn, as the golf
// window does when the hand reports it. Returns the card given up for a take
// or a placement, "" otherwise; ok is false when the table refused the move.
struct AutoOutcome {
    bool ok = true;
    QString givenUp;
};
AutoOutcome applyStep(GolfGame &game, const AutoStep &step);

// Plays the current seat's whole turn headless, step by step as the window's
// timer does (after a take the counter jumps to kPlacedStep), and ends it with
// nextPlayer(). Returns the steps asked, in order; empty when no turn is live.
QList<int> playComputerTurn(GolfGame &game);

// Where a card pairs with a card the seat knows (a bottom card, or a face-up top
// card): -1 for none or a king, the slot for exactly one, 4 for two or more.
int autoDoesItMatch(const GolfHand &hand, const QString &card);
// The face-down slot to put an offered card in, or -1 to refuse it.
int autoWhereDoIPlay(const GolfHand &hand, int match, const QString &card);
// The face-down card to turn up when the turn placed none; -1 when all are up.
int autoSelCardToPlay(const GolfHand &hand);
// The face-down bottom card to give up first: the higher one (slot 1 on a tie).
int getHighestAvailable(const GolfHand &hand);

} // namespace GolfStrategy
