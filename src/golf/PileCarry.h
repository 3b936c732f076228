#pragma once
#include "golf/GolfRules.h"

#include <QObject>
#include <QPoint>

class QMimeData;
class QPixmap;
class myBufferedCnv;

// The golf window's draw and discard piles under the user's mouse: a press, drag and
// release on a pile, the card carried from it, and where that card is let go (a hand's
// slot, the discard pile, anywhere else). It also paints the piles, which leave the
// carried card out while it is away. The table decides every move; this keeps what the
// mouse is doing and shows the piles. The window owns it and passes the piles' events
// on.
class PileCarry : public QObject
{
    Q_OBJECT
public:
    PileCarry(GolfGame &game, myBufferedCnv *drawPile, myBufferedCnv *discardPile,
              QObject *parent);

    void paintDrawPile();
    void paintDiscardPile();
    // Both piles drawn again.
    void refresh();
    // Both piles drawn again with their cards, a carried card's included.
    void showPiles();
    // True while a carried card is away from its pile, which then paints no card.
    bool prohibitRefresh() const { return prohibitRefresh_; }

    // The mouse on a pile. A press on the discard pile out of turn sounds the refusal.
    // A move with the button held carries the pile's card once the pointer has gone the
    // drag distance. A release that ends no drag is a click: on the draw pile it draws.
    void press(GolfGame::Pile pile, const QPoint &at);
    void drag(GolfGame::Pile pile, const QPoint &at);
    void release(GolfGame::Pile pile);

    // beginCarry takes the pile's card up (false when the pile has nothing to give
    // now); finishCarry ends the carry however it ended and shows both piles again.
    bool beginCarry(GolfGame::Pile pile);
    void finishCarry();
    // The data a carried card's drag holds.
    static QMimeData *cardDragData(const QPixmap &face);
    // True when the dropped data is the card being carried now.
    bool isOwnCardDrop(const QMimeData *mime) const;

    // The carried card let go on the discard pile; true when the data was taken as a
    // card drop (a failure is told after the drop).
    bool dropOnDiscard(const QMimeData *mime);
    // The carried card let go on a seat's slot: the table's exchange, shown, and a
    // failure told after the drop.
    GolfGame::SlotMove dropOnSlot(int seat, int slot);

signals:
    // The user moved the turn on a stage: a draw, or a card let go on the discard pile.
    void stageChanged();

private:
    myBufferedCnv *pileWidget(GolfGame::Pile pile) const;
    void showFailureLater(const QString &text);

    GolfGame &game_;
    myBufferedCnv *drawPile_;
    myBufferedCnv *discardPile_;
    bool prohibitRefresh_ = false;
    // The pile pressed and not yet released, where, and whether its press became a drag.
    GolfGame::Pile pressedPile_ = GolfGame::Pile::None;
    QPoint pressAt_;
    bool pressDragged_ = false;
};
