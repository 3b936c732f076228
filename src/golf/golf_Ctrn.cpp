/*
 * Keeps no game data of its own: each slot is drawn from the seat's hand, read from the host's
 * table at every paint, so refreshSlot only asks a canvas to repaint. The constructor builds four
 * canvases and wires their paint, mouse and drag-and-drop signals to the slot handlers by index.
 * Clicks and drops go to the table through the host, and the result decides whether a slot is
 * redrawn, the turn ends or the refusal sound plays. A computer turn takes one strategy step per
 * hndlAutoPlay call and reports it through signals. Until setHost is called, clicks are refused,
 * drops are not taken and slots draw from a default GolfHand.
 */
#include "golf/golf_Ctrn.h"

#include "golf/GolfSound.h"
#include "golf/GolfStrategy.h"

#include "cards/Pictures.h"
#include "cards/Resources.h"
#include "shell/TableStyle.h"
#include "shell/controls/myBufferedCnv.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPainter>

const QColor golf_Ctrn::playedColor(0xAC, 0x05, 0xFF);

namespace {

// Slots 0 and 1 sit on the lower row (y 120) and slots 2 and 3 on the upper row (y 14), in columns
// at x 14 and 94.
const QPoint kSlotPlaces[Golf::kSlots] = {{14, 120}, {94, 120}, {14, 14}, {94, 14}};

} // namespace

using GolfSound::play;

golf_Ctrn::golf_Ctrn(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("golf_Ctrn"));
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < Golf::kSlots; ++i) {
        auto *slot = new myBufferedCnv(this);
        slot->setObjectName(QStringLiteral("myGCard%1").arg(i));
        slot->setGeometry(QRect(kSlotPlaces[i], TableStyle::kCardSize));
        slot->setFocusPolicy(Qt::NoFocus);
        // The slots take the cards carried from the piles.
        slot->setAcceptDrops(true);
        // Each lambda captures its own i, so all four canvases share one handler and report which
        // slot they are.
        connect(slot, &myBufferedCnv::Paint, this, [this, i] { myGCard_Paint(i); });
        connect(slot, &myBufferedCnv::MouseDown, this, [this, i](int, int) { myGCard_MouseDown(i); });
        connect(slot, &myBufferedCnv::MouseUp, this, [this, i](int, int) { myGCard_MouseUp(i); });
        // Ignoring the enter refuses anything but the host's own card drag before it can be
        // dropped.
        connect(slot, &myBufferedCnv::DragEnter, this, [this](QDragEnterEvent *event) {
            if (host_ && host_->isOwnCardDrop(event->mimeData()))
                event->acceptProposedAction();
            else
                event->ignore();
        });
        connect(slot, &myBufferedCnv::DropObject, this, [this, i](QDropEvent *event) {
            if (myGCard_DropObject(i, event->mimeData()))
                event->acceptProposedAction();
            else
                event->ignore();
        });
        myGCard_.at(size_t(i)) = slot;
    }
}

const GolfHand &golf_Ctrn::handModel() const
{
    // A static default hand, so the returned reference stays valid while there is no host.
    static const GolfHand none;
    return host_ ? host_->game().hand(myIndex_) : none;
}

void golf_Ctrn::reinit(quint8 seat)
{
    // Only the seat changes; the repaints then read that seat's cards from the table.
    myIndex_ = seat;
    for (int i = 0; i < Golf::kSlots; ++i)
        refreshSlot(i);
    update();
}

void golf_Ctrn::acceptDeal(int slot)
{
    if (slot < 0 || slot >= Golf::kSlots)
        return;
    refreshSlot(slot);
    play(Res::cardDeal2());
}

void golf_Ctrn::playerReinit(const QList<int> &ended)
{
    for (int i : ended)
        if (i >= 0 && i < Golf::kSlots)
            refreshSlot(i);
}

void golf_Ctrn::hndlAutoPlay(int step, const QString &discardVal, const QString &drawVal)
{
    if (!host_)
        return;
    using GolfStrategy::AutoAction;
    const GolfStrategy::AutoStep choice =
        GolfStrategy::hndlAutoPlay(handModel(), step, discardVal, drawVal);
    // Ending the turn needs no change to the table, so it is signalled before any step is applied.
    if (choice.action == AutoAction::EndTurn) {
        emit turnComplete();
        return;
    }
    const GolfStrategy::AutoOutcome done = GolfStrategy::applyStep(host_->game(), choice);
    // A step the table rejects redraws nothing and emits nothing.
    if (!done.ok)
        return;
    switch (choice.action) {
    case AutoAction::TakeDiscard:
    case AutoAction::PlaceDraw:
        refreshSlot(choice.slot);
        emit autoTakeCard(choice.action == AutoAction::TakeDiscard, done.givenUp);
        break;
    case AutoAction::DrawCard:
        emit autoDrawCard();
        break;
    case AutoAction::DiscardDraw:
        emit autoDiscardTheDraw();
        break;
    case AutoAction::TurnUp:
        refreshSlot(choice.slot);
        break;
    case AutoAction::Nothing:
    case AutoAction::EndTurn:
        break;
    }
}

void golf_Ctrn::refreshSlot(int slot)
{
    myGCard_.at(size_t(slot))->update();
}

void golf_Ctrn::myGCard_Paint(int slot)
{
    myBufferedCnv *cnv = myGCard_.at(size_t(slot));
    const GolfSlot &s = handModel().slot(slot);
    if (s.card.isEmpty()) {
        cnv->drawCard(nullptr);
        return;
    }
    // A card not shown is drawn as a back unless it was played, which keeps it face up for good.
    if (!s.isShown && !s.wasPlayed) {
        cnv->drawCard(Res::b1fv());
        return;
    }
    const QPixmap *face = cardPics::d.value(s.card);
    // A card that is shown but not played gets its plain face; a code with no picture passes
    // nullptr.
    if (!s.wasPlayed || !face) {
        cnv->drawCard(face);
        return;
    }
    // Face up for good: the face with the purple mark in its top-right corner.
    QPixmap marked = *face;
    {
        QPainter p(&marked);
        p.setPen(playedColor);
        p.drawText(cnv->width() - 12, 12, QStringLiteral("P"));
    }
    cnv->drawCard(&marked);
}

void golf_Ctrn::paintEvent(QPaintEvent *)
{
    // Seat 0 never gets the red frame, even on its turn.
    const bool onTurn = host_ && myIndex_ != 0 && host_->game().curPlayer() == myIndex_;
    QPainter p(this);
    p.setPen(onTurn ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x00));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline of 178 by 228 on the 180 by 230 hand.
    p.drawRect(0, 0, width() - 3, height() - 3);
}

void golf_Ctrn::refuse()
{
    play(Res::ehehh());
}

bool golf_Ctrn::myGCard_MouseDown(int)
{
    // Accepted, so that the release comes to the same slot.
    return true;
}

void golf_Ctrn::myGCard_MouseUp(int slot)
{
    if (!host_) {
        refuse();
        return;
    }
    using M = GolfGame::SlotMove;
    // Peeks only redraw the slot; a turn-up also ends the turn; Silent does nothing; any other
    // result plays the refusal sound.
    switch (host_->game().clickSlot(myIndex_, slot)) {
    case M::PeekShown:
    case M::PeekHidden:
        refreshSlot(slot);
        break;
    case M::TurnedUp:
        refreshSlot(slot);
        emit turnComplete();
        break;
    case M::Silent:
        break;
    default:
        refuse();
        break;
    }
}

bool golf_Ctrn::myGCard_DropObject(int slot, const QMimeData *mime)
{
    // Only cards carried from this window's piles are taken; anything else is no move.
    if (!host_ || !host_->isOwnCardDrop(mime))
        return false;
    switch (host_->exchangeCards(myIndex_, slot)) {
    case GolfGame::SlotMove::Exchanged:
        refreshSlot(slot);
        emit turnComplete();
        return true;
    // Returning true accepts the drop, so no refusal sound plays, although the exchange did not
    // happen.
    case GolfGame::SlotMove::Failed:
        // The window tells of it; the slot keeps its card and the turn goes on.
        return true;
    default:
        refuse();
        return false;
    }
}
