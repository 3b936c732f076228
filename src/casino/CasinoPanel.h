#pragma once
#include <QString>
#include <QWidget>

// What a casino game panel may ask of the window that hosts it.
//
// Panels never touch the cash. They read the bet and the player only through this
// interface. The casino window implements it and injects itself into every panel it
// is given (setHost); a panel test injects its own small fake, so a panel can be tested
// without a window. A panel is always given its host before it is used: asking a panel
// without one is a programming error.
//
// Requests that must answer their raiser (taking a stake) are plain calls here, never
// signals: a signal cannot return a value reliably.
class CasinoHost
{
public:
    virtual ~CasinoHost() = default;

    // The current bet in whole dollars (at least 1 while a player is chosen). It does not
    // change while any panel has a hand on the table, so a hand's pay text may use it.
    virtual qint32 getCurBet() const = 0;
    // The chosen player's name, empty while none is chosen.
    virtual QString getCurPlayer() const = 0;
    // True while a player is chosen.
    virtual bool playerSet() const = 0;
    // Takes one stake equal to the current bet from the cash. When the cash does not cover
    // it, shows "Your bet is too large for the available cash. Please adjust the bet." and
    // returns false; nothing changes then. Used by panels that place their own bets.
    virtual bool decreCash() = 0;
    // True when the cash covers half the current bet: the blackjack panel offers insurance
    // or even money only then. A host that cannot tell answers false.
    virtual bool coversHalfBet() const { return false; }
    // The second stake of a double or a split: one more stake equal to the current bet,
    // after which the bet is doubled. Refused, with nothing changed, with a beep when the
    // bet cannot be doubled, or with the message of decreCash when the cash does not
    // cover it.
    virtual bool takeSecondStake() = 0;
    // A surrender: half the hand's stake goes back to the cash; the bet stays.
    virtual void refundHalf() = 0;
};

// The protocol every casino game panel implements (a 600 x 294 panel on the casino
// window). The window calls only these operations and the game-specific ones that the
// concrete panel classes add (JOB_Ctrn::holdACard(int), ...).
//
// Events a panel raises to the window are Qt signals:
//   - addWinnings(double amount): the result of a finished hand as a multiple of the bet
//     the hand was staked with, stake included (0 for a lost hand is allowed). The window
//     credits amount x that stake to the player who staked it.
//   - game-specific button events live on the game's interface below, for example
//     JacksPanel::setDealBtn(bool isDeal): the deal button shows "Deal" when isDeal is
//     true, "Draw" when false.
// The window connects them when it builds the panel; they are handled at once
// (direct connections) and also while the panel is hidden.
class CasinoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CasinoPanel(QWidget *parent = nullptr);
    ~CasinoPanel() override;

    // Makes the panel ready for a new hand. Called when the game is started and, for some
    // games, when a player is chosen while the panel is shown. When a hand is on the table
    // it ends that hand first: its timers stop, its table is cleared and its hand state
    // returns to "no hand". The stake of that hand stays lost, and no card of it is ever
    // dealt or paid afterwards. (The window refuses game and player changes while any
    // panel has a hand on the table, so this is only the last line of defence.)
    virtual void init() = 0;
    // Called first on a deal press: when the finished hand's table is still shown, stops
    // the end-of-hand timer and clears the table now; otherwise nothing.
    virtual void checkReinit() = 0;
    // True exactly while the panel has no hand on the table. While any panel answers false
    // the window keeps the bet and the player as they are.
    virtual bool allowBet() = 0;
    // Advances the hand by one step (deal, draw, play...); the window has taken the stake
    // of a new hand before this call when allowBet() was true.
    virtual void doTheDeal() = 0;

    // The window (or a test) that answers the panel's requests; not owned.
    void setHost(CasinoHost *host);
    // The injected host. Never builds a window: a panel without a host is a programming
    // error (asserted in debug builds, null otherwise).
    CasinoHost *host() const;

signals:
    void addWinnings(double amount);

private:
    CasinoHost *host_ = nullptr;
};

// The Jacks or Better panel's side of the protocol: the hold keys and the event that sets
// the deal button's caption.
class JacksPanel : public CasinoPanel
{
    Q_OBJECT
public:
    using CasinoPanel::CasinoPanel;

    // Turns over the hold of card 0 to 4 while a dealt hand waits for its draw; any other
    // time, and any other position, it changes nothing.
    virtual void holdACard(int position) = 0;

signals:
    // The window's deal button shows "Deal" when isDeal is true, "Draw" when false.
    void setDealBtn(bool isDeal);
};

// The blackjack panel's side of the protocol: the operations behind the window's Stand,
// Hit, Double, Split and Surrender, and the event that sets those buttons.
class BlackjackPanel : public CasinoPanel
{
    Q_OBJECT
public:
    using CasinoPanel::CasinoPanel;

    // The player's turn (or the current split hand) ends.
    virtual void playerStands() = 0;
    // One card for the player; with doubleDown true (after the window took the second
    // stake and doubled the bet) the player stands after it.
    virtual void hitThePlayer(bool doubleDown) = 0;
    // The pair becomes two hands; the window has taken the second stake.
    virtual void playerSplits() = 0;
    // The hand ends and the table is cleared; the window has returned half the bet.
    virtual void playerSurrenders() = 0;

    // What the window asks before it moves any money for Double, Split or Surrender; on
    // false it moves none. Double and Surrender: the first two cards of an unsplit hand
    // in the player's turn. Split: the dealt pair in the player's turn.
    virtual bool mayDouble() const = 0;
    virtual bool maySplit() const = 0;
    virtual bool maySurrender() const = 0;

signals:
    // handOver false: the player's turn ("Hit", Stand, Double and Surrender shown);
    // true: the hand is over ("Deal", those buttons hidden). canSplit shows Split.
    void setButtons(bool canSplit, bool handOver);
};

// The three-card poker panel's side of the protocol. The panel takes each of its bets
// (ante, pair plus, play) through host()->decreCash(), which answers whether the stake
// was taken.
class PokerPanel : public CasinoPanel
{
    Q_OBJECT
public:
    using CasinoPanel::CasinoPanel;

    // The hand ends without payout; the panel then raises setButtons(3).
    virtual void playerFolds() = 0;

signals:
    // 0 no ante (deal button hidden), 1 ante placed ("Deal"), 2 cards dealt ("Play" and
    // "Fold"), 3 hand over ("Reset"); any other value changes nothing.
    void setButtons(int buttonState);
};
