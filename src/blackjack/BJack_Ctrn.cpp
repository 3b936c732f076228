#include "blackjack/BJack_Ctrn.h"

#include "cards/Globals.h"
#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/ShufThread.h"
#include "cards/cards.h"
#include "shell/TableLabels.h"
#include "shell/TableStyle.h"
#include "shell/Timers.h"
#include "shell/controls/Canvas.h"
#include "shell/dialogs/WindowKit.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kPanelWidth = 600;
constexpr int kPanelHeight = 294;
// One of the four first cards a tick; one dealer's draw a tick; the settled hand stays
// on show this long.
constexpr std::chrono::milliseconds kDeal{300};
constexpr std::chrono::milliseconds kDealerDraw{1300};
constexpr std::chrono::milliseconds kRefresh{4000};

Sound *soundOf(BJSound sound)
{
    switch (sound) {
    case BJSound::CardDeal: return Res::cardDeal2();
    case BJSound::Lose: return Res::awwww();
    case BJSound::Push: return Res::ehhh();
    case BJSound::Win: return Res::right1();
    }
    return nullptr;
}

} // namespace

BJack_Ctrn::BJack_Ctrn(QWidget *parent)
    : CardTablePanel(parent)
{
    setObjectName(QStringLiteral("BJack_Ctrn"));
    setFixedSize(kPanelWidth, kPanelHeight);
    setFocusPolicy(Qt::NoFocus);

    // Created in this order: a later control lies above the earlier ones.
    greenTurf_ = new Canvas(this, [this](QPainter &g) {
        if (QPixmap *table = Res::BJACK_Bkg3())
            g.drawPixmap(0, 0, *table);
    });
    greenTurf_->setObjectName(QStringLiteral("greenTurf"));
    greenTurf_->setGeometry(0, 0, kPanelWidth, kPanelHeight);

    QWidget *t = greenTurf_;
    StaticText1_ = TableLabels::label(t, QStringLiteral("Dealer"), QRect(250, 0, 100, 20),
                                      TableStyle::kLightYellow);
    StaticText1_->setObjectName(QStringLiteral("StaticText1"));
    // The player's name is shown as typed, never as markup.
    playerTxt_ = TableLabels::label(t, QString(), QRect(220, 144, 160, 20),
                                    TableStyle::kLightYellow);
    playerTxt_->setObjectName(QStringLiteral("playerTxt"));

    const auto slot = [this, t](bool dealer, int index, int left, int top) {
        Canvas *c = newCardCnv(dealer, index, t);
        c->setGeometry(QRect(QPoint(left, top), TableStyle::kCardSize));
        return c;
    };
    plCardCnv_.push_back(slot(false, 0, BJackHand::kFirstLeft, BJackHand::kPlayerTop));
    plCardCnv_.push_back(slot(false, 1, BJackHand::kSecondLeft, BJackHand::kPlayerTop));
    dlrCardCnv_.push_back(slot(true, 0, BJackHand::kFirstLeft, BJackHand::kDealerTop));
    dlrCardCnv_.push_back(slot(true, 1, BJackHand::kSecondLeft, BJackHand::kDealerTop));

    DlrTotal_ = TableLabels::label(t, QString(), QRect(132, 4, 70, 22), Qt::black, Qt::AlignCenter, 14);
    DlrTotal_->setObjectName(QStringLiteral("DlrTotal"));
    plTotal_ = TableLabels::label(t, QString(), QRect(132, 144, 70, 20), Qt::black, Qt::AlignCenter, 14);
    plTotal_->setObjectName(QStringLiteral("plTotal"));
    plTotal2_ = TableLabels::label(t, QString(), QRect(396, 144, 70, 20), Qt::black, Qt::AlignCenter, 14);
    plTotal2_->setObjectName(QStringLiteral("plTotal2"));

    resultCnv_ = new Canvas(t, [this](QPainter &g) { resultCnv_Paint(g); });
    resultCnv_->setObjectName(QStringLiteral("resultCnv"));
    resultCnv_->setGeometry(10, 66, 200, 60);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    CountFld_ = TableLabels::label(t, QString(), QRect(10, 6, 110, 18), Qt::black, left, 10);
    CountFld_->setObjectName(QStringLiteral("CountFld"));
    DeckFld_ = TableLabels::label(t, QString(), QRect(10, 30, 110, 18), Qt::black, left, 10);
    DeckFld_->setObjectName(QStringLiteral("DeckFld"));

    dealTimer_ = Timers::make(this, "dealTimer", kDeal, Timers::Shot::Repeating,
                              &BJack_Ctrn::dealTimer_Action);
    refreshTimer_ = Timers::make(this, "refreshTimer", kRefresh, Timers::Shot::Single,
                                 &BJack_Ctrn::refreshTimer_Action);
    dealerHandTimer_ = Timers::make(this, "dealerHandTimer", kDealerDraw, Timers::Shot::Repeating,
                                    &BJack_Ctrn::dealerHandTimer_Action);

    myShufThread_ = makeShufThread(QStringLiteral("myShufThread"));

    greenTurf_Open();
    Event_Open();
}

BJack_Ctrn::~BJack_Ctrn() = default;

QWidget *BJack_Ctrn::plCardCnv(int i) const
{
    return (i >= 0 && i < int(plCardCnv_.size())) ? plCardCnv_[size_t(i)] : nullptr;
}

QWidget *BJack_Ctrn::dlrCardCnv(int i) const
{
    return (i >= 0 && i < int(dlrCardCnv_.size())) ? dlrCardCnv_[size_t(i)] : nullptr;
}

void BJack_Ctrn::greenTurf_Open()
{
    greenTurf_->update();
}

void BJack_Ctrn::Event_Open()
{
    dealTimer_->setInterval(kDeal);
}

// ---------------------------------------------------------------------------
// Drawing

void BJack_Ctrn::plCardCnv_Paint(int index, QPainter &g)
{
    const BJackHand::CanvasCard shown = hand_.playerCanvas(index);
    if (shown.kind == BJackHand::CanvasCard::Empty) {
        g.fillRect(QRect(QPoint(0, 0), TableStyle::kCardSize), TableStyle::kEmptySlot);
        return;
    }
    // A code without a face draws nothing; the player's cards never show a back.
    if (QPixmap *face = cardPics::d.value(shown.code))
        g.drawPixmap(0, 0, *face);
}

void BJack_Ctrn::dlrCardCnv_Paint(int index, QPainter &g)
{
    const BJackHand::CanvasCard shown = hand_.dealerCanvas(index);
    switch (shown.kind) {
    case BJackHand::CanvasCard::Empty:
        g.fillRect(QRect(QPoint(0, 0), TableStyle::kCardSize), TableStyle::kEmptySlot);
        break;
    case BJackHand::CanvasCard::Back:
        if (QPixmap *back = Res::b1fv())
            g.drawPixmap(0, 0, *back);
        break;
    case BJackHand::CanvasCard::Face:
        if (QPixmap *face = cardPics::d.value(shown.code))
            g.drawPixmap(0, 0, *face);
        break;
    }
}

void BJack_Ctrn::resultCnv_Paint(QPainter &g)
{
    const QColor colour = TableStyle::randomLightColour();
    const QString text = hand_.resultText();
    if (text.isEmpty())
        return;
    TableStyle::paintResultLine(g, text, colour, g.font(), 24, 20);
}

// ---------------------------------------------------------------------------
// The protocol

void BJack_Ctrn::init()
{
    // A hand on the table ends here, stake lost: its timers stop and no card of it is
    // dealt or paid afterwards.
    if (hand_.phase() != BJackHand::Phase::Clear) {
        QPointer<BJack_Ctrn> self(this);
        clearTable();
        if (!self)
            return;
    }
    TableLabels::setNameText(playerTxt_, host()->getCurPlayer());
    myCards_ = std::make_shared<cards>(PayTable::kShoeDecks);
    // Started even while the last shuffle's sound still plays: it shuffles again at once,
    // so the new shoe is never dealt unshuffled.
    myShufThread_->start();
    hand_.newShoe(int(myCards_->myDeck.size()) - 1);
    hasBeenInited = true;
}

void BJack_Ctrn::doTheDeal()
{
    // Before init there is no shoe; during a hand a deal press changes nothing.
    if (!myCards_ || !hand_.deal(myCards_->myDeck))
        return;
    if (!dealTimer_->isActive())
        dealTimer_->start();
}

void BJack_Ctrn::playerStands()
{
    if (!hand_.inPlayerTurn())
        return;
    hand_.stand();
    applyEvents();
}

void BJack_Ctrn::hitThePlayer(bool doubleDown)
{
    if (!hand_.inPlayerTurn() || (doubleDown && !hand_.mayDouble()))
        return;
    hand_.hit(doubleDown);
    applyEvents();
}

void BJack_Ctrn::playerSplits()
{
    if (!hand_.maySplit())
        return;
    hand_.split();
    applyEvents();
}

void BJack_Ctrn::playerSurrenders()
{
    if (!hand_.maySurrender())
        return;
    reinit();
}

bool BJack_Ctrn::mayDouble() const
{
    return hand_.mayDouble();
}

bool BJack_Ctrn::maySplit() const
{
    return hand_.maySplit();
}

bool BJack_Ctrn::maySurrender() const
{
    return hand_.maySurrender();
}

// ---------------------------------------------------------------------------
// Timers and the hand's steps

void BJack_Ctrn::dealTimer_Action()
{
    const int shown = hand_.revealNext();
    switch (shown) {
    case 1: plCardCnv_[0]->update(); break;
    case 2: dlrCardCnv_[0]->update(); break;
    case 3: plCardCnv_[1]->update(); break;
    case 4: dlrCardCnv_[1]->update(); break;
    default: break;
    }
    QPointer<BJack_Ctrn> self(this);
    applyEvents();
    if (!self)
        return;
    if (shown >= 4 || hand_.phase() != BJackHand::Phase::Reveal) {
        dealTimer_->stop();
        if (shown >= 4)
            firstDealCheck();
    }
}

void BJack_Ctrn::firstDealCheck()
{
    bool took = false;
    const BJackHand::Question question = hand_.question();
    // Offered only when the cash could pay for it; otherwise the hand goes on as declined.
    if (question != BJackHand::Question::None && PrefsModule::prAskInsurance
        && host()->coversHalfBet()) {
        QPointer<BJack_Ctrn> self(this);
        const quint32 serial = hand_.handSerial();
        took = askAboutIns(question == BJackHand::Question::EvenMoney);
        // Timers and the window run while the question is open: the hand may be gone.
        if (!self || hand_.handSerial() != serial || hand_.question() != question)
            return;
    }
    hand_.firstDealCheck(took);
    applyEvents();
}

bool BJack_Ctrn::askAboutIns(bool isEvenMoney)
{
    // On the heap: closing the table while the question is open takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(this);
    box->setIcon(QMessageBox::Question);
    box->setTextFormat(Qt::PlainText);
    box->setText(isEvenMoney ? QStringLiteral("Even Money?") : QStringLiteral("Insurance?"));
    QPushButton *no = box->addButton(QStringLiteral("No"), QMessageBox::AcceptRole);
    QPushButton *yes = box->addButton(QStringLiteral("Yes"), QMessageBox::RejectRole);
    box->setDefaultButton(no);
    // Escape and the close box answer "No".
    box->setEscapeButton(no);
    // The answer depends on the cards: the box opens below the table, not over them.
    WindowKit::openClearOf(box, {QRect(mapToGlobal(QPoint(0, 0)), size())});
    box->exec();
    if (!box)
        return false;
    const bool took = box->clickedButton() == yes;
    delete box;
    return took;
}

void BJack_Ctrn::dealerHandTimer_Action()
{
    hand_.hitDealer();
    applyEvents();
}

void BJack_Ctrn::refreshTimer_Action()
{
    reinit();
}

void BJack_Ctrn::reinit()
{
    QPointer<BJack_Ctrn> self(this);
    const bool reshuffle = clearTable();
    if (!self)
        return;
    if (reshuffle) {
        // With sound on the shuffle waits for its sound; the shoe is kept alive through
        // that wait even if the game is started again meanwhile.
        if (std::shared_ptr<cards> shoe = myCards_)
            shoe->doShuffle();
        if (!self)
            return;
        hand_.restartShoe();
    }
    displayStats();
}

bool BJack_Ctrn::clearTable()
{
    // No timer of the hand outlives its table.
    dealTimer_->stop();
    dealerHandTimer_->stop();
    refreshTimer_->stop();
    const bool reshuffle = hand_.clearTable();
    closeExtraCardCnvs();
    // The first four slots keep their cards on screen until they are repainted.
    for (Canvas *c : {plCardCnv_[0], dlrCardCnv_[0], plCardCnv_[1], dlrCardCnv_[1]})
        c->update();
    applyEvents();
    return reshuffle;
}

void BJack_Ctrn::displayStats()
{
    if (PrefsModule::prShowStats) {
        CountFld_->setText(hand_.countText());
        DeckFld_->setText(hand_.deckText());
    } else {
        CountFld_->clear();
        DeckFld_->clear();
    }
}

Canvas *BJack_Ctrn::newCardCnv(bool dealer, int index, QWidget *parent)
{
    auto *c = new Canvas(parent, [this, dealer, index](QPainter &g) {
        if (dealer)
            dlrCardCnv_Paint(index, g);
        else
            plCardCnv_Paint(index, g);
    });
    c->setObjectName(QStringLiteral("%1%2").arg(dealer ? "dlrCardCnv" : "plCardCnv").arg(index));
    // The cards cannot be clicked: presses go to the table below.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    return c;
}

void BJack_Ctrn::addCardCnv(bool dealer, const BJEvent &e)
{
    std::vector<Canvas *> &array = dealer ? dlrCardCnv_ : plCardCnv_;
    // The member takes the index one above the highest in its array.
    Canvas *c = newCardCnv(dealer, int(array.size()), greenTurf_);
    c->setGeometry(QRect(QPoint(e.left, dealer ? BJackHand::kDealerTop : BJackHand::kPlayerTop),
                         TableStyle::kCardSize));
    array.push_back(c);
    c->show();
    c->update();
}

void BJack_Ctrn::closeExtraCardCnvs()
{
    for (std::vector<Canvas *> *array : {&plCardCnv_, &dlrCardCnv_}) {
        // The highest index first; members 0 and 1 stay.
        while (array->size() > 2) {
            delete array->back();
            array->pop_back();
        }
    }
}

void BJack_Ctrn::applyEvents()
{
    // The labels show the hand as it now stands, before anything is raised.
    plTotal_->setText(hand_.plTotalText());
    plTotal2_->setText(hand_.plTotal2Text());
    DlrTotal_->setText(hand_.dlrTotalText());
    displayStats();

    QPointer<BJack_Ctrn> self(this);
    const quint32 serial = hand_.handSerial();
    for (const BJEvent &e : hand_.takeEvents()) {
        switch (e.kind) {
        case BJEvent::PlayerCard: addCardCnv(false, e); break;
        case BJEvent::DealerCard: addCardCnv(true, e); break;
        case BJEvent::FirstCardMoved: plCardCnv_[0]->move(e.left, BJackHand::kPlayerTop); break;
        case BJEvent::HoleTurned: dlrCardCnv_[0]->update(); break;
        case BJEvent::ResultChanged: resultCnv_->update(); break;
        case BJEvent::Sound: Globals::gPlaySound(soundOf(e.sound)); break;
        case BJEvent::Winnings: emit addWinnings(e.amount); break;
        case BJEvent::Buttons: emit setButtons(e.canSplit, e.handOver); break;
        case BJEvent::DealerDraws:
            // Left running when it already runs, so its rhythm is kept.
            if (!dealerHandTimer_->isActive())
                dealerHandTimer_->start();
            break;
        case BJEvent::DealerStops: dealerHandTimer_->stop(); break;
        case BJEvent::Settled:
            if (!refreshTimer_->isActive())
                refreshTimer_->start();
            break;
        }
        // A window's handler may have ended this hand (or the panel) meanwhile.
        if (!self || hand_.handSerial() != serial)
            return;
    }
}
