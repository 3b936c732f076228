/*
 * The golf table's window: it builds the table's widgets on the surface that TableWindow lays out,
 * holds a GolfGame, passes clicks, drags and button presses to it, and redraws labels, boxes,
 * piles and hands from the game's state afterwards. instance() builds the window once, in the
 * order Layout, CreateControls, Open, because every control is made on surface_, which Layout
 * sets. Open starts a timer that opens the setup window. gameReinit loads the preferences into the
 * game, and the deal button then acts on the game's phase: a new hand, the hand's scores, or a new
 * game. The deal timer feeds dealTick into the hands; turns alternate between waiting on the user
 * and the auto-play timer stepping a computer seat, and each hand's turnComplete leads to
 * nextPlayer. All pile input goes through PileCarry, and closeEvent stops every timer and runs the
 * close handover once.
 */
#include "golf/GolfScrn.h"

#include "golf/GolfSound.h"
#include "golf/GolfStrategy.h"
#include "golf/PileCarry.h"
#include "golf/golfPrefsScrn.h"

#include "cards/Globals.h"
#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/cards.h"
#include "shell/TableLabels.h"
#include "shell/TableStyle.h"
#include "shell/TableWindow.h"
#include "shell/Timers.h"
#include "shell/controls/Canvas.h"
#include "shell/controls/myBufferedCnv.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/dialogs/WindowKit.h"
#include "shell/dialogs/helpScrn2.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

#include <chrono>
#include <utility>

namespace {

using TableStyle::kTitleBlue;
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
// The fixed size of the table surface handed to TableWindow::layout; every geometry below is in
// this 840 by 708 space.
constexpr int kContentWidth = 840;
constexpr int kContentHeight = 708;
// The winner's ribbon stands right of the score board; for score row r its top is 262 + 76·r, so
// row 2 puts it at 414, just above that row's total box at 418.
constexpr int kRibbonLeft = 804;
constexpr int kRibbonTop = 262;
constexpr int kRibbonStep = 76;
// The deal lays one card a step.
constexpr std::chrono::milliseconds kDealStepMs{300};
// The setup window opens this long after the table shows.
constexpr std::chrono::milliseconds kShowSetupMs{400};
// A computer turn's first step comes this long after the turn starts; the later steps
// come the speed setting times kAutoStepMsPerSpeed apart.
constexpr std::chrono::milliseconds kFirstAutoStepMs{500};
// The period between later computer steps is the speed setting times this value, so speed 3 gives
// 2400 ms.
constexpr std::chrono::milliseconds kAutoStepMsPerSpeed{800};

// Shared by every GolfScrn at file scope; setCloseHandover replaces it, and closeEvent calls it
// once.
std::function<void()> closeHandover;

using GolfSound::play;

// Index 0 to 2 are the texts for stages 1 to 3, 3 is shown when a hand ends and 4 between hands;
// an index with no entry yields an empty text.
QString instruction(int index)
{
    return Globals::myTxts.value(index);
}

// Both roles are set so the colour takes on labels (WindowText) and on edit widgets (Text) alike.
void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

// A one-line centred label showing its text as plain text, never as markup.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &r,
                  const QColor &colour, bool bold = false, bool italic = false, int pixelSize = 0)
{
    QLabel *label = TableLabels::label(parent, text, r, colour, Qt::AlignCenter, pixelSize);
    label->setObjectName(name);
    QFont f = label->font();
    f.setBold(bold);
    f.setItalic(italic);
    label->setFont(f);
    setTextColour(label, colour);
    return label;
}

// A name cut to its label's width keeps the whole name in the tip.
void setNameText(QLabel *label, const QString &name)
{
    TableLabels::setNameText(label, name);
    // The tip stays empty while the label shows the whole name, so only a shortened name gets one.
    label->setToolTip(label->text() == name ? QString() : name);
}

// The deal button's caption in each phase of the table.
QString dealCaption(GolfGame::Phase phase)
{
    // HandOver gives "Update Scores", SetupDismissed and GameOver give "New Game", and every other
    // phase falls through to "Deal"; dealOffered then decides whether the button is shown at all.
    switch (phase) {
    case GolfGame::Phase::HandOver:
        return QStringLiteral("Update Scores");
    case GolfGame::Phase::SetupDismissed:
    case GolfGame::Phase::GameOver:
        return QStringLiteral("New Game");
    case GolfGame::Phase::NoGame:
    case GolfGame::Phase::BetweenHands:
    case GolfGame::Phase::Shuffling:
    case GolfGame::Phase::Dealing:
    case GolfGame::Phase::Playing:
        break;
    }
    return QStringLiteral("Deal");
}

// Whether the deal button offers its caption: not before a game is set up, nor while a
// hand is shuffled, dealt or played.
bool dealOffered(GolfGame::Phase phase)
{
    // NoGame is hidden, so before the first gameReinit the table shows no button to deal with.
    switch (phase) {
    case GolfGame::Phase::SetupDismissed:
    case GolfGame::Phase::BetweenHands:
    case GolfGame::Phase::HandOver:
    case GolfGame::Phase::GameOver:
        return true;
    case GolfGame::Phase::NoGame:
    case GolfGame::Phase::Shuffling:
    case GolfGame::Phase::Dealing:
    case GolfGame::Phase::Playing:
        break;
    }
    return false;
}

// A read-only one-line box (hand points and totals).
QLineEdit *makeBox(QWidget *parent, const QString &name, const QRect &r, const QColor &background,
                   Qt::Alignment alignment)
{
    // The background is set through the palette's Base role; the text is always black, whatever
    // the background.
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(r);
    box->setReadOnly(true);
    box->setAlignment(alignment);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, kBlack);
    box->setPalette(pal);
    return box;
}

} // namespace

QPointer<GolfScrn> GolfScrn::instance_;

// A window that is closed but not yet deleted does not count as open, so a new one is built in its
// place.
GolfScrn *GolfScrn::instance()
{
    if (GolfScrn *open = existing())
        return open;
    instance_ = new GolfScrn();
    instance_->Layout();
    instance_->CreateControls();
    instance_->Open();
    return instance_;
}

GolfScrn *GolfScrn::existing()
{
    // The QPointer turns null once the self-deleting window is destroyed; closed_ covers the span
    // between the close and the deletion.
    return instance_ && !instance_->closed_ ? instance_.data() : nullptr;
}

std::function<void()> GolfScrn::setCloseHandover(std::function<void()> handover)
{
    // The previous handover is returned so the caller can put it back; passing an empty function
    // clears it.
    std::swap(closeHandover, handover);
    return handover;
}

GolfScrn::GolfScrn()
    : QMainWindow(nullptr)
{
    // The window deletes itself after closing, which nulls instance_.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("GolfScrn"));
}

GolfScrn::~GolfScrn() = default;

// ---------------------------------------------------------------------------
// Building

void GolfScrn::Layout()
{
    const TableWindow::Parts parts = TableWindow::layout(this, QStringLiteral("Golf Card Game"),
                                                         QSize(kContentWidth, kContentHeight));
    menuBar1 = parts.menuBar;
    surface_ = parts.surface;
}

void GolfScrn::CreateControls()
{
    // createPiles makes pileCarry_ inside _CreateControls0; the timers come last, so no timer can
    // fire before the widgets it touches exist.
    _CreateControls0();
    _CreateControls1();
    createTimers();
}

void GolfScrn::_CreateControls0()
{
    createSeats();
    createPiles();
    createButtons();
    createPointBoxes();
    createScoreBoard();
}

void GolfScrn::createSeats()
{
    QWidget *s = surface_;
    // Index i is seat i + 1: bottom, left, top and right.
    const QPoint handPlaces[Golf::kSeats] = {{253, 459}, {30, 240}, {250, 20}, {483, 240}};
    for (int i = 0; i < Golf::kSeats; ++i) {
        auto *hand = new golf_Ctrn(s);
        hand->setObjectName(QStringLiteral("myPlayer%1").arg(i + 1));
        hand->move(handPlaces[i]);
        hand->setHost(this);
        connect(hand, &golf_Ctrn::turnComplete, this, &GolfScrn::myPlayer_turnComplete);
        // Seat 1 is played at this computer, so only seats 2 to 4 get the automatic-move signals.
        if (i > 0) {
            connect(hand, &golf_Ctrn::autoTakeCard, this, &GolfScrn::myPlayer_autoTakeCard);
            connect(hand, &golf_Ctrn::autoDrawCard, this, &GolfScrn::myPlayer_autoDrawCard);
            connect(hand, &golf_Ctrn::autoDiscardTheDraw, this,
                    &GolfScrn::myPlayer_autoDiscardTheDraw);
        }
        myPlayer_.at(size_t(i)) = hand;
    }
    // Each name label is 100 by 20, set 40 pixels right of its hand's corner and 20 above it (for
    // seat 1: 253 + 40 = 293, 459 − 20 = 439). PlLabel_ 0 to 3 are these seat names; 4 to 7 are
    // the score-board names.
    const QRect nameRects[Golf::kSeats] = {{293, 439, 100, 20}, {70, 220, 100, 20},
                                           {290, 0, 100, 20}, {523, 220, 100, 20}};
    for (int i = 0; i < Golf::kSeats; ++i)
        PlLabel_.at(size_t(i)) = makeLabel(s, QStringLiteral("PlLabel%1").arg(i), QString(),
                                           nameRects[i], kTitleBlue);
}

void GolfScrn::createPiles()
{
    QWidget *s = surface_;
    drawPile = new myBufferedCnv(s);
    drawPile->setObjectName(QStringLiteral("drawPile"));
    drawPile->setGeometry(QRect(QPoint(267, 303), TableStyle::kCardSize));
    connect(drawPile, &myBufferedCnv::Paint, this, &GolfScrn::drawPile_Paint);
    connect(drawPile, &myBufferedCnv::MouseDown, this, &GolfScrn::drawPile_MouseDown);
    // The release on the draw pile is the draw in stage 1, so the coordinates are not used.
    connect(drawPile, &myBufferedCnv::MouseUp, this, [this](int, int) { drawPile_MouseUp(); });

    discardPile = new myBufferedCnv(s);
    discardPile->setObjectName(QStringLiteral("discardPile"));
    discardPile->setGeometry(QRect(QPoint(347, 303), TableStyle::kCardSize));
    // The pile takes the cards carried from the piles.
    discardPile->setAcceptDrops(true);
    connect(discardPile, &myBufferedCnv::Paint, this, &GolfScrn::discardPile_Paint);
    connect(discardPile, &myBufferedCnv::MouseDown, this, &GolfScrn::discardPile_MouseDown);
    // Only data that the carry recognises as its own card is let in; any other drag is ignored.
    connect(discardPile, &myBufferedCnv::DragEnter, this, [this](QDragEnterEvent *event) {
        if (isOwnCardDrop(event->mimeData()))
            event->acceptProposedAction();
        else
            event->ignore();
    });
    connect(discardPile, &myBufferedCnv::DropObject, this, [this](QDropEvent *event) {
        if (discardPile_DropObject(event->mimeData()))
            event->acceptProposedAction();
        else
            event->ignore();
    });

    // A drag on either pile, and a release on the discard pile, are the carry's alone.
    pileCarry_ = new PileCarry(game_, drawPile, discardPile, this);
    connect(drawPile, &myBufferedCnv::MouseDrag, pileCarry_,
            [this](int x, int y) { pileCarry_->drag(GolfGame::Pile::Draw, QPoint(x, y)); });
    connect(discardPile, &myBufferedCnv::MouseDrag, pileCarry_,
            [this](int x, int y) { pileCarry_->drag(GolfGame::Pile::Discard, QPoint(x, y)); });
    connect(discardPile, &myBufferedCnv::MouseUp, pileCarry_,
            [this](int, int) { pileCarry_->release(GolfGame::Pile::Discard); });
    // When the carry moves the stage on, the instruction box follows it for a seat played at this
    // computer.
    connect(pileCarry_, &PileCarry::stageChanged, this, &GolfScrn::showStageText);

    // The pile captions are 23 pixels above the piles, which start at y 303.
    StaticText1 = makeLabel(s, QStringLiteral("StaticText1"), QStringLiteral("Draw"),
                            QRect(267, 280, TableStyle::kCardWidth, 20), kTitleBlue, false, true);
    StaticText2 = makeLabel(s, QStringLiteral("StaticText2"), QStringLiteral("Discard"),
                            QRect(347, 280, TableStyle::kCardWidth, 20), kTitleBlue, false, true);
}

void GolfScrn::createButtons()
{
    QWidget *s = surface_;
    dealBtn = new newCnvBtn(s);
    dealBtn->setObjectName(QStringLiteral("dealBtn"));
    dealBtn->setGeometry(690, 32, 120, 29);
    connect(dealBtn, &newCnvBtn::MouseUp, this, [this](int, int) { dealBtn_MouseUp(); });

    endBtn = new newCnvBtn(s);
    endBtn->setObjectName(QStringLiteral("endBtn"));
    endBtn->setGeometry(690, 82, 120, 29);
    connect(endBtn, &newCnvBtn::MouseUp, this, [this](int, int) { endBtn_MouseUp(); });
}

void GolfScrn::createPointBoxes()
{
    QWidget *s = surface_;
    const QRect ptsRects[Golf::kSeats] = {{450, 589, 60, 22}, {90, 500, 60, 22},
                                          {450, 150, 60, 22}, {543, 500, 60, 22}};
    for (int i = 0; i < Golf::kSeats; ++i) {
        QLineEdit *box = makeBox(s, QStringLiteral("PtsTotal%1").arg(i), ptsRects[i],
                                 QColor(0xEE, 0xEE, 0xEE), Qt::AlignLeft | Qt::AlignVCenter);
        // The filter is needed for eventFilter, which moves focus off these read-only boxes.
        box->installEventFilter(this);
        PtsTotal_.at(size_t(i)) = box;
    }
    // Each caption is 20 pixels above its box and 16 tall (22 − 6), drawn at a pixel size of 10:
    // for seat 1 it spans y 569 to 585.
    for (int i = 0; i < Golf::kSeats; ++i)
        curPtsTxt_.at(size_t(i)) = makeLabel(
            s, QStringLiteral("curPtsTxt%1").arg(i), QStringLiteral("Cur Points"),
            ptsRects[i].translated(0, -20).adjusted(0, 0, 0, -6), kBlack, false, false, 10);
}

void GolfScrn::createScoreBoard()
{
    QWidget *s = surface_;
    StaticText4 = makeLabel(s, QStringLiteral("StaticText4"), QStringLiteral("** Total Scores **"),
                            QRect(680, 198, 140, 20), kTitleBlue, true);

    // Bottom row first; names 24 pixels above their totals.
    const int totalTops[Golf::kSeats] = {266, 342, 418, 492};
    const char *const rowNames[Golf::kSeats] = {"Player One", "Player Two", "Player Three",
                                                "Player Four"};
    // Row 0 is the top row. A name label ends at its total's top − 4, well below the previous
    // row's box; at row 1, the label spans 318 to 338 and the row-0 box ends at 288.
    for (int row = Golf::kSeats - 1; row >= 0; --row) {
        PlScore_.at(size_t(row)) = makeBox(s, QStringLiteral("PlScore%1").arg(row),
                                           QRect(720, totalTops[row], 60, 22), Qt::white,
                                           Qt::AlignCenter);
        PlLabel_.at(size_t(row + 4)) =
            makeLabel(s, QStringLiteral("PlLabel%1").arg(row + 4), QString::fromLatin1(rowNames[row]),
                      QRect(680, totalTops[row] - 24, 140, 20), kTitleBlue);
    }
}

void GolfScrn::_CreateControls1()
{
    QWidget *s = surface_;
    // The rule sits at y 224, under the "** Total Scores **" heading (198 + 20).
    auto *line = new QFrame(s);
    line->setObjectName(QStringLiteral("Separator1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(695, 224, 105, 3);
    Separator1 = line;

    showGameCt = makeLabel(s, QStringLiteral("showGameCt"), QStringLiteral("Hand #"),
                           QRect(690, 160, 120, 20), kBlack, false, true);

    // The ribbon is its picture, drawn at its own size.
    auto *ribbon = new Canvas(s);
    ribbon->setBackdrop(Res::blueRib2());
    blueRibbonCnv = ribbon;
    blueRibbonCnv->setObjectName(QStringLiteral("blueRibbonCnv"));
    blueRibbonCnv->setGeometry(kRibbonLeft, kRibbonTop, 32, 53);
    blueRibbonCnv->hide();

    StaticText3 = makeLabel(s, QStringLiteral("StaticText3"), QStringLiteral("-- Instructions --"),
                            QRect(30, 10, 180, 20), kTitleBlue);
    // Read-only and without scroll bars; addInstrText writes a computer turn's log here and the
    // stage texts replace it, while instrTxt_SelChange keeps any selection from forming.
    instrTxt = new QPlainTextEdit(s);
    instrTxt->setObjectName(QStringLiteral("instrTxt"));
    instrTxt->setGeometry(20, 40, 200, 148);
    instrTxt->setReadOnly(true);
    instrTxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    instrTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette pal = instrTxt->palette();
        pal.setColor(QPalette::Base, QColor(0xEE, 0xEE, 0xEE));
        pal.setColor(QPalette::Text, kBlack);
        instrTxt->setPalette(pal);
    }
    connect(instrTxt, &QPlainTextEdit::selectionChanged, this, &GolfScrn::instrTxt_SelChange);

    // The focus sink lies wholly left of the table, so it is never seen. It takes no
    // typing, so its caret does not blink: a blinking caret would wake the program
    // twice a second while a person thinks.
    stlfocus = new QLineEdit(s);
    stlfocus->setObjectName(QStringLiteral("stlfocus"));
    stlfocus->setGeometry(-57, 500, 36, 22);
    stlfocus->setReadOnly(true);
}

void GolfScrn::createTimers()
{
    // The deal timer repeats every 300 ms until the deal ends, and the setup timer fires once, 400
    // ms after Open or after "New Game".
    dealTimer_ = Timers::make(this, "dealTimer", kDealStepMs, Timers::Shot::Repeating,
                              &GolfScrn::dealTimer_Action);
    showPrefTimer_ = Timers::make(this, "showPrefTimer", kShowSetupMs, Timers::Shot::Single,
                                  &GolfScrn::showPrefTimer_Action);
    // Its period is set at each start (setAutoPlayTimer).
    autoPlayTimer_ = Timers::make(this, "autoPlayTimer", kFirstAutoStepMs, Timers::Shot::Repeating,
                                  &GolfScrn::autoPlayTimer_Action);
}

void GolfScrn::Open()
{
    // All eight labels get a numbered text, "Player #1" to "Player #8", until setPlayerNames
    // writes the seat and row names after gameReinit.
    for (int i = 0; i < 8; ++i)
        PlLabel_Open(i);
    // No hand before a game is set up: the deal button shows once gameReinit has run.
    dealBtn_Open();
    endBtn_Open();
    showPrefTimer_->start();
}

void GolfScrn::PlLabel_Open(int index)
{
    PlLabel(index)->setText(QStringLiteral("Player #%1").arg(index + 1));
}

void GolfScrn::dealBtn_Open()
{
    showDealBtn();
}

void GolfScrn::showDealBtn()
{
    // The caption and the visibility both come from the phase alone, so calling this after any
    // phase change keeps the button in step.
    const GolfGame::Phase phase = game_.phase();
    dealBtn->setCaption(dealCaption(phase), true);
    dealBtn->setVisible(dealOffered(phase));
    dealBtn->update();
}

void GolfScrn::endBtn_Open()
{
    endBtn->setCaption(QStringLiteral("Close Screen"), false);
}

golf_Ctrn *GolfScrn::myPlayer(int seat) const
{
    // Null outside seats 1 to 4; the callers here pass seats that come from the game.
    if (seat < 1 || seat > Golf::kSeats)
        return nullptr;
    return myPlayer_.at(size_t(seat - 1));
}

// ---------------------------------------------------------------------------
// Game start, new hand and the deal

void GolfScrn::showPrefTimer_Action()
{
    openSetup();
}

void GolfScrn::openSetup()
{
    // Once closed, no setup window opens, even if a queued timer still fires.
    if (closed_)
        return;
    golfPrefsScrn::instance(this)->open();
}

void GolfScrn::setupDismissed()
{
    // Only a table waiting for its setup moves to SetupDismissed; the button then reads "New
    // Game".
    if (closed_ || !game_.setupDismissed())
        return;
    showDealBtn();
}

void GolfScrn::gameReinit()
{
    // A deal in progress must not keep ticking into the hand that gameReinit drops.
    dealTimer_->stop();
    game_.gameReinit(PrefsModule::prPlayerNames, PrefsModule::prGolfGameLen,
                     PrefsModule::prUsePairsScoring);
    blueRibbonCnv->hide();
    instrTxt->setPlainText(QStringLiteral("Click the DEAL button to start the hand."));
    setPlayerNames();
    showDealBtn();
}

void GolfScrn::setPlayerNames()
{
    for (int seat = 1; seat <= Golf::kSeats; ++seat) {
        // The seat labels always show seatName, which is never empty; without partners each score
        // row is named for its seat, with partners only rows 0 and 1 are named and rows 2 and 3
        // are hidden with their totals.
        setNameText(PlLabel(seat - 1), game_.seatName(seat));
        if (!game_.usePairs())
            setNameText(PlLabel(seat + 3), game_.rowName(seat - 1));
    }
    if (game_.usePairs()) {
        setNameText(PlLabel(4), game_.rowName(0));
        setNameText(PlLabel(5), game_.rowName(1));
    }
    for (int row = 2; row < 4; ++row) {
        PlLabel(row + 4)->setVisible(!game_.usePairs());
        PlScore(row)->setVisible(!game_.usePairs());
    }
}

void GolfScrn::dealBtn_MouseUp()
{
    dealBtn->hndlMouseUp();
    // The button does what its caption says, and its caption is the table's phase.
    switch (game_.phase()) {
    case GolfGame::Phase::BetweenHands:
        newHand();
        break;
    case GolfGame::Phase::HandOver:
        hndlHandEnd();
        break;
    case GolfGame::Phase::SetupDismissed:
    case GolfGame::Phase::GameOver:
        // After the last hand, or after the setup window was closed without settings.
        if (!game_.newGame())
            return;
        showDealBtn();
        // The hands and score boxes are emptied, and the setup timer opens the setup window again
        // 400 ms later.
        for (int seat = 1; seat <= Golf::kSeats; ++seat)
            myPlayer(seat)->reinit(quint8(seat));
        for (int row = 0; row < 4; ++row)
            PlScore(row)->clear();
        showPrefTimer_->start();
        break;
    case GolfGame::Phase::NoGame:
    case GolfGame::Phase::Shuffling:
    case GolfGame::Phase::Dealing:
    case GolfGame::Phase::Playing:
        break;
    }
}

void GolfScrn::newHand()
{
    // beginHand moves the phase to Shuffling, which hides the button and makes a second click fall
    // into the case that does nothing.
    if (!game_.beginHand())
        return;
    // Hidden before the shuffle, which may wait for its sound.
    showDealBtn();
    // The shuffle may run the event loop while its sound plays, so the window may be closed or
    // deleted by the time it returns; both cases are checked before any member is used.
    QPointer<GolfScrn> self(this);
    auto deck = std::make_unique<cards>(quint8(1));
    deck->doShuffle();
    if (!self || closed_)
        return;
    myCards_ = std::move(deck);
    // A stacked deck is used only when it has more than 16 cards, enough for the 16 dealt cards
    // and the first discard: with 17 it is taken, with 16 the shuffled deck is.
    const QStringList &order =
        stackedDeck_.size() > Golf::kFirstDiscardPos ? stackedDeck_ : myCards_->myDeck;
    // newHand refuses a deck shorter than 17 cards, or a hand that beginHand did not claim.
    if (!game_.newHand(order))
        return;
    showGameCt->setText(
        QStringLiteral("Hand #%1 of %2").arg(game_.roundCounter()).arg(game_.roundTotal()));
    for (int seat = 1; seat <= Golf::kSeats; ++seat)
        myPlayer(seat)->reinit(quint8(seat));
    // newHand has chosen the hand's first seat, whose name turns red.
    setTextColour(PlLabel(game_.curPlayer() - 1), kRed);
    pileCarry_->showPiles();
    dealTimer_->start();
}

void GolfScrn::dealTimer_Action()
{
    // A hand's deal is 16 card ticks, one first-discard tick and the tick that ends the deal: 18
    // ticks, 300 ms apart, about 5.4 s.
    const GolfGame::DealStep step = game_.dealTick();
    switch (step.kind) {
    case GolfGame::DealStep::Card:
        myPlayer(step.seat)->acceptDeal(step.slot);
        break;
    case GolfGame::DealStep::FirstDiscard:
        discardPile->update();
        break;
    case GolfGame::DealStep::DealEnd:
        instrTxt->setPlainText(instruction(0));
        play(Res::bing());
        dealTimer_->stop();
        // The first seat's turn starts only after the deal timer has stopped.
        setPlayerAutoplay();
        showStageText();
        break;
    case GolfGame::DealStep::None:
        dealTimer_->stop();
        break;
    }
}

// ---------------------------------------------------------------------------
// Turns

void GolfScrn::setPlayerAutoplay()
{
    // A seat played at this computer waits for the user: a sound and the stage-1 text, with no
    // timer running.
    if (game_.isCurHuman()) {
        play(Res::bing());
        instrTxt->setPlainText(instruction(0));
        return;
    }
    // The first timer tick raises the step to 0.
    autoPlayStage_ = -1;
    setAutoPlayTimer(true, true);
    addInstrText(TurnLog::TurnStart);
}

void GolfScrn::setAutoPlayTimer(bool start, bool first)
{
    // Stopping also drops any step held back by the quit question, so a finished turn is not
    // resumed when the question closes.
    if (!start) {
        autoPlayHeld_ = false;
        autoPlayTimer_->stop();
        return;
    }
    // Speed 0 (no setup confirmed) gives a zero period: one step per pass of the
    // event loop, still in order.
    autoPlayTimer_->setInterval(first ? kFirstAutoStepMs
                                      : qMax(0, PrefsModule::prGolfGameSpeed) * kAutoStepMsPerSpeed);
    // While the quit question is open, a start is only noted; the question starts the timer itself
    // when it is answered with Cancel.
    if (holdAutoPlay_)
        autoPlayHeld_ = true;
    else
        autoPlayTimer_->start();
}

void GolfScrn::autoPlayTimer_Action()
{
    autoPlayLoop();
}

void GolfScrn::autoPlayLoop()
{
    // Only a computer seat's turn in a hand being played is stepped (its placed
    // card still waits for the step that ends the turn), and never after closing.
    if (closed_ || game_.phase() != GolfGame::Phase::Playing || game_.isCurHuman()) {
        setAutoPlayTimer(false, false);
        return;
    }
    // Step 0 comes 500 ms after the turn starts and restarts the timer with the speed period;
    // every step, with the current discard and drawn card, is handed to the seat's hand, which
    // decides its move.
    ++autoPlayStage_;
    if (autoPlayStage_ == 0)
        setAutoPlayTimer(true, false);
    if (golf_Ctrn *hand = myPlayer(game_.curPlayer()))
        hand->hndlAutoPlay(autoPlayStage_, game_.discardVal(), game_.drawVal());
}

void GolfScrn::myPlayer_autoTakeCard(bool fromDiscard, const QString &)
{
    // The card that was given up (the second argument) is already the top discard in the game, so
    // only the piles are redrawn here.
    discardPile->update();
    if (!fromDiscard) {
        drawPile->update();
        addInstrText(TurnLog::PlaysDrawn);
    } else {
        addInstrText(TurnLog::TakesDiscard);
    }
    play(Res::cardDeal2());
    // The card is placed: the next tick ends the turn.
    autoPlayStage_ = GolfStrategy::kPlacedStep;
}

void GolfScrn::myPlayer_autoDrawCard()
{
    // The drawn card now shows on the draw pile.
    drawPile->update();
    addInstrText(TurnLog::Draws);
}

void GolfScrn::myPlayer_autoDiscardTheDraw()
{
    // The carry redraws both piles for the new discard.
    pileCarry_->refresh();
    addInstrText(TurnLog::DiscardsDrawn);
}

void GolfScrn::addInstrText(TurnLog line)
{
    // The whole name, also when its label over the hand is too narrow for it, held in
    // a first-strong isolate so that a right-to-left name cannot reorder the sentence.
    const QString name = QChar(0x2068) + game_.seatName(game_.curPlayer()) + QChar(0x2069);
    QString move;
    switch (line) {
    case TurnLog::TurnStart:
        instrTxt->setPlainText(name + QStringLiteral("'s turn to play."));
        return;
    case TurnLog::TakesDiscard:
        move = QStringLiteral(" takes the discard.");
        break;
    case TurnLog::PlaysDrawn:
        move = QStringLiteral(" plays the dealt card.");
        break;
    case TurnLog::DiscardsDrawn:
        move = QStringLiteral(" discards the deal and plays a card.");
        break;
    case TurnLog::Draws:
        move = QStringLiteral(" draws from the deck.");
        break;
    }
    instrTxt->setPlainText(instrTxt->toPlainText() + QLatin1Char('\n') + name + move);
}

void GolfScrn::showStageText()
{
    // Stages 1 to 3 pick texts 0 to 2 for a seat played at this computer; during a computer seat's
    // turn the box keeps its log.
    const int stage = game_.playStage();
    if (game_.isCurHuman() && stage >= 1 && stage <= 3)
        instrTxt->setPlainText(instruction(stage - 1));
}

void GolfScrn::myPlayer_turnComplete()
{
    // A computer seat's turn ends here (or by the user's stage-3 click on its card).
    if (game_.curPlayer() != 1)
        setAutoPlayTimer(false, false);
    nextPlayer();
}

void GolfScrn::nextPlayer()
{
    // If no hand is in play, nothing changes on screen.
    const GolfGame::TurnEnd end = game_.nextPlayer();
    if (!end.done)
        return;
    // The seat that just played shows its new hand points, and its hand hides the peeks that the
    // game ended.
    PtsTotal(end.seat - 1)->setText(QString::number(end.points));
    myPlayer(end.seat)->playerReinit(end.peeksEnded);
    // After the 16th turn, the last seat keeps its red name until hndlHandEnd, and the button
    // reads "Update Scores".
    if (end.handOver) {
        play(Res::handEnd());
        instrTxt->setPlainText(instruction(3));
        showDealBtn();
        return;
    }
    refreshHands();
    setLabelColours();
    setPlayerAutoplay();
}

void GolfScrn::setLabelColours()
{
    // Only the current seat's name label is red; curPlayer counts from 1, the labels from 0.
    for (int i = 0; i < Golf::kSeats; ++i)
        setTextColour(PlLabel(i), i == game_.curPlayer() - 1 ? kRed : kBlack);
}

void GolfScrn::refreshHands()
{
    for (golf_Ctrn *hand : myPlayer_)
        hand->update();
}

// ---------------------------------------------------------------------------
// The piles and carried cards

void GolfScrn::drawPile_Paint()
{
    // Painting and all pile presses, drags and drops go to the carry, which holds the carried card
    // together with the game.
    pileCarry_->paintDrawPile();
}

void GolfScrn::discardPile_Paint()
{
    pileCarry_->paintDiscardPile();
}

void GolfScrn::drawPile_MouseDown(int x, int y)
{
    pileCarry_->press(GolfGame::Pile::Draw, QPoint(x, y));
}

void GolfScrn::drawPile_MouseUp()
{
    pileCarry_->release(GolfGame::Pile::Draw);
}

void GolfScrn::discardPile_MouseDown(int x, int y)
{
    pileCarry_->press(GolfGame::Pile::Discard, QPoint(x, y));
}

bool GolfScrn::discardPile_DropObject(const QMimeData *mime)
{
    return pileCarry_->dropOnDiscard(mime);
}

bool GolfScrn::isOwnCardDrop(const QMimeData *mime) const
{
    return pileCarry_->isOwnCardDrop(mime);
}

GolfGame::SlotMove GolfScrn::exchangeCards(int seat, int slot)
{
    // The carry returns the game's SlotMove for a carried card let go on a slot.
    return pileCarry_->dropOnSlot(seat, slot);
}

bool GolfScrn::prohibitRefresh() const
{
    return pileCarry_->prohibitRefresh();
}

// ---------------------------------------------------------------------------
// End of hand and of game

void GolfScrn::hndlHandEnd()
{
    // Nothing happens unless a finished hand was waiting for its scores.
    const GolfGame::HandEnd end = game_.hndlHandEnd();
    if (!end.done)
        return;
    // A row with a total shows it with at least three digits (7 as "007"); with partners, rows 2
    // and 3 have none and stay hidden. The same loop resets all four seats' hand points to "0".
    for (int row = 0; row < 4; ++row) {
        if (const std::optional<int> total = game_.total(row))
            PlScore(row)->setText(Golf::formatTotal(*total));
        PtsTotal(row)->setText(QStringLiteral("0"));
    }
    // The last seat's name turns black again now that the hand is scored.
    setTextColour(PlLabel(end.lastSeat - 1), kBlack);
    if (end.gameOver) {
        hndlGameEnd();
    } else {
        instrTxt->setPlainText(instruction(4));
        endBtn->setCaption(QStringLiteral("Close Screen"), false);
        endBtn->update();
    }
    showDealBtn();
}

void GolfScrn::hndlGameEnd()
{
    // With the last winning row at 1, the ribbon's top is 262 + 76 = 338, beside the second total.
    const GolfGame::Winners winners = game_.determineWinner();
    instrTxt->setPlainText(winners.announcement);
    if (winners.ribbonRow >= 0) {
        blueRibbonCnv->move(kRibbonLeft, kRibbonTop + kRibbonStep * winners.ribbonRow);
        blueRibbonCnv->show();
    }
}

// ---------------------------------------------------------------------------
// Small handlers, menus and closing

void GolfScrn::instrTxt_SelChange()
{
    // A selection collapses to its start at once, so no text can be selected; the blocker keeps
    // setTextCursor from re-entering this handler.
    QTextCursor cursor = instrTxt->textCursor();
    if (!cursor.hasSelection())
        return;
    cursor.setPosition(cursor.selectionStart());
    const QSignalBlocker block(instrTxt);
    instrTxt->setTextCursor(cursor);
}

bool GolfScrn::eventFilter(QObject *watched, QEvent *event)
{
    // A point box that gains focus hands it straight to stlfocus, so no caret shows in the box.
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit *box : PtsTotal_)
            if (watched == box) {
                // No hand-points box keeps a caret: the focus goes to the hidden field.
                stlfocus->setFocus();
                break;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

void GolfScrn::endBtn_MouseUp()
{
    endBtn->hndlMouseUp();
    // close() leads to closeEvent, which stops the timers and runs the handover.
    close();
}

QStringList GolfScrn::menuItemNames() const
{
    // These names are answered by menuItemAction; any other name returns false.
    return {QStringLiteral("InstructionViewInstructions"), QStringLiteral("InstructionPreferences")};
}

bool GolfScrn::menuItemAction(const QString &itemName)
{
    if (itemName == QLatin1String("InstructionViewInstructions"))
        return _InstructionViewInstructions_Action();
    if (itemName == QLatin1String("InstructionPreferences"))
        return _InstructionPreferences_Action();
    return false;
}

bool GolfScrn::_InstructionViewInstructions_Action()
{
    // A new help window each time, shown on its own.
    auto *help = new helpScrn2(4);
    help->show();
    return true;
}

bool GolfScrn::_InstructionPreferences_Action()
{
    // exec runs a nested event loop, during which the window may close and be deleted.
    QPointer<GolfScrn> self(this);
    // No parent: the window may close while the question is open.
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QStringLiteral("Golf Card Game"));
    box.setText(QStringLiteral("Quit this game and return to the starting screen?"));
    box.setInformativeText(QStringLiteral("Click Cancel to continue playing GOLF. "));
    QPushButton *quit = box.addButton(QStringLiteral("Quit Game"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(quit);
    // The cards stay in sight while the player decides.
    WindowKit::openClearOf(&box, keepClear());
    // No computer seat plays behind the question.
    holdAutoPlay_ = true;
    // Whether a computer step was pending is remembered, so Cancel can restart the timer.
    autoPlayHeld_ = autoPlayTimer_->isActive();
    autoPlayTimer_->stop();
    box.exec();
    // The other timers ran while the question was open; the window may be gone by now.
    if (!self || closed_)
        return true;
    holdAutoPlay_ = false;
    // std::exchange clears the held flag as it is read, so the timer restarts only once.
    if (box.clickedButton() == quit)
        close();
    else if (std::exchange(autoPlayHeld_, false))
        autoPlayTimer_->start();
    return true;
}

QList<QRegion> GolfScrn::keepClear() const
{
    // Hand by hand, each with its frame (red on the seat whose turn it is): the hands
    // stand apart, and a box may stand in a gap between them. Each seat's points too,
    // with their caption: a hand's end is read there.
    const auto onScreen = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QRegion clear = QRegion(onScreen(drawPile)) | onScreen(discardPile);
    for (const golf_Ctrn *hand : myPlayer_)
        clear |= onScreen(hand);
    for (int i = 0; i < Golf::kSeats; ++i)
        clear |= QRegion(onScreen(curPtsTxt(i))) | onScreen(PtsTotal(i));
    return {clear};
}

void GolfScrn::stopTimers()
{
    // Every timer is stopped, so none fires into a closing window.
    dealTimer_->stop();
    showPrefTimer_->stop();
    autoPlayTimer_->stop();
}

void GolfScrn::closeEvent(QCloseEvent *event)
{
    // closed_ makes a second closeEvent skip the timers and the handover; the event is accepted
    // either way, and the window then deletes itself.
    if (!closed_) {
        closed_ = true;
        stopTimers();
        // The next window shows inside this close, so a window is on screen throughout.
        if (closeHandover)
            closeHandover();
    }
    event->accept();
}
