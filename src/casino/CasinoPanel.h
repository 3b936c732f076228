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
    // returns false; nothing changes then. A host that has closed takes no stake.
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

// How one of the window's action buttons looks while a table is shown: hidden, or shown
// with a caption. A hidden button keeps its last caption.
struct ButtonFace
{
    bool shown = false;
    QString caption;

    bool operator==(const ButtonFace &other) const
    {
        return shown == other.shown && caption == other.caption;
    }
    bool operator!=(const ButtonFace &other) const { return !(*this == other); }
};

// The faces of the window's action buttons that a table asks for. The window draws the
// shown table's faces as they are; it reads nothing into a caption.
struct ButtonFaces
{
    ButtonFace deal; // with its "(Enter)" note
    ButtonFace stand;
    ButtonFace dblDown;
    ButtonFace split;
    ButtonFace surrender;

    bool operator==(const ButtonFaces &other) const
    {
        return deal == other.deal && stand == other.stand && dblDown == other.dblDown
            && split == other.split && surrender == other.surrender;
    }
    bool operator!=(const ButtonFaces &other) const { return !(*this == other); }
};

// The protocol every casino game panel implements (a 600 x 294 panel on the casino
// window). The window calls only these operations: it hands the presses of its action
// buttons and digit keys to the shown panel and draws the button faces that panel asks
// for, so it never knows which game it shows.
//
// Events a panel raises to the window are Qt signals:
//   - addWinnings(double amount): the result of a finished hand as a multiple of the bet
//     the hand was staked with, stake included (0 for a lost hand is allowed). The window
//     credits amount x that stake to the player who staked it.
//   - buttonFacesChanged(): buttonFaces() has changed; the window draws it while this
//     panel is shown.
// The window connects them when the panel is attached; they are handled at once (direct
// connections) and also while the panel is hidden.
class CasinoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CasinoPanel(QWidget *parent = nullptr);
    ~CasinoPanel() override;

    // Makes the panel ready for a new hand. Called when the game is started. When a hand
    // is on the table it ends that hand first: its timers stop, its table is cleared and
    // its hand state returns to "no hand". The stake of that hand stays lost, and no card
    // of it is ever dealt or paid afterwards. (The window refuses game and player changes
    // while any panel has a hand on the table, so this is only the last line of defence.)
    // Afterwards buttonFaces() are the faces the game starts with.
    virtual void init() = 0;
    // When the finished hand's table is still shown, stops the end-of-hand timer and clears
    // the table now; otherwise nothing. A deal press for a new hand calls it first.
    virtual void checkReinit() = 0;
    // True exactly while the panel has no hand on the table. While any panel answers false
    // the window keeps the bet and the player as they are.
    virtual bool allowBet() = 0;
    // Advances the hand by one step (deal, draw, play...); the stake of a new hand has
    // been taken before this call when allowBet() was true.
    virtual void doTheDeal() = 0;

    // The presses of the window's action buttons and keys while this panel is shown.
    // Stakes are asked of the host; a press the table has no use for changes nothing.
    // The deal button, or Return.
    virtual void dealPressed() = 0;
    virtual void standPressed() {}
    virtual void dblDownPressed() {}
    virtual void splitPressed() {}
    virtual void surrenderPressed() {}
    // A digit key, 0 to 9, typed on the table.
    virtual void digitPressed(int digit) { Q_UNUSED(digit); }
    // Another player was chosen while this panel is shown.
    virtual void playerChosen() {}

    // What the window's action buttons show while this panel is shown.
    ButtonFaces buttonFaces() const { return faces_; }

    // The window (or a test) that answers the panel's requests; not owned.
    void setHost(CasinoHost *host);
    // The injected host. Never builds a window: a panel without a host is a programming
    // error (asserted in debug builds, null otherwise).
    CasinoHost *host() const;

signals:
    void addWinnings(double amount);
    void buttonFacesChanged();

protected:
    // Keeps the faces and raises buttonFacesChanged when they differ from the last ones.
    void setButtonFaces(const ButtonFaces &faces);
    // The deal press of a new hand: clears a finished table, takes the stake when no hand
    // is on the table, then deals. A refused stake deals nothing.
    void stakeAndDeal();

private:
    CasinoHost *host_ = nullptr;
    ButtonFaces faces_;
};
