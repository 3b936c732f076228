#include "poker/Poker_Ctrn.h"

#include "cards/Globals.h"
#include "cards/Notifier.h"
#include "cards/Pictures.h"
#include "cards/Resources.h"
#include "cards/ShufThread.h"
#include "cards/cards.h"
#include "shell/TableLabels.h"
#include "shell/TableStyle.h"
#include "shell/Timers.h"
#include "shell/controls/Canvas.h"
#include "shell/controls/myBufferedCnv.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kPanelWidth = 600;
constexpr int kPanelHeight = 294;
// One card of the reveal a tick; the finished hand stays on show this long.
constexpr std::chrono::milliseconds kDeal{300};
constexpr std::chrono::milliseconds kRefresh{4000};

// A plain canvas on the table, drawn by its owner's paint handler.
Canvas *tableCnv(QWidget *parent, const QString &name, const QRect &r, Canvas::PaintHandler paint)
{
    auto *cnv = new Canvas(parent, std::move(paint));
    cnv->setObjectName(name);
    cnv->setGeometry(r);
    return cnv;
}

// The picture at the canvas's corner at its own size; nothing while it is missing.
void drawSpot(QPainter &g, const QPixmap *picture)
{
    if (picture && !picture->isNull())
        g.drawPixmap(0, 0, *picture);
}

} // namespace

Poker_Ctrn::Poker_Ctrn(QWidget *parent)
    : CardTablePanel(parent)
{
    setObjectName(QStringLiteral("Poker_Ctrn"));
    setFixedSize(kPanelWidth, kPanelHeight);

    // Created in this order: a later control lies above the earlier ones.
    greenTurf_ = tableCnv(this, QStringLiteral("GreenTurf"), QRect(0, 0, kPanelWidth, kPanelHeight), {});
    QWidget *s = greenTurf_;

    staticText1_ = TableLabels::label(s, QStringLiteral("Dealer"), QRect(250, 7, 100, 20),
                                      TableStyle::kLightYellow);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));

    // The two card-slot arrays, the dealer's row first; each slot is drawn by its row's
    // paint handler.
    using SlotPaint = void (Poker_Ctrn::*)(int);
    const auto slotRow = [this, s](const char *name, int top, SlotPaint paint,
                                   std::array<myBufferedCnv *, TcpHand::kHandSize> &row) {
        for (int i = 0; i < TcpHand::kHandSize; ++i) {
            auto *slot = new myBufferedCnv(s);
            slot->setObjectName(QLatin1String(name) + QString::number(i));
            slot->setGeometry(QRect(QPoint(180 + 84 * i, top), TableStyle::kCardSize));
            slot->setFocusPolicy(Qt::NoFocus);
            connect(slot, &myBufferedCnv::Paint, this, [this, paint, i] { (this->*paint)(i); });
            row[i] = slot;
        }
    };
    slotRow("dlrCardCnv", 30, &Poker_Ctrn::dlrCardCnv_Paint, dlrCardCnv_);
    slotRow("plCardCnv", 170, &Poker_Ctrn::plCardCnv_Paint, plCardCnv_);

    // The player's name as typed, never as markup.
    playerTxt_ = TableLabels::label(s, QString(), QRect(220, 144, 160, 20),
                                    TableStyle::kLightYellow);
    playerTxt_->setObjectName(QStringLiteral("playerTxt"));

    refreshTimer_ = Timers::make(this, "RefreshTimer", kRefresh, Timers::Shot::Single,
                                 &Poker_Ctrn::RefreshTimer_Action);

    resultCnv_ = tableCnv(s, QStringLiteral("resultCnv"), QRect(10, 170, 158, 54),
                          [this](QPainter &g) { resultCnv_Paint(g); });

    // A spot with a click handler takes the press, so its release counts wherever it comes.
    auto *pairs = tableCnv(s, QStringLiteral("pairsPlusCnv"), QRect(438, 170, 48, 48),
                           [this](QPainter &g) { pairsPlusCnv_Paint(g); });
    connect(pairs, &Canvas::clicked, this, [this] { pairsPlusCnv_MouseUp(); });
    pairs->setCursor(Qt::PointingHandCursor);
    pairsPlusCnv_ = pairs;

    auto *ante = tableCnv(s, QStringLiteral("anteCnv"), QRect(517, 170, 48, 48),
                          [this](QPainter &g) { anteCnv_Paint(g); });
    connect(ante, &Canvas::clicked, this, [this] { anteCnv_MouseUp(); });
    ante->setCursor(Qt::PointingHandCursor);
    anteCnv_ = ante;

    // The play chip is placed by Play; the spot itself takes no clicks.
    playCnv_ = tableCnv(s, QStringLiteral("playCnv"), QRect(470, 222, 64, 48),
                        [this](QPainter &g) { playCnv_Paint(g); });

    staticText2_ = TableLabels::label(s, QStringLiteral("Click to place your bet"),
                                      QRect(432, 152, 139, 16), Qt::black, Qt::AlignCenter, 9);
    staticText2_->setObjectName(QStringLiteral("StaticText2"));

    notQualifyTxt_ = TableLabels::label(s, QStringLiteral("Dealer does not qualify."),
                                        QRect(10, 30, 160, 20), Qt::black,
                                        Qt::AlignLeft | Qt::AlignVCenter);
    notQualifyTxt_->setObjectName(QStringLiteral("notQualifyTxt"));
    notQualifyTxt_->hide();

    myshufThread_ = makeShufThread(QStringLiteral("myshufThread"));

    dealTimer_ = Timers::make(this, "dealTimer", kDeal, Timers::Shot::Repeating,
                              &Poker_Ctrn::dealTimer_Action);

    GreenTurf_Open();
    Event_Open();
}

Poker_Ctrn::~Poker_Ctrn() = default;

myBufferedCnv *Poker_Ctrn::dlrCardCnv(int i) const
{
    return (i >= 0 && i < TcpHand::kHandSize) ? dlrCardCnv_[i] : nullptr;
}

myBufferedCnv *Poker_Ctrn::plCardCnv(int i) const
{
    return (i >= 0 && i < TcpHand::kHandSize) ? plCardCnv_[i] : nullptr;
}

// ---------------------------------------------------------------------------
// Opening and drawing

void Poker_Ctrn::GreenTurf_Open()
{
    greenTurf_->setPaint([](QPainter &g) {
        // Looked up on every paint: a missing table picture is looked for again.
        drawSpot(g, Res::Card_Bkg3());
    });
}

void Poker_Ctrn::Event_Open()
{
    dealTimer_->setInterval(kDeal);
}

void Poker_Ctrn::dlrCardCnv_Paint(int index)
{
    // Each slot shows what the reveal has reached, so a repaint at any moment shows
    // the dealer's backs until Play or Fold turns them over.
    const QPixmap *picture = nullptr;
    switch (hand_.dealerSlot(index)) {
    case TcpHand::Slot::Empty:
        break;
    case TcpHand::Slot::Back:
        picture = Res::b1fv();
        break;
    case TcpHand::Slot::Face:
        picture = cardPics::d.value(hand_.dlrHand().value(index));
        break;
    }
    dlrCardCnv_[index]->drawCard(picture);
}

void Poker_Ctrn::plCardCnv_Paint(int index)
{
    const QPixmap *picture = nullptr;
    if (hand_.playerSlot(index) == TcpHand::Slot::Face)
        picture = cardPics::d.value(hand_.plHand().value(index));
    plCardCnv_[index]->drawCard(picture);
}

void Poker_Ctrn::resultCnv_Paint(QPainter &g)
{
    resultColour_ = TableStyle::randomLightColour();

    const QString &text = hand_.resultText();
    if (text.isEmpty())
        return;
    TableStyle::paintResultLine(g, text, resultColour_, QApplication::font(), 18, 10);
}

void Poker_Ctrn::pairsPlusCnv_Paint(QPainter &g)
{
    drawSpot(g, hand_.hasChip(TcpHand::Bet::PairPlus) ? Globals::gPairs_ChipPic : Globals::gPairsPic);
}

void Poker_Ctrn::anteCnv_Paint(QPainter &g)
{
    drawSpot(g, hand_.hasChip(TcpHand::Bet::Ante) ? Globals::gAnte_ChipPic : Globals::gAntePic);
}

void Poker_Ctrn::playCnv_Paint(QPainter &g)
{
    drawSpot(g, hand_.hasChip(TcpHand::Bet::Play) ? Globals::gPlay_ChipPic : Globals::gPlayPic);
}

void Poker_Ctrn::refreshDealerSlots()
{
    for (myBufferedCnv *slot : dlrCardCnv_)
        slot->update();
}

void Poker_Ctrn::refreshTable()
{
    for (int i = 0; i < TcpHand::kHandSize; ++i) {
        plCardCnv_[i]->update();
        dlrCardCnv_[i]->update();
    }
    resultCnv_->update();
    notQualifyTxt_->setVisible(hand_.notQualify());
    pairsPlusCnv_->update();
    anteCnv_->update();
    playCnv_->update();
}

// ---------------------------------------------------------------------------
// The window's operations

void Poker_Ctrn::init()
{
    // A hand on the table ends here, unpaid: its timers stop and every later hand
    // is dealt into empty hands.
    dealTimer_->stop();
    refreshTimer_->stop();
    hand_.clear();

    myCards_ = std::make_shared<cards>(1);
    CasinoHost *h = host();
    TableLabels::setNameText(playerTxt_, h ? h->getCurPlayer() : QString());
    // Shuffles at once, also while the last shuffle's sound still plays.
    myshufThread_->start();
    hasBeenInited = true;
    refreshTable();
    emit setButtons(NoAnte);
}

void Poker_Ctrn::doTheDeal()
{
    switch (hand_.press()) {
    case TcpHand::Press::Deal:
        if (!myCards_ || !hand_.deal(myCards_->myDeck))
            return;
        dealTimer_->start();
        break;
    case TcpHand::Press::Play:
        play();
        break;
    case TcpHand::Press::Ignored:
        // The reveal runs: the hand is dealt once.
        break;
    case TcpHand::Press::Unexpected:
        Notifier::showMessage(QStringLiteral("We're in DoTheDeal and the val of dealCount = ")
                              + QString::number(hand_.dealCount()));
        break;
    }
}

void Poker_Ctrn::playerFolds()
{
    if (!hand_.fold())
        return;
    refreshDealerSlots();
    QPointer<Poker_Ctrn> self(this);
    emit setButtons(HandOver);
    if (!self || hand_.dealCount() != 3)
        return;
    refreshTimer_->start();
}

// ---------------------------------------------------------------------------
// Bets, the deal and the decision

bool Poker_Ctrn::stakeBet(TcpHand::Bet bet)
{
    if (!hand_.betOpen(bet))
        return false;
    CasinoHost *h = host();
    if (!h)
        return false;
    const quint64 ticket = hand_.handNo();
    // The window may show its message box here, and timers run meanwhile.
    QPointer<Poker_Ctrn> self(this);
    const bool staked = h->decreCash();
    if (!self)
        return false;
    switch (hand_.placeBet(bet, ticket, staked)) {
    case TcpHand::Placed::Yes:
        return true;
    case TcpHand::Placed::Refused:
        if (bet == TcpHand::Bet::Play)
            reinit();
        return false;
    case TcpHand::Placed::PairPlusBack:
        pairsPlusCnv_->update();
        emit addWinnings(1.0);
        return false;
    case TcpHand::Placed::Stale:
        return false;
    }
    return false;
}

void Poker_Ctrn::pairsPlusCnv_MouseUp()
{
    if (!stakeBet(TcpHand::Bet::PairPlus))
        return;
    Globals::gPlaySound(Res::ChipSnd());
    pairsPlusCnv_->update();
}

void Poker_Ctrn::anteCnv_MouseUp()
{
    CasinoHost *h = host();
    if (!h || !h->playerSet()) {
        Notifier::showMessage(QStringLiteral("Please choose a Player"));
        return;
    }
    if (!stakeBet(TcpHand::Bet::Ante))
        return;
    Globals::gPlaySound(Res::ChipSnd());
    anteCnv_->update();
    emit setButtons(hand_.dealCount());
}

void Poker_Ctrn::dealTimer_Action()
{
    const int position = hand_.revealNext();
    if (position < 0) {
        dealTimer_->stop();
        return;
    }
    const int index = position / 2;
    if (position % 2 == 0)
        plCardCnv_[index]->update();
    else
        dlrCardCnv_[index]->update();
    Globals::gPlaySound(Res::cardDeal2());
    if (hand_.dealCount() == 2) {
        dealTimer_->stop();
        emit setButtons(CardsDealt);
    }
}

void Poker_Ctrn::play()
{
    if (!stakeBet(TcpHand::Bet::Play))
        return;
    Globals::gPlaySound(Res::ChipSnd());
    playCnv_->update();
    refreshDealerSlots();
    decideWinner();
}

void Poker_Ctrn::decideWinner()
{
    if (!myCards_)
        return;
    const std::optional<TcpResult> result = hand_.decide(*myCards_);
    if (!result)
        return;
    resultCnv_->update();
    notQualifyTxt_->setVisible(result->notQualify);
    const quint64 decided = hand_.handNo();
    QPointer<Poker_Ctrn> self(this);
    emit addWinnings(result->multiple);
    if (!self || hand_.handNo() != decided)
        return;
    emit setButtons(HandOver);
    if (!self || hand_.handNo() != decided)
        return;
    refreshTimer_->start();
}

void Poker_Ctrn::RefreshTimer_Action()
{
    reinit();
}

void Poker_Ctrn::reinit()
{
    hand_.clear();
    refreshTable();
    QPointer<Poker_Ctrn> self(this);
    emit setButtons(NoAnte);
    if (!self)
        return;
    // The same deck again, shuffled before its first card is dealt.
    myshufThread_->start();
}
