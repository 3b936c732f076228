#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

// The golf card game without widgets: one seat's four card slots, the seat list,
// and the table (deal, turns, piles, hand end, totals and winners). The window and
// its hands draw this state and pass the user's input to it; the automatic play of
// computer seats and a headless simulation drive the same operations.
//
// Seats are numbered 1 to 4 (1 bottom, the user's; 2 left; 3 top; 4 right).
// Slots are numbered 0 to 3: 0 and 1 the bottom row (the cards an owner may peek
// at), 2 and 3 the top row.

namespace Golf {

constexpr int kSeats = 4;
constexpr int kSlots = 4;
constexpr int kTurnsPerHand = 16;
// Deck positions 0 to 15 are the hands, 16 the first discard, 17 on the draws.
constexpr int kFirstDiscardPos = 16;
constexpr int kFirstDrawPos = 17;

// The rank of a card code, ace 1 to queen 12, the king 0; "" and any text that
// does not start with a number after its first character give 0.
int getCardValue(const QString &code);
// The points of a value: the value kept to 0..10 (jacks and queens count 10).
int pointsOfValue(int value);
// True for the 52 codes "c01".."d13".
bool isCardCode(const QString &code);
// The first seat of a hand: hands 1, 5, 9... seat 1; 2, 6, 10... seat 2; and so on.
int firstSeatOfHand(int handNumber);
// A running total as the score board shows it: at least three digits ("007", "1012").
QString formatTotal(int total);

} // namespace Golf

// One card slot of a seat.
struct GolfSlot
{
    QString card;           // the card code; "" for an empty slot
    bool wasPlayed = false; // face up for good: it scores, no move may change it
    bool isShown = false;   // the human owner is peeking at this face-down card
};

// One seat's hand of four slots. Dealt cards lie face down in slots 0, 1, 2, 3.
class GolfHand
{
public:
    // Empties every slot (both flags off) and sets the seat and whether a person plays it.
    void reinit(quint8 seat, bool human);
    // Puts the card face down into the next slot; false (nothing changes) once four lie there.
    bool acceptDeal(const QString &code);
    // Ends the owner's peeks at slots 0 and 1; returns the slots whose peek ended.
    QList<int> playerReinit();
    // The golf score of the face-up cards (face-down and peeked cards count 0): two
    // equal values cancel; of three equal values one still counts; of four, two do.
    int calcMyPoints() const;

    const GolfSlot &slot(int i) const { return slots_.at(size_t(i)); }
    bool isFaceDown(int i) const { return !slots_.at(size_t(i)).wasPlayed; }
    int faceDownCount() const;
    int whichCard() const { return whichCard_; }
    bool humanPlayer() const { return humanPlayer_; }
    quint8 myIndex() const { return myIndex_; }

    // Moves of the table (GolfGame checks whose turn and which stage first).
    // Puts a card face up into a slot and returns the card that left it.
    QString place(int i, const QString &code);
    void turnUp(int i) { slots_.at(size_t(i)).wasPlayed = true; }
    void setShown(int i, bool shown) { slots_.at(size_t(i)).isShown = shown; }

    // Tests and simulations: lays out a hand as it stands.
    void setSlot(int i, const QString &code, bool wasPlayed, bool isShown = false);

private:
    std::array<GolfSlot, Golf::kSlots> slots_{};
    int whichCard_ = 0;
    bool humanPlayer_ = false;
    quint8 myIndex_ = 0;
};

// One seat of the seat list.
struct GolfSeat
{
    bool human = false;
    QString name;
};

// The golf seat list: four entries "kind^name" joined by tabs, kind "0" a person,
// anything else the computer. The name is the text between the entry's first and
// second "^".
namespace GolfSeatList {
// Always four seats: entries after the fourth are ignored, a missing entry reads as
// a computer seat with an empty name (as "1^").
std::array<GolfSeat, Golf::kSeats> parse(const QString &list);
// Four "kind^name" entries joined by tabs. A tab or "^" in a name would change the
// list's shape, so each becomes a blank.
QString join(const std::array<GolfSeat, Golf::kSeats> &seats);
// The seat list's kind test for one index (0 to 3); false for any other index.
bool isHuman(const QString &list, int index);
} // namespace GolfSeatList

// The table: a game of a number of hands, each hand a deal and sixteen turns.
//
// Turns and steps: after the deal the first seat's turn is at stage 1. A seat either
// takes the top discard onto one of its face-down cards, or draws (stage 2) and then
// puts the drawn card onto a face-down card or discards it (stage 3) and turns one
// face-down card up. A move that places or turns up a card finishes the turn; the
// caller then calls nextPlayer(), which writes the seat's points and passes the turn
// on (4 to 1) at stage 1, or ends the hand after the 16th turn.
//
// The input gate: user moves are taken only during a live turn (a game started, the
// deal over, the 16th turn not yet ended, the turn's card not yet placed or turned up)
// of a seat played at this computer; anything else changes nothing. One exception:
// in stage 3 a click on a face-down card of the seat on turn turns it up, whoever
// plays that seat.
class GolfGame
{
public:
    enum class Phase {
        NoGame,         // no game started, or "New Game" pressed: waiting for gameReinit
        SetupDismissed, // the setup window closed without a game: waiting for "New Game"
        BetweenHands,   // a hand may be dealt
        Shuffling,      // beginHand() taken, waiting for the shuffled deck
        Dealing,        // dealTick() deals the cards one at a time
        Playing,        // the sixteen turns
        HandOver,       // the 16th turn has ended; the hand waits to be added to the totals
        GameOver,       // the last hand was added; winners known
    };
    enum class Pile { None, Draw, Discard };

    // A press on a pile, and what the window does about it.
    enum class Press {
        Nothing, // no sound, nothing to carry
        Refused, // the refusal sound
        Carry,   // the pile's card may be carried once the pointer moves far enough
    };

    // A click or a drop on a slot.
    enum class SlotMove {
        Refused,    // the refusal sound; nothing changed
        Silent,     // a peek flag changed on a card already face up: nothing to show
        PeekShown,
        PeekHidden,
        TurnedUp,   // the turn's card is up: the turn is finished
        Exchanged,  // the carried card lies face up in the slot, the old card is the discard
        Failed,     // the slot holds no card to give up: nothing changed ("Error in getting correct card")
    };

    enum class Drop {
        Refused, // nothing carried, or no live turn: nothing changed
        Failed,  // the carried code is no card: nothing changed ("Unable to perform that action")
        Taken,   // the carried card is the discard; stage 3
    };

    // One deal tick's effect.
    struct DealStep
    {
        enum Kind { None, Card, FirstDiscard, DealEnd } kind = None;
        int seat = 0;   // Card: the seat given the card
        int slot = 0;   // Card: the slot it went into
        QString code;   // Card, FirstDiscard: the card
    };

    struct TurnEnd
    {
        bool done = false;       // false: no hand in play, nothing changed
        int seat = 0;            // the seat that played
        int points = 0;          // its hand points now
        QList<int> peeksEnded;   // its slots whose peek ended
        bool handOver = false;   // the 16th turn: the hand waits for its scores
    };

    struct HandEnd
    {
        bool done = false;     // false: no finished hand was waiting
        int lastSeat = 0;      // the seat that played the last turn
        bool gameOver = false; // the game's last hand (or past it)
    };

    struct Winners
    {
        QList<int> rows;      // score-board rows with the lowest total, top first
        int ribbonRow = -1;   // the last of them
        QString announcement; // "And the winner is..." or "...winners are...", one name a line
    };

    GolfGame();

    // Starts a game: hands counted from 0, the seats and the scoring taken. Any hand
    // in progress is dropped.
    void gameReinit(const QString &seatList, qint32 handsInGame, bool pairs);
    // "New Game" after the last hand (or while no game is set up): hands emptied,
    // totals cleared (shown empty); waits for gameReinit. False during a game.
    bool newGame();
    // The setup window closed without starting a game; false unless waiting for one.
    bool setupDismissed();

    // A hand may be started (a game is on and the previous hand was scored).
    bool canDeal() const { return phase_ == Phase::BetweenHands; }
    // Claims the next hand before its deck is shuffled; false when no hand may start.
    bool beginHand();
    // Starts the hand on a shuffled deck: counts it, picks its first seat, empties the
    // hands and the discard pile. Needs beginHand() first (or canDeal()) and a deck of
    // at least 17 cards; false otherwise.
    bool newHand(const QStringList &deck);
    // One tick of the deal: cards 0 to 15 to seats 1, 2, 3, 4, 1..., card 16 to the
    // discard pile, then the deal ends with stage 1 for the first seat.
    DealStep dealTick();

    // The input gate (see above).
    bool acceptsInput() const;
    // A live turn, whoever plays it.
    bool isLiveTurn() const;

    // User moves on the piles.
    Press pressDrawPile() const;
    Press pressDiscardPile() const;
    // The release on the draw pile: draws in stage 1.
    bool userDraw();
    // Picks up a pile's card for carrying; false when the pile has nothing to give now.
    bool pickUp(Pile pile);
    // The carried card was let go: on the discard pile, or (endCarry) anywhere else.
    Drop dropOnDiscard();
    void endCarry() { carrying_ = Pile::None; }
    Pile carrying() const { return carrying_; }

    // User moves on a hand.
    SlotMove clickSlot(int seat, int slot);
    // The card carried from a pile let go on a slot: the exchange, for a seat played at
    // this computer, on its own hand, with a card carried.
    SlotMove dropOnSlot(int seat, int slot);

    // The one exchange every placed card makes, the user's and the computer's: the card
    // the pile offers now (the top discard in stage 1, the drawn card in stage 2) goes face
    // up into a face-down slot of the seat on turn, and the slot's card becomes the top
    // discard; the turn's card is placed. Exchanged; Refused, or Failed when the slot or
    // the pile holds no card: nothing changed.
    SlotMove exchange(Pile from, int slot);

    // Moves of a computer seat (also taken from a simulation). Each needs a live turn
    // of the current seat and the right stage; false or "" when refused.
    bool autoDrawCard();
    // The exchange of the top discard (stage 1) or the drawn card (stage 2) with a
    // face-down slot; returns the card given up, which becomes the discard.
    QString autoTakeCard(int slot, bool fromDiscard);
    // The drawn card becomes the discard; stage 3.
    bool autoDiscardTheDraw();
    // Turns a face-down card up in stage 3.
    bool autoTurnUp(int slot);

    // Ends the current seat's turn (its hand raised turnComplete).
    TurnEnd nextPlayer();
    // "Update Scores": the hand's points into the totals.
    HandEnd hndlHandEnd();
    Winners determineWinner() const;

    // State, as the window shows it.
    Phase phase() const { return phase_; }
    quint8 curPlayer() const { return curPlayer_; }
    quint8 playStage() const { return playStage_; }
    quint8 playCounter() const { return playCounter_; }
    int roundCounter() const { return roundCounter_; }
    int roundTotal() const { return roundTotal_; }
    int curCardPos() const { return curCardPos_; }
    QString discardVal() const { return discardVal_; }
    QString drawVal() const { return drawVal_; }
    QString dragSource() const { return dragSource_; }
    // True while the drawn card lies on the draw pile (else it shows the card back).
    bool hasDrawnCard() const { return hasDrawnCard_; }
    bool turnDone() const { return turnDone_; }
    bool usePairs() const { return pairs_; }
    const QStringList &deck() const { return deck_; }

    // Seats 1 to 4; a seat outside that range reads as an empty seat.
    const GolfHand &hand(int seat) const;
    const GolfSeat &seat(int seat) const;
    // The name a seat goes by on the table, the score board and the log: the stored
    // name, or "Player #n" when it was left blank, so no label or sentence is empty.
    QString seatName(int seat) const;
    // Whether the seat is played at this computer (prompt, turn text, peeks): seat 1
    // always, seats 2 to 4 as the seat list says.
    bool isSeatHuman(int seat) const;
    bool isCurHuman() const { return isSeatHuman(curPlayer_); }

    // The hand points of a seat, shown once written (after the seat's first turn).
    std::optional<int> handPoints(int seat) const;
    // Score-board rows 0 to 3: per seat, or rows 0 (seats 1 and 3) and 1 (2 and 4)
    // with partners; a total is empty until the game's first "Update Scores".
    int rowsInPlay() const { return pairs_ ? 2 : 4; }
    std::optional<int> total(int row) const;
    QString rowName(int row) const;

    // Tests and simulations: lays out a seat's hand, the top discard or the stage.
    GolfHand &handForTest(int seat);
    void setDiscardForTest(const QString &code) { discardVal_ = code; }
    void setTotalForTest(int row, int total);

private:
    bool validSeat(int seat) const { return seat >= 1 && seat <= Golf::kSeats; }
    // Draws the deck's next card (stage 2); false, nothing changed, at the deck's end.
    bool takeNextDraw();

    Phase phase_ = Phase::NoGame;
    bool pairs_ = false;
    std::array<GolfSeat, Golf::kSeats> seats_{};
    std::array<GolfHand, Golf::kSeats> hands_{};
    std::array<std::optional<int>, Golf::kSeats> handPoints_{};
    std::array<std::optional<int>, Golf::kSeats> totals_{};

    QStringList deck_;
    int curCardPos_ = 0;
    QString discardVal_;
    QString drawVal_;
    QString dragSource_;
    bool hasDrawnCard_ = false;
    Pile carrying_ = Pile::None;
    bool turnDone_ = false;
    quint8 curPlayer_ = 0;
    quint8 playStage_ = 0;
    quint8 playCounter_ = 0;
    int roundCounter_ = 0;
    int roundTotal_ = 0;
};
