#pragma once
#include "golf/GolfGameHost.h"
#include "golf/GolfRules.h"
#include "golf/golf_Ctrn.h"
#include "shell/MenuBar1.h"
#include "shell/dialogs/WindowKit.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class PileCarry;
class QLabel;
class QLineEdit;
class QMenuBar;
class QMimeData;
class QPlainTextEdit;
class QTimer;
class cards;
class myBufferedCnv;
class newCnvBtn;

// The golf window: four seats' hands around the draw and discard piles, the deal and
// close buttons, the hand counter, the score board and the instruction area. The game
// itself lives in its table model (GolfGame), and every move goes through it. The
// window shows the table, runs the deal and the computer seats' turns on its timers and
// writes their turn log. What the mouse does on the piles (a click that draws, a card
// carried off and let go) and the piles' pictures are its pile carry's (PileCarry); the
// piles' handlers here pass their events on to it.
//
// At most one exists; reach it through instance(). Closing it (close box, "Close
// Screen", or "Quit Game" from the Preferences item) stops its timers, ends the game and
// runs the close hand-over, which the program sets to show a new casino window.
class GolfScrn : public QMainWindow,
                 public MenuClient,
                 public GolfHost,
                 public GolfGameHost,
                 public CardTable
{
    Q_OBJECT
public:
    // The open golf window, or a new one (built, not yet shown). Never a closed one.
    static GolfScrn *instance();
    // The open golf window, or null; never builds one.
    static GolfScrn *existing();
    // What closing the window shows next; run inside the close, so some window is on
    // screen all the time. Empty: nothing. Returns the hand-over it replaces.
    static std::function<void()> setCloseHandover(std::function<void()> handover);

    ~GolfScrn() override;

    // CardTable: the piles, each of the four hands and each seat's points with their
    // caption, what a question or a box keeps in sight.
    QList<QRegion> keepClear() const override;

    // GolfGameHost
    QWidget *hostWindow() override { return this; }
    // Starts a game with the stored seats, game length and scoring mode.
    void gameReinit() override;
    // The setup window closed without settings: "New Game" opens it again.
    void setupDismissed() override;

    // GolfHost
    GolfGame &game() override { return game_; }
    bool isOwnCardDrop(const QMimeData *mime) const override;
    GolfGame::SlotMove exchangeCards(int seat, int slot) override;

    // MenuClient
    QStringList menuItemNames() const override;
    bool menuItemAction(const QString &itemName) override;

    const GolfGame &table() const { return game_; }
    quint8 curPlayer() const { return game_.curPlayer(); }
    quint8 playStage() const { return game_.playStage(); }
    bool prohibitRefresh() const;

    // Controls, by their names.
    golf_Ctrn *myPlayer(int seat) const;
    QLabel *PlLabel(int i) const { return PlLabel_.at(size_t(i)); }
    myBufferedCnv *drawPile = nullptr;
    myBufferedCnv *discardPile = nullptr;
    newCnvBtn *dealBtn = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLineEdit *PtsTotal(int i) const { return PtsTotal_.at(size_t(i)); }
    QLabel *curPtsTxt(int i) const { return curPtsTxt_.at(size_t(i)); }
    newCnvBtn *endBtn = nullptr;
    QLabel *StaticText4 = nullptr;
    QLineEdit *PlScore(int i) const { return PlScore_.at(size_t(i)); }
    QWidget *Separator1 = nullptr;
    QLabel *showGameCt = nullptr;
    QWidget *blueRibbonCnv = nullptr;
    QPlainTextEdit *instrTxt = nullptr;
    QLineEdit *stlfocus = nullptr;
    QTimer *dealTimer() const { return dealTimer_; }
    QTimer *showPrefTimer() const { return showPrefTimer_; }
    QTimer *autoPlayTimer() const { return autoPlayTimer_; }
    int autoPlayStage() const { return autoPlayStage_; }
    QMenuBar *menuBar1 = nullptr;
    // The table area below the menu bar, 840 by 708, on which every control lies.
    QWidget *surface() const { return surface_; }

    // The timers' steps (tests drive them instead of waiting).
    void dealTimer_Action();
    void showPrefTimer_Action();
    void autoPlayTimer_Action();

    // The piles under the mouse and the card carried from them.
    PileCarry *pileCarry() const { return pileCarry_; }
    // A drop on the discard pile; true when the data was taken as a card drop.
    bool discardPile_DropObject(const QMimeData *mime);

    // Tests: every following hand is dealt from this order instead of the shuffled deck
    // (an empty list goes back to shuffling).
    void stackDeck(const QStringList &order) { stackedDeck_ = order; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GolfScrn();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void createSeats();
    void createPiles();
    void createButtons();
    void createPointBoxes();
    void createScoreBoard();
    void _CreateControls1();
    void createTimers();
    void Open();

    // The setup step of showPrefTimer: the setup window, modal over this one.
    void openSetup();

    void PlLabel_Open(int index);
    void dealBtn_Open();
    // The deal button's caption and showing, as the table's phase has them.
    void showDealBtn();
    void endBtn_Open();
    void dealBtn_MouseUp();
    void endBtn_MouseUp();
    // The piles' events, passed to the pile carry.
    void drawPile_Paint();
    void discardPile_Paint();
    void drawPile_MouseDown(int x, int y);
    void drawPile_MouseUp();
    void discardPile_MouseDown(int x, int y);
    void instrTxt_SelChange();
    void myPlayer_turnComplete();
    // The computer seats' moves (seats 2 to 4; seat 1 is always the user's).
    void myPlayer_autoTakeCard(bool fromDiscard, const QString &givenUp);
    void myPlayer_autoDrawCard();
    void myPlayer_autoDiscardTheDraw();

    void newHand();
    void setPlayerNames();
    void nextPlayer();
    void showStageText();
    void setPlayerAutoplay();
    // Starts (for the turn's first step, or at the speed's period) or stops the
    // automatic play.
    void setAutoPlayTimer(bool start, bool first);
    void autoPlayLoop();
    // The lines of a computer turn's log: the first replaces the log, each move adds one.
    enum class TurnLog { TurnStart, TakesDiscard, PlaysDrawn, DiscardsDrawn, Draws };
    void addInstrText(TurnLog line);
    void hndlHandEnd();
    void hndlGameEnd();
    void setLabelColours();
    void refreshHands();
    void stopTimers();

    bool _InstructionViewInstructions_Action();
    bool _InstructionPreferences_Action();

    GolfGame game_;
    std::unique_ptr<cards> myCards_;
    PileCarry *pileCarry_ = nullptr;
    bool closed_ = false;
    // The step of the computer turn in play: -1 before its first tick.
    int autoPlayStage_ = -1;
    // While the quit question is open the computer seats wait; a turn that was
    // stepping, or started meanwhile, goes on once the question is answered no.
    bool holdAutoPlay_ = false;
    bool autoPlayHeld_ = false;
    QStringList stackedDeck_;

    QWidget *surface_ = nullptr;
    std::array<golf_Ctrn *, Golf::kSeats> myPlayer_{};
    std::array<QLabel *, 8> PlLabel_{};
    std::array<QLineEdit *, 4> PtsTotal_{};
    std::array<QLabel *, 4> curPtsTxt_{};
    std::array<QLineEdit *, 4> PlScore_{};
    QTimer *dealTimer_ = nullptr;
    QTimer *showPrefTimer_ = nullptr;
    QTimer *autoPlayTimer_ = nullptr;

    static QPointer<GolfScrn> instance_;
};
