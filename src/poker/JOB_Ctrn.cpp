#include "poker/JOB_Ctrn.h"

#include "cards/Pictures.h"
#include "cards/ShufThread.h"
#include "cards/cards.h"
#include "shell/TableStyle.h"
#include "shell/Timers.h"
#include "shell/controls/Canvas.h"
#include "shell/controls/myBufferedCnv.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

// The number labels under the cards, in the small plain type of the key hints.
// (Their own namespace, as the panel's accessor takes the same name.)
namespace JOB {

class numTxt : public QLabel
{
public:
    explicit numTxt(QWidget *parent) : QLabel(parent)
    {
        QFont f = QApplication::font();
        f.setPixelSize(9);
        f.setBold(false);
        setFont(f);
    }
};

} // namespace JOB

namespace {

constexpr int kPanelWidth = 600;
constexpr int kPanelHeight = 294;
// The finished hand stays on show this long before the table goes back to card backs.
constexpr std::chrono::milliseconds kRefresh{5000};

} // namespace

JOB_Ctrn::JOB_Ctrn(QWidget *parent)
    : CardTablePanel(parent)
{
    setObjectName(QStringLiteral("JOB_Ctrn"));
    setFixedSize(kPanelWidth, kPanelHeight);
    connect(this, &JOB_Ctrn::setDealBtn, this, &JOB_Ctrn::showDealCaption);
    showDealCaption(true);

    // Created in this order: a later control lies above the earlier ones.
    // The backdrop canvas under every other control of the table.
    auto *surf = new Canvas(this);
    surf->setObjectName(QStringLiteral("greenSurf"));
    surf->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    surf->setFocusPolicy(Qt::NoFocus);
    greenSurf_ = surf;

    for (int i = 0; i < JobHand::kHandSize; ++i) {
        auto *c = new myBufferedCnv(surf);
        c->setObjectName(QStringLiteral("cardCnv%1").arg(i));
        c->setGeometry(QRect(QPoint(64 + 100 * i, 80), TableStyle::kCardSize));
        c->setFocusPolicy(Qt::NoFocus);
        connect(c, &myBufferedCnv::MouseDown, this,
                [this, i](int x, int y) { cardCnv_MouseDown(i, x, y); });
        connect(c, &myBufferedCnv::MouseUp, this,
                [this, i](int x, int y) { cardCnv_MouseUp(i, x, y); });
        cardCnv_[i] = c;
    }
    for (int i = 0; i < JobHand::kHandSize; ++i) {
        auto *t = new JOB::numTxt(surf);
        t->setObjectName(QStringLiteral("numTxt%1").arg(i));
        t->setGeometry(64 + 100 * i, 180, TableStyle::kCardWidth, 16);
        t->setTextFormat(Qt::PlainText);
        t->setText(QStringLiteral("(%1)").arg(i + 1));
        t->setAlignment(Qt::AlignCenter);
        QPalette pal = t->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        t->setPalette(pal);
        t->setFocusPolicy(Qt::NoFocus);
        numTxt_[i] = t;
    }
    for (int i = 0; i < JobHand::kHandSize; ++i) {
        auto *h = new myBufferedCnv(surf);
        h->setObjectName(QStringLiteral("holdCnv%1").arg(i));
        h->setGeometry(68 + 100 * i, 208, 65, 29);
        h->setFocusPolicy(Qt::NoFocus);
        holdCnv_[i] = h;
    }
    resultCnv_ = new myBufferedCnv(surf);
    resultCnv_->setObjectName(QStringLiteral("resultCnv"));
    resultCnv_->setGeometry(10, 10, 400, 24);
    resultCnv_->setFocusPolicy(Qt::NoFocus);

    refreshTimer_ = Timers::make(this, "refreshTimer", kRefresh, Timers::Shot::Single,
                                 &JOB_Ctrn::refreshTimer_Action);

    myshufThread_ = makeShufThread(QStringLiteral("myshufThread"));

    greenSurf_Open();
}

JOB_Ctrn::~JOB_Ctrn() = default;

myBufferedCnv *JOB_Ctrn::cardCnv(int i) const
{
    return (i >= 0 && i < JobHand::kHandSize) ? cardCnv_[i] : nullptr;
}

myBufferedCnv *JOB_Ctrn::holdCnv(int i) const
{
    return (i >= 0 && i < JobHand::kHandSize) ? holdCnv_[i] : nullptr;
}

QLabel *JOB_Ctrn::numTxt(int i) const
{
    return (i >= 0 && i < JobHand::kHandSize) ? numTxt_[i] : nullptr;
}

myBufferedCnv *JOB_Ctrn::resultCnv() const
{
    return resultCnv_;
}

QWidget *JOB_Ctrn::greenSurf() const
{
    return greenSurf_;
}

QTimer *JOB_Ctrn::refreshTimer() const
{
    return refreshTimer_;
}

ShufThread *JOB_Ctrn::myshufThread() const
{
    return myshufThread_;
}

void JOB_Ctrn::greenSurf_Open()
{
    greenSurf_->setBackdrop(Res::JOB_Bkg3());
}

bool JOB_Ctrn::cardCnv_MouseDown(int, int, int)
{
    // Accepting the press is all: the release then comes to the same card.
    return true;
}

void JOB_Ctrn::cardCnv_MouseUp(int index, int, int)
{
    holdACard(index);
}

void JOB_Ctrn::refreshTimer_Action()
{
    reinit();
}

void JOB_Ctrn::init()
{
    // A hand still on the table ends here: without this a new deck would
    // finish a hand dealt from the old one, or deal one that was never staked.
    if (hand_.dealCount() != 0) {
        refreshTimer_->stop();
        hand_.clear();
        for (int i = 0; i < JobHand::kHandSize; ++i)
            holdCnv_[i]->drawHoldBtn(false);
        refreshCardFaces();
        payLine_.clear();
        resultCnv_->drawText(QString());
    }

    myCards_ = std::make_shared<cards>(1);
    // Started even while the last shuffle's sound still plays: it shuffles
    // again at once, so the new deck is never dealt unshuffled.
    myshufThread_->start();
    hand_.restartDeck();
    reinitComplete_ = true;
    hasBeenInited = true;
    showDealCaption(true);
}

void JOB_Ctrn::showDealCaption(bool isDeal)
{
    ButtonFaces faces;
    faces.deal = {true, isDeal ? QStringLiteral("Deal") : QStringLiteral("Draw")};
    setButtonFaces(faces);
}

void JOB_Ctrn::dealPressed()
{
    if (hand_.dealCount() == 1)
        doTheDeal();
    else
        stakeAndDeal();
}

void JOB_Ctrn::digitPressed(int digit)
{
    holdACard(digit - 1);
}

bool JOB_Ctrn::finishedHandShown() const
{
    // Before init there is no deck, and no hand to clear.
    return !reinitComplete_ && myCards_;
}

void JOB_Ctrn::doTheDeal()
{
    // Before init there is no deck to deal from.
    if (!myCards_)
        return;
    const qint32 bet = hand_.dealCount() == 0 ? host()->getCurBet() : hand_.stake();
    const JobHand::Step step = hand_.advance(myCards_->myDeck, bet);
    if (step == JobHand::Step::Ignored)
        return;
    if (step == JobHand::Step::Dealt) {
        QPointer<JOB_Ctrn> self(this);
        emit setDealBtn(false);
        if (!self)
            return;
    }
    getCards();
    if (step == JobHand::Step::Drawn)
        hndlEndRound();
}

void JOB_Ctrn::holdACard(int position)
{
    if (hand_.toggleHold(position))
        holdCnv_[position]->drawHoldBtn(hand_.isHeld(position));
}

void JOB_Ctrn::getCards()
{
    // Every position is drawn again, the held ones too.
    for (int i = 0; i < JobHand::kHandSize; ++i) {
        // A code without a face leaves its canvas as it was.
        if (QPixmap *face = cardPics::d.value(hand_.card(i)))
            cardCnv_[i]->drawCard(face);
    }
}

void JOB_Ctrn::hndlEndRound()
{
    hand_.clearHolds();
    for (int i = 0; i < JobHand::kHandSize; ++i)
        holdCnv_[i]->drawHoldBtn(false);

    // Paid at the stake the hand was dealt with.
    const JobResult result = settleJobHand(*myCards_, hand_.theCards(), hand_.stake());
    payLine_ = result.payLine;
    resultCnv_->drawText(payLine_);

    // The window's handlers may run a modal box, during which anything can happen.
    QPointer<JOB_Ctrn> self(this);
    emit addWinnings(double(result.multiple));
    if (!self)
        return;
    emit setDealBtn(true);
    if (!self)
        return;
    reinitComplete_ = false;
    refreshTimer_->start();
}

void JOB_Ctrn::refreshCardFaces()
{
    for (int i = 0; i < JobHand::kHandSize; ++i)
        cardCnv_[i]->drawCard(Res::b1fv());
}

void JOB_Ctrn::reinit()
{
    hand_.clear();
    refreshCardFaces();
    payLine_.clear();
    resultCnv_->drawText(QString());
    // With sound on the shuffle waits for its sound; the deck is kept alive
    // through that wait even if the game is chosen again meanwhile, and a table
    // closed meanwhile (Quit, a signal) is left alone.
    QPointer<JOB_Ctrn> self(this);
    if (std::shared_ptr<cards> deck = myCards_)
        deck->doShuffle();
    if (!self)
        return;
    hand_.restartDeck();
    reinitComplete_ = true;
}
