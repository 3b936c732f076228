#include "casino/JacksScrn.h"

#include "cards/Globals.h"
#include "cards/Pictures.h"
#include "casino/CasinoMoney.h"
#include "casino/CasinoWidgets.h"
#include "casino/Pref_Ctrn.h"
#include "casino/newPlayerScrn.h"
#include "shell/DBManager.h"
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
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <functional>

namespace {

const QString kSelectRow = QStringLiteral("Select A Player");
const QString kAddRow = QStringLiteral("Add New Player...");
const QString kArrowTip = QStringLiteral("Hold 'shift' key to increment by 10.");
const QColor kTitleBlue(0x41, 0x75, 0xBD);

// A centred label; its texts fit the fixed controls whatever the screen's resolution.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &r,
                  const QColor &colour, int pixelSize = 0)
{
    QLabel *label = CasinoWidgets::label(parent, text, r, colour, Qt::AlignCenter, pixelSize);
    label->setObjectName(name);
    return label;
}

Canvas *makeFill(QWidget *parent, const QString &name, const QRect &r, const QColor &colour)
{
    auto *cnv = new Canvas(parent);
    cnv->setObjectName(name);
    cnv->setGeometry(r);
    cnv->setPaint([cnv, colour](QPainter &g) { g.fillRect(cnv->rect(), colour); });
    return cnv;
}

// A bet arrow: the shared arrow picture that *picture points to once the pictures are
// loaded, and a click that reports its modifiers.
Canvas *makeArrow(QWidget *parent, const QString &name, const QRect &r, QPixmap *const *picture,
                  std::function<void(Qt::KeyboardModifiers)> mouseUp)
{
    auto *arrow = new Canvas(parent);
    arrow->setObjectName(name);
    arrow->setGeometry(r);
    arrow->setToolTip(kArrowTip);
    arrow->setPaint([arrow, picture](QPainter &g) {
        if (*picture)
            g.drawPixmap(arrow->rect(), **picture);
    });
    QObject::connect(arrow, &Canvas::clicked, arrow, std::move(mouseUp));
    // Each click is a step, however quick.
    arrow->setCountsEveryClick(true);
    arrow->setCursor(Qt::PointingHandCursor);
    return arrow;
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
    menuBar1 = MenuBar1::instance()->createMenuBarFor(this);
    setMenuBar(menuBar1);
    setWindowTitle(QStringLiteral("Quorvel"));
    // A document window with close and minimise buttons and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The window's background: the backdrop picture stretched over the whole window.
    surface_ = new Canvas(this, [this](QPainter &g) {
        if (QPixmap *bkg = Res::CustomBlueBkg())
            g.drawPixmap(surface_->rect(), *bkg);
        else
            g.fillRect(surface_->rect(), QColor(0x1F, 0x3A, 0x6B));
    });
    surface_->setFocusPolicy(Qt::StrongFocus);
    surface_->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface_);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The table itself is 800 x 600; the menu bar sits above it.
    resize(800, 600 + menuBar1->sizeHint().height());
    WindowKit::centreOnScreen(this);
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

    LArrowBtn = makeArrow(s, QStringLiteral("LArrowBtn"), QRect(101, 420, 32, 32),
                          &Globals::gLarrow,
                          [this](Qt::KeyboardModifiers m) { LArrowBtn_MouseUp(m); });
    LArrowBtn->hide();

    betFld = CasinoWidgets::whiteField(s, QRect(139, 429, 60, 22));
    betFld->setObjectName(QStringLiteral("betFld"));
    betFld->setReadOnly(true);
    betFld->setAlignment(Qt::AlignCenter);
    betFld->setFocusPolicy(Qt::NoFocus);

    RArrowBtn = makeArrow(s, QStringLiteral("RArrowBtn"), QRect(206, 420, 32, 32),
                          &Globals::gRarrow,
                          [this](Qt::KeyboardModifiers m) { RArrowBtn_MouseUp(m); });

    StaticText1 = makeLabel(s, QStringLiteral("StaticText1"), QStringLiteral("$Bet$"),
                            QRect(139, 404, 60, 20), kTitleBlue);
    StaticText2 = makeLabel(s, QStringLiteral("StaticText2"), QStringLiteral("CASH"),
                            QRect(350, 404, 100, 20), kTitleBlue);

    cashCnv = new Canvas(s, [this](QPainter &g) { cashCnv_Paint(g); });
    cashCnv->setObjectName(QStringLiteral("cashCnv"));
    cashCnv->setGeometry(320, 430, 160, 60);

    dealTxt = makeLabel(s, QStringLiteral("dealTxt"), QStringLiteral("(Enter)"),
                        QRect(580, 461, 120, 16), Qt::black, 9);

    const QColor light(0xFC, 0xFC, 0xFC);
    topBorder = makeFill(s, QStringLiteral("topBorder"), QRect(100, 88, 600, 2), light);
    bottomBorder = makeFill(s, QStringLiteral("bottomBorder"), QRect(100, 386, 600, 3), Qt::black);
    RBorder = makeFill(s, QStringLiteral("RBorder"), QRect(700, 90, 3, 298), Qt::black);
    LBorder = makeFill(s, QStringLiteral("LBorder"), QRect(96, 90, 2, 296), light);

    PlayerMenu = new QComboBox(s);
    PlayerMenu->setObjectName(QStringLiteral("PlayerMenu"));
    PlayerMenu->setGeometry(300, 44, 200, 20);
    // The keyboard belongs to the table (Return deals, 1 to 5 hold); the menu is worked
    // with the mouse, so typed digits never pick a player.
    PlayerMenu->setFocusPolicy(Qt::NoFocus);
    // A wheel tick over a closed combo box steps its row and reports it as a choice, which
    // would switch players or open the add-player sheet unasked: eventFilter drops it.
    PlayerMenu->installEventFilter(this);
    connect(PlayerMenu, &QComboBox::activated, this, [this](int row) { PlayerMenu_Change(row); });

    StaticText9 = makeLabel(s, QStringLiteral("StaticText9"), QStringLiteral("CURRENT PLAYER"),
                            QRect(300, 16, 200, 20), kTitleBlue);

    standBtn = placeButton(new newCnvBtn(s), QStringLiteral("standBtn"), QRect(580, 500, 120, 29),
                           &JacksScrn::standBtn_MouseUp);
    dblDownBtn = placeButton(new newCnvBtn(s), QStringLiteral("dblDownBtn"),
                             QRect(580, 540, 120, 29), &JacksScrn::dblDownBtn_MouseUp);
    SplitBtn = placeButton(new newCnvBtn(s), QStringLiteral("SplitBtn"), QRect(432, 500, 120, 29),
                           &JacksScrn::SplitBtn_MouseUp);

    keyNoticeTxt = makeLabel(s, QStringLiteral("keyNoticeTxt"), QString(),
                             QRect(90, 458, 160, 20), Qt::black, 9);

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
    keyNoticeTxt_Open();
    surrenderBtn_Open();
    Event_Open();
    surface_->setFocus();
}

void JacksScrn::dealBtn_Open() { dealBtn->setCaption(QStringLiteral("Deal"), true); }
void JacksScrn::standBtn_Open() { standBtn->setCaption(QStringLiteral("Stand"), false); }
void JacksScrn::dblDownBtn_Open() { dblDownBtn->setCaption(QStringLiteral("Double"), false); }
void JacksScrn::SplitBtn_Open() { SplitBtn->setCaption(QStringLiteral("Split"), false); }
void JacksScrn::surrenderBtn_Open() { surrenderBtn->setCaption(QStringLiteral("Surrender"), false); }

void JacksScrn::keyNoticeTxt_Open()
{
    keyNoticeTxt->setText(QStringLiteral("Hold 'shift' key to change by 10s"));
}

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

void JacksScrn::attach(CasinoGame game, CasinoPanel *panel)
{
    if (!games_.attach(game, panel))
        return;
    panel->setParent(surface_);
    panel->setObjectName(games_.row(game)->panelName);
    panel->setGeometry(100, 92, 600, 294);
    panel->setHost(this);
    panel->hide();
    // The panels lie below the action buttons and the chooser, as if built before them.
    panel->stackUnder(standBtn);
    // Results belong to stakes already taken: credited whatever game is shown.
    connect(panel, &CasinoPanel::addWinnings, this, &JacksScrn::upDateCash);
    connect(panel, &CasinoPanel::buttonFacesChanged, this, [this, panel] { panelFacesChanged(panel); });
}

void JacksScrn::setGolfOpener(std::function<void()> openGolf)
{
    games_.setWindowOpener(CasinoGame::Golf, std::move(openGolf));
}

void JacksScrn::PlayerMenu_Open()
{
    {
        const QSignalBlocker block(PlayerMenu);
        PlayerMenu->clear();
        PlayerMenu->addItem(kSelectRow);
        for (const QString &name : DBManager::playerNames)
            PlayerMenu->addItem(name);
        PlayerMenu->addItem(kAddRow);
        PlayerMenu->setCurrentIndex(0);
    }
    PlayerMenu_Change(0);
}

void JacksScrn::PlayerMenu_Change(int row)
{
    const int lastRow = PlayerMenu->count() - 1;
    if (!allPanelsAllowBet()) {
        // A hand on the table was staked by the current player; it stays theirs.
        const QSignalBlocker block(PlayerMenu);
        PlayerMenu->setCurrentIndex(shownRow_);
        QApplication::beep();
        return;
    }
    if (row == lastRow) {
        // The sheet adds the row itself (insertNewPlayer); the money state is untouched.
        shownRow_ = row;
        newPlayerScrn::instance()->exec();
        return;
    }
    shownRow_ = row;
    if (row <= 0) {
        dealBtn->hide();
        dealTxt->hide();
        return;
    }
    // Stores the outgoing player, then loads the chosen one.
    if (!getPlayerData(row - 1))
        return;
    if (CasinoPanel *shown = shownPanel())
        shown->playerChosen();
}

void JacksScrn::insertNewPlayer(const QString &name)
{
    {
        const QSignalBlocker block(PlayerMenu);
        PlayerMenu->insertItem(PlayerMenu->count() - 1, name);
        PlayerMenu->setCurrentIndex(0);
    }
    shownRow_ = 0;
    dealBtn->hide();
    dealTxt->hide();
}

bool JacksScrn::getPlayerData(int index)
{
    if (!session_.choosePlayer(index))
        return false;
    setBetFlds();
    return true;
}

void JacksScrn::setBetFlds()
{
    CasinoWidgets::setFittingText(betFld, CasinoMoney::betText(session_.bet()));
    cashCnv->update();
    LArrowBtn->setVisible(session_.bet() > 1);
    RArrowBtn->setVisible(session_.cash() >= session_.bet());
}

void JacksScrn::LArrowBtn_MouseUp(Qt::KeyboardModifiers modifiers)
{
    arrowClicked(false, modifiers);
}

void JacksScrn::RArrowBtn_MouseUp(Qt::KeyboardModifiers modifiers)
{
    arrowClicked(true, modifiers);
}

void JacksScrn::arrowClicked(bool up, Qt::KeyboardModifiers modifiers)
{
    // Hidden panels count too: a hand left on the table keeps its bet.
    if (refusedMidHand())
        return;
    // Window managers often take Alt with a click, so Shift does it too.
    const qint32 step = (modifiers & (Qt::AltModifier | Qt::ShiftModifier)) ? 10 : 1;
    if (up)
        session_.raiseBet(step);
    else
        session_.lowerBet(step);
    setBetFlds();
}

bool JacksScrn::setTheBet()
{
    // A table's clearing may wait for its shuffle sound past the window's closing.
    if (closed_)
        return false;
    if (session_.takeStake()) {
        cashCnv->update();
        return true;
    }
    showMessage(CasinoMoney::betTooLargeText());
    return false;
}

void JacksScrn::upDateCash(double amount)
{
    session_.credit(amount);
    cashCnv->update();
}

void JacksScrn::cashCnv_Paint(QPainter &g)
{
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(24);
    const QString text = CasinoMoney::formatCash(session_.cash());
    // A fortune wider than the canvas is drawn smaller rather than cut off.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) + 22 > cashCnv->width())
        f.setPixelSize(f.pixelSize() - 1);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(22, 42, text);
    g.setPen(QColor(0x00, 0x00, 0xFF));
    g.drawText(20, 40, text);
}

bool JacksScrn::askChange()
{
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QStringLiteral("Quorvel"));
    box.setText(QStringLiteral("You have more than the refinance total of $1000. "
                               "Do you want to change your cash to $1,000?"));
    box.setInformativeText(QStringLiteral("Click 'Cancel' to leave your current cash. "));
    QPushButton *change = box.addButton(QStringLiteral("Change $"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(change);
    box.exec();
    return box.clickedButton() == change;
}

bool JacksScrn::_FileRefinance_Action()
{
    if (!playerSet())
        return true;
    // With a stake on the table a refinance would be paid on top of the hand's result,
    // so it is refused like a change of player.
    if (!allPanelsAllowBet()) {
        QApplication::beep();
        return true;
    }
    QPointer<JacksScrn> self(this);
    bool change = true;
    if (session_.refinanceAsks())
        change = askChange();
    if (!self || !allPanelsAllowBet())
        return true;
    if (change)
        session_.refinance();
    setBetFlds();
    return true;
}

void JacksScrn::showMessage(const QString &text)
{
    // Below the framed table, so a refused stake leaves the hand's cards in sight.
    const QRect table = topBorder->geometry() | bottomBorder->geometry() | LBorder->geometry()
                      | RBorder->geometry();
    WindowKit::showPlainMessage(text, this,
                                QRect(surface_->mapToGlobal(table.topLeft()), table.size()));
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

void JacksScrn::dealBtn_MouseUp()
{
    dealBtn->hndlMouseUp();
    hndlDealBtn();
}

void JacksScrn::standBtn_MouseUp()
{
    standBtn->hndlMouseUp();
    if (CasinoPanel *shown = shownPanel())
        shown->standPressed();
}

void JacksScrn::dblDownBtn_MouseUp()
{
    dblDownBtn->hndlMouseUp();
    if (CasinoPanel *shown = shownPanel())
        shown->dblDownPressed();
}

void JacksScrn::SplitBtn_MouseUp()
{
    SplitBtn->hndlMouseUp();
    if (CasinoPanel *shown = shownPanel())
        shown->splitPressed();
}

void JacksScrn::surrenderBtn_MouseUp()
{
    surrenderBtn->hndlMouseUp();
    if (CasinoPanel *shown = shownPanel())
        shown->surrenderPressed();
}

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
    setBetFlds();
    return true;
}

void JacksScrn::refundHalf()
{
    session_.refundHalf();
    setBetFlds();
}

// The panels' events by their handler names. Every panel's events reach the window
// through the connections attach makes; these only forward to the same handlers.
void JacksScrn::JOB_Ctrn1_addWinnings(double amount) { upDateCash(amount); }
void JacksScrn::JOB_Ctrn1_setDealBtn(bool) { panelFacesChanged(panel(CasinoGame::JacksOrBetter)); }
void JacksScrn::BJack_Ctrn1_addWinnings(double amount) { upDateCash(amount); }
void JacksScrn::BJack_Ctrn1_setButtons(bool, bool) { panelFacesChanged(panel(CasinoGame::Blackjack)); }
void JacksScrn::Poker_Ctrn1_setButtons(int) { panelFacesChanged(panel(CasinoGame::ThreeCardPoker)); }
bool JacksScrn::Poker_Ctrn1_decreCash() { return decreCash(); }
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
    // A game's item starts that game.
    if (const GameTable::Row *row = games_.rowOfItem(itemName))
        return chooseGameItem(row->game);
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

bool JacksScrn::eventFilter(QObject *watched, QEvent *event)
{
    // A player is chosen only by picking a row from the open list.
    if (watched == PlayerMenu && event->type() == QEvent::Wheel) {
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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
    session_.store();
}

void JacksScrn::closeEvent(QCloseEvent *event)
{
    if (!closed_) {
        closed_ = true;
        Event_Close();
    }
    event->accept();
}
