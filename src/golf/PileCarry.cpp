/*
 * Paints the golf window's draw and discard piles from the table's state and turns mouse presses,
 * moves and releases on a pile into either a click or a drag that carries the pile's card. press
 * records the pile and point. drag starts the carry through beginCarry after the drag distance,
 * then runs the drag, and finishCarry ends it afterwards. While the drag runs, the window's drop
 * handlers call dropOnDiscard or dropOnSlot, which let the table decide. prohibitRefresh_ is
 * shared by all of these: while it is set the piles paint no carried card, and showPiles clears
 * it.
 */
#include "golf/PileCarry.h"

#include "golf/GolfSound.h"

#include "cards/Notifier.h"
#include "cards/Pictures.h"
#include "cards/Resources.h"
#include "shell/controls/myBufferedCnv.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

using GolfSound::play;

namespace {

// This format marks drag data as one of this program's cards; isOwnCardDrop looks for it before
// accepting a drop.
const QString kCardMime = QStringLiteral("application/x-quorvel-golf-card");

} // namespace

PileCarry::PileCarry(GolfGame &game, myBufferedCnv *drawPile, myBufferedCnv *discardPile,
                     QObject *parent)
    : QObject(parent), game_(game), drawPile_(drawPile), discardPile_(discardPile)
{
}

myBufferedCnv *PileCarry::pileWidget(GolfGame::Pile pile) const
{
    return pile == GolfGame::Pile::Draw ? drawPile_ : discardPile_;
}

// With no drawn card the pile shows Res::b1fv(). A drawn card shows its face unless it is being
// carried, and then the pile is left empty.
void PileCarry::paintDrawPile()
{
    if (!game_.hasDrawnCard())
        drawPile_->drawCard(Res::b1fv());
    else if (!prohibitRefresh_)
        drawPile_->drawCard(cardPics::d.value(game_.drawVal()));
    else
        drawPile_->drawCard(nullptr);
}

void PileCarry::paintDiscardPile()
{
    // QHash::value gives nullptr for a key it lacks, so a discard value with no picture paints an
    // empty pile. The sound plays on every paint that shows a face.
    const QPixmap *face = cardPics::d.value(game_.discardVal());
    if (face && !prohibitRefresh_) {
        discardPile_->drawCard(face);
        play(Res::cardDeal2());
    } else {
        discardPile_->drawCard(nullptr);
    }
}

void PileCarry::refresh()
{
    drawPile_->update();
    discardPile_->update();
}

void PileCarry::showPiles()
{
    prohibitRefresh_ = false;
    refresh();
}

void PileCarry::press(GolfGame::Pile pile, const QPoint &at)
{
    // Each press starts fresh: a move can carry only once the pile and point are recorded here.
    pressedPile_ = pile;
    pressDragged_ = false;
    pressAt_ = at;
    if (pile == GolfGame::Pile::Discard && game_.pressDiscardPile() == GolfGame::Press::Refused)
        play(Res::ehehh());
}

void PileCarry::drag(GolfGame::Pile pile, const QPoint &at)
{
    // A move over another pile, or any move after this press already became a drag, does nothing.
    if (pressedPile_ != pile || pressDragged_)
        return;
    // For example, a move of (3, 2) from the press has a Manhattan length of 5 and stays a press
    // while startDragDistance is larger.
    if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Set before beginCarry, so a pile that refuses its card is not asked again by later moves of
    // the same press.
    pressDragged_ = true;
    if (!beginCarry(pile))
        return;
    const QPixmap *face = cardPics::d.value(game_.dragSource());
    const QPixmap picture = face ? *face : QPixmap();
    // A card with no picture still drags, only with no image under the pointer.
    auto *carried = new QDrag(pileWidget(pile));
    carried->setMimeData(cardDragData(picture));
    if (!picture.isNull()) {
        carried->setPixmap(picture);
        // The hot spot is the press point in pile coordinates, so the picture stays where it was
        // grabbed.
        carried->setHotSpot(pressAt_);
    }
    // The drag runs its own loop, in which the window may close.
    QPointer<PileCarry> self(this);
    // exec blocks until the card is let go; the drop handlers run inside it.
    carried->exec(Qt::MoveAction);
    if (self)
        finishCarry();
}

void PileCarry::release(GolfGame::Pile pile)
{
    // The press state is cleared whatever pile the release reports.
    const bool wasDrag = pressDragged_;
    pressedPile_ = GolfGame::Pile::None;
    pressDragged_ = false;
    // The release that ends a carried card's drag is no click on the pile.
    if (wasDrag || pile != GolfGame::Pile::Draw)
        return;
    // A draw the table refuses leaves the piles and the stage as they were.
    if (!game_.userDraw())
        return;
    drawPile_->update();
    emit stageChanged();
}

bool PileCarry::beginCarry(GolfGame::Pile pile)
{
    if (!game_.pickUp(pile))
        return false;
    // Set before the repaint, so the pile is drawn without the card that is now away.
    prohibitRefresh_ = true;
    refresh();
    return true;
}

void PileCarry::finishCarry()
{
    // Runs whatever the drag's result, including a drop the table refused, so the table never
    // stays in a carry.
    game_.endCarry();
    showPiles();
}

QMimeData *PileCarry::cardDragData(const QPixmap &face)
{
    auto *mime = new QMimeData;
    // The card itself stays with the table; the drag carries its picture and a mark
    // that it is one of this program's cards.
    mime->setData(kCardMime, QByteArray("card"));
    if (!face.isNull())
        mime->setImageData(face.toImage());
    return mime;
}

bool PileCarry::isOwnCardDrop(const QMimeData *mime) const
{
    // Both the mark and a carry in progress are needed; foreign data, or a stale drag after the
    // carry ended, is rejected.
    return mime && mime->hasFormat(kCardMime) && game_.carrying() != GolfGame::Pile::None;
}

bool PileCarry::dropOnDiscard(const QMimeData *mime)
{
    if (!isOwnCardDrop(mime))
        return false;
    // Taken and Failed both count as handled drops. Refused returns false so the drop is not
    // accepted. Failed lets the piles paint again and tells of the failure once the drag is over.
    switch (game_.dropOnDiscard()) {
    case GolfGame::Drop::Taken:
        showPiles();
        emit stageChanged();
        return true;
    case GolfGame::Drop::Failed:
        prohibitRefresh_ = false;
        showFailureLater(QStringLiteral("Unable to perform that action"));
        return true;
    case GolfGame::Drop::Refused:
        break;
    }
    return false;
}

GolfGame::SlotMove PileCarry::dropOnSlot(int seat, int slot)
{
    const GolfGame::SlotMove move = game_.dropOnSlot(seat, slot);
    // Only an exchange or a failure changes what is shown; any other result is passed back
    // untouched.
    if (move == GolfGame::SlotMove::Exchanged) {
        showPiles();
        play(Res::cardDeal2());
    } else if (move == GolfGame::SlotMove::Failed) {
        prohibitRefresh_ = false;
        showFailureLater(QStringLiteral("Error in getting correct card"));
    }
    return move;
}

// The lambda copies the text, and the timer is tied to this object, so the message is dropped if
// the carry object is gone.
void PileCarry::showFailureLater(const QString &text)
{
    // Never inside the drop: the drag finishes first, then the box shows.
    QTimer::singleShot(0, this, [text] { Notifier::showMessage(text); });
}
