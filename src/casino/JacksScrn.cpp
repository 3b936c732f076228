#include "casino/JacksScrn.h"

#include "cards/Notifier.h"
#include "casino/CasinoMoney.h"
#include "casino/CasinoWidgets.h"
#include "casino/PlayerBar.h"
#include "casino/Pref_Ctrn.h"
#include "shell/TableWindow.h"
#include "shell/controls/Canvas.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/controls/redCnvBtn.h"
#include "shell/dialogs/AboutScrn.h"
#include "shell/dialogs/WindowKit.h"
#include "shell/dialogs/helpScrn2.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <functional>

namespace {

Canvas *makeFill(QWidget *parent, const QString &name, const QRect &r, const QColor &colour)
{
    auto *cnv = new Canvas(parent);
    cnv->setObjectName(name);
    cnv->setGeometry(r);
    cnv->setPaint([cnv, colour](QPainter &g) { g.fillRect(cnv->rect(), colour); });
    return cnv;
}

} // namespace

QPointer<JacksScrn> JacksScrn::instance_;

JacksScrn *JacksScrn::existing()
{
    // A closed window waits for its deferred deletion; it is no longer the casino window.
    if (instance_ && instance_->closed_)
        return nullptr;
    return instance_;
}

JacksScrn *JacksScrn::instance()
{
    if (JacksScrn *open = existing())
        return open;
    auto *w = new JacksScrn();
    instance_ = w;
    w->Layout();
    w->CreateControls();
    w->Open();
    return w;
}

JacksScrn::JacksScrn()
    : QMainWindow(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("JacksScrn"));
}

JacksScrn::~JacksScrn() = default;

// ---------------------------------------------------------------------------
// Building

void JacksScrn::Layout()
{
    // The table itself is 800 x 600; the menu bar sits above it.
    const TableWindow::Parts parts = TableWindow::layout(this, QStringLiteral("Quorvel"), QSize(800, 600));
    menuBar1 = parts.menuBar;
    surface_ = parts.surface;
    // The window's keys (Return, the digits) arrive through the surface.
    surface_->setFocusPolicy(Qt::StrongFocus);
}

void JacksScrn::CreateControls()
{
    _CreateControls0();
}

template <class Button>
Button *JacksScrn::placeButton(Button *button, const QString &name, const QRect &r,
                               void (JacksScrn::*onMouseUp)())
{
    button->setObjectName(name);
    button->setGeometry(r);
    button->hide();
    connect(button, &newCnvBtn::MouseUp, this, onMouseUp);
    return button;
}

void JacksScrn::_CreateControls0()
{
    QWidget *s = surface_;

    dealBtn = placeButton(new newCnvBtn(s), QStringLiteral("dealBtn"), QRect(580, 430, 120, 29),
                          &JacksScrn::dealBtn_MouseUp);

    playerBar_ = new PlayerBar(session_, s, [this] { return allPanelsAllowBet(); }, this);
    LArrowBtn = playerBar_->LArrowBtn;
    betFld = playerBar_->betFld;
    RArrowBtn = playerBar_->RArrowBtn;
    StaticText1 = playerBar_->StaticText1;
    StaticText2 = playerBar_->StaticText2;
    cashCnv = playerBar_->cashCnv;
    PlayerMenu = playerBar_->PlayerMenu;
    StaticText9 = playerBar_->StaticText9;
    keyNoticeTxt = playerBar_->keyNoticeTxt;
    connect(playerBar_->LArrowBtn, &Canvas::clicked, this, &JacksScrn::LArrowBtn_MouseUp);
    connect(playerBar_->RArrowBtn, &Canvas::clicked, this, &JacksScrn::RArrowBtn_MouseUp);
    connect(PlayerMenu, &QComboBox::activated, this, &JacksScrn::PlayerMenu_Change);

    dealTxt = CasinoWidgets::namedLabel(s, QStringLiteral("dealTxt"), QStringLiteral("(Enter)"),
                                        QRect(580, 461, 120, 16), Qt::black, 9);

    const QColor light(0xFC, 0xFC, 0xFC);
    topBorder = makeFill(s, QStringLiteral("topBorder"), QRect(100, 88, 600, 2), light);
    bottomBorder = makeFill(s, QStringLiteral("bottomBorder"), QRect(100, 386, 600, 3), Qt::black);
    RBorder = makeFill(s, QStringLiteral("RBorder"), QRect(700, 90, 3, 298), Qt::black);
    LBorder = makeFill(s, QStringLiteral("LBorder"), QRect(96, 90, 2, 296), light);

    standBtn = placeButton(new newCnvBtn(s), QStringLiteral("standBtn"), QRect(580, 500, 120, 29),
                           &JacksScrn::standBtn_MouseUp);
    dblDownBtn = placeButton(new newCnvBtn(s), QStringLiteral("dblDownBtn"),
                             QRect(580, 540, 120, 29), &JacksScrn::dblDownBtn_MouseUp);
    SplitBtn = placeButton(new newCnvBtn(s), QStringLiteral("SplitBtn"), QRect(432, 500, 120, 29),
                           &JacksScrn::SplitBtn_MouseUp);

    surrenderBtn = placeButton(new redCnvBtn(s), QStringLiteral("surrenderBtn"),
                               QRect(432, 540, 120, 29), &JacksScrn::surrenderBtn_MouseUp);

    Pref_Ctrn1 = new Pref_Ctrn(s);
    Pref_Ctrn1->setObjectName(QStringLiteral("Pref_Ctrn1"));
    Pref_Ctrn1->move(100, 92);
    connect(Pref_Ctrn1, &Pref_Ctrn::gameBtnClicked, this, &JacksScrn::Pref_Ctrn1_gameBtnClicked);
}

void JacksScrn::Open()
{
    // The controls' Open handlers, then the window's. The buttons get their captions here
    // rather than at their first showing, which would undo a caption a game has set.
    dealBtn_Open();
    PlayerMenu_Open();
    standBtn_Open();
    dblDownBtn_Open();
    SplitBtn_Open();
    surrenderBtn_Open();
    Event_Open();
    surface_->setFocus();
}

void JacksScrn::dealBtn_Open() { dealBtn->setCaption(QStringLiteral("Deal"), true); }
void JacksScrn::standBtn_Open() { standBtn->setCaption(QStringLiteral("Stand"), false); }
void JacksScrn::dblDownBtn_Open() { dblDownBtn->setCaption(QStringLiteral("Double"), false); }
void JacksScrn::SplitBtn_Open() { SplitBtn->setCaption(QStringLiteral("Split"), false); }
void JacksScrn::surrenderBtn_Open() { surrenderBtn->setCaption(QStringLiteral("Surrender"), false); }

void JacksScrn::Event_Open()
{
    WhichGame_ = CasinoGame::Chooser;
}

// ---------------------------------------------------------------------------
// Players, cash and bet

qint32 JacksScrn::getCurBet() const { return session_.bet(); }
QString JacksScrn::getCurPlayer() const { return session_.player(); }
bool JacksScrn::playerSet() const { return session_.playerSet(); }

bool JacksScrn::coversHalfBet() const
{
    return session_.cash() - 0.5 * double(session_.bet()) >= 0;
}

bool JacksScrn::decreCash()
{
    return setTheBet();
}

bool JacksScrn::allPanelsAllowBet() const
{
    return games_.allowBet();
}

CasinoPanel *JacksScrn::panel(CasinoGame game) const
{
    return games_.panel(game);
}

CasinoPanel *JacksScrn::shownPanel() const
{
    return games_.panel(WhichGame_);
}

void JacksScrn::attach(CasinoGame game, std::unique_ptr<CasinoPanel> owned)
{
    CasinoPanel *panel = owned.get();
    if (!games_.attach(game, panel))
        return;
    // The surface owns it from here.
    panel->setParent(surface_);
    owned.release();
    const GameTable::Row *row = games_.row(game);
    panel->setObjectName(row->panelName);
    panel->setGeometry(100, 92, 600, 294);
    panel->setHost(this);
    panel->hide();
    // The panels lie below the action buttons and the chooser, as if built before them.
    panel->stackUnder(standBtn);
    // Results belong to stakes already taken: credited whatever game is shown, through
    // the handler its row names, if any.
    connect(panel, &CasinoPanel::addWinnings, this,
            row->addWinnings ? row->addWinnings : &JacksScrn::upDateCash);
    connect(panel, &CasinoPanel::buttonFacesChanged, this, [this, panel] { panelFacesChanged(panel); });
}

void JacksScrn::setGolfOpener(std::function<void()> openGolf)
{
    games_.setWindowOpener(CasinoGame::Golf, std::move(openGolf));
}

void JacksScrn::PlayerMenu_Open()
{
    playerBar_->fillPlayerMenu();
    PlayerMenu_Change(0);
}

void JacksScrn::PlayerMenu_Change(int row)
{
    switch (playerBar_->choose(row)) {
    case PlayerBar::Choice::Prompt:
        hideDealBtn();
        break;
    case PlayerBar::Choice::Loaded:
        if (CasinoPanel *shown = shownPanel())
            shown->playerChosen();
        break;
    case PlayerBar::Choice::Unchanged:
        break;
    }
}

void JacksScrn::hideDealBtn()
{
    dealBtn->hide();
    dealTxt->hide();
}

void JacksScrn::LArrowBtn_MouseUp(Qt::KeyboardModifiers modifiers)
{
    playerBar_->stepBet(false, modifiers);
}

void JacksScrn::RArrowBtn_MouseUp(Qt::KeyboardModifiers modifiers)
{
    playerBar_->stepBet(true, modifiers);
}

bool JacksScrn::setTheBet()
{
    // A table's clearing may wait for its shuffle sound past the window's closing.
    if (closed_)
        return false;
    if (session_.takeStake()) {
        playerBar_->showCash();
        return true;
    }
    showMessage(CasinoMoney::betTooLargeText());
    return false;
}

void JacksScrn::upDateCash(double amount)
{
    session_.credit(amount);
    playerBar_->showCash();
}

bool JacksScrn::_FileRefinance_Action()
{
    playerBar_->refinance();
    return true;
}

QRect JacksScrn::cardArea() const
{
    const QRect table = topBorder->geometry() | bottomBorder->geometry() | LBorder->geometry()
                      | RBorder->geometry();
    return QRect(surface_->mapToGlobal(table.topLeft()), table.size());
}

QList<QRegion> JacksScrn::keepClear() const
{
    // The cash too: a box that names a sum of money is read beside the figure on show.
    // It comes first: a box too tall to clear both (the cash lost at the close, when the
    // table is empty, for many players) covers the table rather than the cash. Its "CASH"
    // title goes with the figure, as one region: a box clear of the figure alone stood on
    // the title just above it.
    const auto global = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QRegion cash = QRegion(global(cashCnv)) | global(StaticText2);
    return {cash, cardArea()};
}

void JacksScrn::showMessage(const QString &text)
{
    // Clear of the framed table and the cash, so a refused stake leaves the hand's cards
    // and the cash it was refused for in sight.
    WindowKit::showPlainMessage(text, this, keepClear());
}

// ---------------------------------------------------------------------------
// Games, the deal button and the panels' events

bool JacksScrn::gameAvailable(CasinoGame game) const
{
    // Only the games this program has a panel or a window for can be chosen; the others
    // change nothing.
    if (game == CasinoGame::Chooser)
        return true;
    const GameTable::Row *row = games_.row(game);
    return row && row->playable();
}

void JacksScrn::initGameVars(CasinoGame game)
{
    if (!gameAvailable(game))
        return;
    if (const GameTable::Row *row = games_.row(game); row && !row->panel) {
        // Closing stores the player; the window is gone by the time the game's own
        // window shows.
        const std::function<void()> openWindow = row->openWindow;
        close();
        openWindow();
        return;
    }
    WhichGame_ = game;
    // Buttons another game left showing must not act on this one.
    showButtons(ButtonFaces());
    for (const GameTable::Row &row : games_.rows())
        if (row.panel)
            row.panel->setVisible(row.game == game);
    if (game == CasinoGame::Chooser) {
        Pref_Ctrn1->show();
        return;
    }
    CasinoPanel *shown = panel(game);
    QPointer<CasinoPanel> alive(shown);
    shown->init();
    if (alive)
        showButtons(shown->buttonFaces());
}

void JacksScrn::showButtons(const ButtonFaces &faces)
{
    const auto draw = [](newCnvBtn *button, const ButtonFace &face, bool isAction) {
        // A hidden button keeps its last caption.
        if (face.shown)
            button->setCaption(face.caption, isAction);
        button->setVisible(face.shown);
        button->update();
    };
    draw(dealBtn, faces.deal, true);
    dealTxt->setVisible(faces.deal.shown);
    draw(standBtn, faces.stand, false);
    draw(dblDownBtn, faces.dblDown, false);
    draw(SplitBtn, faces.split, false);
    draw(surrenderBtn, faces.surrender, false);
}

void JacksScrn::panelFacesChanged(CasinoPanel *changed)
{
    // The shared buttons follow the shown game only; a hidden table's hand was ended
    // when its game was left or is ended when it is chosen again.
    if (changed == shownPanel())
        showButtons(changed->buttonFaces());
}

bool JacksScrn::refusedMidHand() const
{
    // A hand on any table keeps its game: leaving it would lose its stake unplayed.
    if (allPanelsAllowBet())
        return false;
    QApplication::beep();
    return true;
}

void JacksScrn::startGame(CasinoGame game)
{
    if (!gameAvailable(game) || refusedMidHand())
        return;
    // A game with a window of its own needs no player; the tables do.
    const GameTable::Row *row = games_.row(game);
    const bool ownWindow = row && !row->panel;
    if (!ownWindow && !session_.playerSet()) {
        showMessage(QStringLiteral("Please select or add a player."));
        return;
    }
    Pref_Ctrn1->hide();
    initGameVars(game);
}

void JacksScrn::Pref_Ctrn1_gameBtnClicked(int game)
{
    startGame(static_cast<CasinoGame>(game));
}

void JacksScrn::hndlDealBtn()
{
    if (CasinoPanel *shown = shownPanel())
        shown->dealPressed();
}

void JacksScrn::pressOnShown(newCnvBtn *button, void (CasinoPanel::*press)())
{
    button->hndlMouseUp();
    if (CasinoPanel *shown = shownPanel())
        (shown->*press)();
}

void JacksScrn::dealBtn_MouseUp() { pressOnShown(dealBtn, &CasinoPanel::dealPressed); }
void JacksScrn::standBtn_MouseUp() { pressOnShown(standBtn, &CasinoPanel::standPressed); }
void JacksScrn::dblDownBtn_MouseUp() { pressOnShown(dblDownBtn, &CasinoPanel::dblDownPressed); }
void JacksScrn::SplitBtn_MouseUp() { pressOnShown(SplitBtn, &CasinoPanel::splitPressed); }
void JacksScrn::surrenderBtn_MouseUp() { pressOnShown(surrenderBtn, &CasinoPanel::surrenderPressed); }

bool JacksScrn::takeSecondStake()
{
    switch (session_.takeSecondStake()) {
    case CasinoSession::SecondStake::CannotDouble:
        QApplication::beep();
        return false;
    case CasinoSession::SecondStake::TooLarge:
        showMessage(CasinoMoney::betTooLargeText());
        return false;
    case CasinoSession::SecondStake::Taken:
        break;
    }
    playerBar_->setBetFlds();
    return true;
}

void JacksScrn::refundHalf()
{
    session_.refundHalf();
    playerBar_->setBetFlds();
}

// The tables' results, connected by attach. Their button events never reach the window:
// each table turns them into its button faces (buttonFacesChanged).
void JacksScrn::JOB_Ctrn1_addWinnings(double amount) { upDateCash(amount); }
void JacksScrn::BJack_Ctrn1_addWinnings(double amount) { upDateCash(amount); }
void JacksScrn::Poker_Ctrn1_addWinnings(double amount) { upDateCash(amount); }

// ---------------------------------------------------------------------------
// Menus and keys

QAction *JacksScrn::menuItem(const QString &name)
{
    return MenuBar1::instance()->item(name);
}

QStringList JacksScrn::menuItemNames() const
{
    QStringList names = {QStringLiteral("FileRefinance"), QStringLiteral("GameAbout"),
                         QStringLiteral("InstructionViewInstructions"),
                         QStringLiteral("InstructionPreferences")};
    // A game this program has no table for stays disabled.
    for (const GameTable::Row &row : games_.rows())
        if (row.playable())
            names << row.menuItem;
    return names;
}

void JacksScrn::enableMenuItems()
{
    if (QAction *refinance = menuItem(QStringLiteral("FileRefinance")))
        refinance->setEnabled(playerSet());
}

bool JacksScrn::menuItemAction(const QString &itemName)
{
    if (itemName == QLatin1String("FileRefinance"))
        return _FileRefinance_Action();
    // A game's item runs its handler, which starts that game.
    if (const GameTable::Row *row = games_.rowOfItem(itemName))
        return row->itemAction ? (this->*row->itemAction)() : chooseGameItem(row->game);
    if (itemName == QLatin1String("GameAbout"))
        return _GameAbout_Action();
    if (itemName == QLatin1String("InstructionViewInstructions"))
        return _InstructionViewInstructions_Action();
    if (itemName == QLatin1String("InstructionPreferences"))
        return _InstructionPreferences_Action();
    return false;
}

void JacksScrn::setGameChecks(const QString &checked)
{
    for (const GameTable::Row &row : games_.rows()) {
        if (QAction *a = menuItem(row.menuItem)) {
            a->setCheckable(true);
            a->setChecked(checked == row.menuItem);
        }
    }
}

bool JacksScrn::chooseGameItem(CasinoGame game)
{
    if (!gameAvailable(game))
        return false;
    if (refusedMidHand())
        return true;
    setGameChecks(games_.row(game)->menuItem);
    startGame(game);
    return true;
}

bool JacksScrn::_GameJacksOrBetter_Action() { return chooseGameItem(CasinoGame::JacksOrBetter); }
bool JacksScrn::_GameCardPoker_Action() { return chooseGameItem(CasinoGame::ThreeCardPoker); }
bool JacksScrn::_GameBlackjack_Action() { return chooseGameItem(CasinoGame::Blackjack); }
bool JacksScrn::_GameGolfCardGame_Action() { return chooseGameItem(CasinoGame::Golf); }

bool JacksScrn::_GameAbout_Action()
{
    AboutScrn::instance();
    return true;
}

bool JacksScrn::_InstructionViewInstructions_Action()
{
    auto *help = new helpScrn2(games_.helpTopic(WhichGame_));
    help->show();
    return true;
}

bool JacksScrn::_InstructionPreferences_Action()
{
    if (refusedMidHand())
        return true;
    initGameVars(CasinoGame::Chooser);
    return true;
}

bool JacksScrn::Event_KeyDown(int key, const QString &text)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (playerSet() && !dealBtn->isHidden())
            hndlDealBtn();
        return true;
    }
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')) {
        if (CasinoPanel *shown = shownPanel())
            shown->digitPressed(text.at(0).unicode() - '0');
    }
    return false;
}

void JacksScrn::keyPressEvent(QKeyEvent *event)
{
    // A held key is one press: repeated Returns would deal and stake hand after hand,
    // and a repeated digit would turn its hold over and over.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    if (Event_KeyDown(event->key(), event->text()))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// Closing

void JacksScrn::Event_Close()
{
    // Whatever still fails to store goes with this window: say whose cash is lost.
    if (!session_.store()) {
        const QString lost = session_.unstoredNotice();
        if (!lost.isEmpty())
            Notifier::showMessage(lost);
    }
}

void JacksScrn::closeEvent(QCloseEvent *event)
{
    if (!closed_) {
        closed_ = true;
        Event_Close();
    }
    event->accept();
}
