#pragma once
#include "casino/CasinoGame.h"
#include "casino/CasinoPanel.h"
#include "casino/CasinoSession.h"
#include "casino/DBPlayerStore.h"
#include "casino/GameTable.h"
#include "shell/MenuBar1.h"
#include "shell/dialogs/WindowKit.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QAction;
class Pref_Ctrn;
class PlayerBar;
class newCnvBtn;
class redCnvBtn;

// The casino window: the table on which the game panels are played, the game chooser,
// the action buttons and the player bar (PlayerBar: player, bet, cash, Refinance). It
// holds the player's money (CasinoSession) and is every panel's host: a panel asks it for
// each stake, second stake and refund, and reports results as multiples of its stake.
//
// The window knows a game only through its row of the game table (GameTable: menu item,
// help topic, panel or own window, and which of the window's handlers take the game's
// menu item and results) and the CasinoPanel protocol. It hands the presses of
// its action buttons and digit keys to the shown panel and draws the button faces that
// panel asks for; the composition root builds the panels and attaches them. At most one
// window exists: the root builds it through instance(), everyone else finds it with
// existing().
class JacksScrn : public QMainWindow, public CasinoHost, public MenuClient, public CardTable
{
    Q_OBJECT
public:
    // The open casino window, or a new one (settings, controls, Open) with no game panel
    // attached, returned unshown. Only the composition root calls it: it attaches the
    // panels to a new window.
    static JacksScrn *instance();
    // The open casino window, or null. Never builds one, and never returns a window that
    // has been closed (even before its deferred deletion).
    static JacksScrn *existing();

    ~JacksScrn() override;

    // CasinoHost
    qint32 getCurBet() const override;
    QString getCurPlayer() const override;
    bool playerSet() const override;
    bool decreCash() override;
    bool coversHalfBet() const override;
    bool takeSecondStake() override;
    void refundHalf() override;

    // Public operations for the panels and the other windows.
    void upDateCash(double amount);
    void hndlDealBtn();

    double getCurCash() const { return session_.cash(); }
    int whichGame() const { return static_cast<int>(WhichGame_); }
    // True while no casino panel has a hand on the table.
    bool allPanelsAllowBet() const;

    // The framed table, where every game lays its cards, in global coordinates.
    QRect cardArea() const;
    // CardTable: the cash display (its title and figure), then the framed table.
    QList<QRegion> keepClear() const override;

    // MenuClient
    QStringList menuItemNames() const override;
    bool menuItemAction(const QString &itemName) override;
    void enableMenuItems() override;

    // Places a game's panel on the table (hidden, under the action buttons), makes the
    // window its host and owner and binds its events. Until a panel is placed, its game
    // cannot be chosen. A second panel for the same game, or a panel for a game without a
    // row of the game table, is refused and deleted.
    void attach(CasinoGame game, std::unique_ptr<CasinoPanel> panel);
    // The game's panel, null for the chooser, golf, and a game without a panel.
    CasinoPanel *panel(CasinoGame game) const;
    // What choosing golf does once this window has closed (the root shows the golf
    // window). Until it is set, golf cannot be chosen.
    void setGolfOpener(std::function<void()> openGolf);

    void Pref_Ctrn1_gameBtnClicked(int game);

    // Controls, by their names (the player bar's too).
    newCnvBtn *dealBtn = nullptr;
    QWidget *LArrowBtn = nullptr;
    QLineEdit *betFld = nullptr;
    QWidget *RArrowBtn = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QWidget *cashCnv = nullptr;
    QLabel *dealTxt = nullptr;
    QWidget *topBorder = nullptr;
    QWidget *bottomBorder = nullptr;
    QWidget *RBorder = nullptr;
    QWidget *LBorder = nullptr;
    QComboBox *PlayerMenu = nullptr;
    QLabel *StaticText9 = nullptr;
    newCnvBtn *standBtn = nullptr;
    newCnvBtn *dblDownBtn = nullptr;
    newCnvBtn *SplitBtn = nullptr;
    QLabel *keyNoticeTxt = nullptr;
    redCnvBtn *surrenderBtn = nullptr;
    Pref_Ctrn *Pref_Ctrn1 = nullptr;
    QMenuBar *menuBar1 = nullptr;

    // The panel area and every control lie on this 800 x 600 surface.
    QWidget *surface() const { return surface_; }

    // Menu-item accessors: the shared item of that name.
    static QAction *menuItem(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    JacksScrn();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void Open();
    // Names, places and hides a new action button and binds its click to onMouseUp.
    template <class Button>
    Button *placeButton(Button *button, const QString &name, const QRect &r,
                        void (JacksScrn::*onMouseUp)());

    // The panel of the game shown, null for the chooser.
    CasinoPanel *shownPanel() const;
    void initGameVars(CasinoGame game);
    // Draws the action buttons as the faces ask.
    void showButtons(const ButtonFaces &faces);
    // A panel's faces changed: drawn when it is the shown one.
    void panelFacesChanged(CasinoPanel *changed);
    // No game is dealt until a player row is chosen again.
    void hideDealBtn();
    bool setTheBet();
    void showMessage(const QString &text);
    bool gameAvailable(CasinoGame game) const;
    // While any panel has a hand on the table: beeps and answers true, and the caller
    // changes nothing.
    bool refusedMidHand() const;
    void startGame(CasinoGame game);

    // An action button's click: the button springs back, then the shown panel has the press.
    void pressOnShown(newCnvBtn *button, void (CasinoPanel::*press)());
    void dealBtn_Open();
    void dealBtn_MouseUp();
    void standBtn_MouseUp();
    void dblDownBtn_MouseUp();
    void SplitBtn_MouseUp();
    void surrenderBtn_MouseUp();
    void LArrowBtn_MouseUp(Qt::KeyboardModifiers modifiers);
    void RArrowBtn_MouseUp(Qt::KeyboardModifiers modifiers);
    void PlayerMenu_Open();
    void PlayerMenu_Change(int row);
    void standBtn_Open();
    void dblDownBtn_Open();
    void SplitBtn_Open();
    void surrenderBtn_Open();

    bool Event_KeyDown(int key, const QString &text);
    void Event_Close();
    void Event_Open();

    // The game table's rows name the handlers below as their game's.
    friend class GameTable;

    // A table's results (addWinnings), by the handler names of the panels on the table.
    void JOB_Ctrn1_addWinnings(double amount);
    void BJack_Ctrn1_addWinnings(double amount);
    void Poker_Ctrn1_addWinnings(double amount);

    bool _FileRefinance_Action();
    // The Game menu's game items; menuItemAction finds each through its game's row.
    bool _GameJacksOrBetter_Action();
    bool _GameCardPoker_Action();
    bool _GameBlackjack_Action();
    bool _GameGolfCardGame_Action();
    bool _GameAbout_Action();
    bool _InstructionViewInstructions_Action();
    bool _InstructionPreferences_Action();
    void setGameChecks(const QString &checked);
    // A Game menu item: checks it alone and starts its game.
    bool chooseGameItem(CasinoGame game);

    // The player, the cash and the bet, each change stored as it happens.
    DBPlayerStore store_;
    CasinoSession session_{store_};
    CasinoGame WhichGame_ = CasinoGame::Chooser;

    // Every game with its menu item, help topic and panel or window.
    GameTable games_;

    // The player menu, the bet and its arrows, the cash and Refinance.
    PlayerBar *playerBar_ = nullptr;
    bool closed_ = false;
    QWidget *surface_ = nullptr;

    static QPointer<JacksScrn> instance_;
};
