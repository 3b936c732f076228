#pragma once
#include "golf/GolfRules.h"

#include <QList>
#include <QWidget>
#include <array>

class QMimeData;
class myBufferedCnv;

// What a golf hand asks of the window that holds it. The window gives each hand a
// pointer to itself; a hand never looks its window up.
class GolfHost
{
public:
    virtual ~GolfHost() = default;
    // The table the hand shows one seat of; the hand passes its clicks to it.
    virtual GolfGame &game() = 0;
    // True when the dropped data is a card this window's own pile drag is carrying.
    virtual bool isOwnCardDrop(const QMimeData *mime) const = 0;
    // A carried pile card let go on the seat's slot. The window hands it to the table,
    // which on success puts the card face up in the slot and the slot's old card on the
    // discard pile; the window shows the piles and tells of a failure after the drop.
    // Exchanged, Refused or Failed.
    virtual GolfGame::SlotMove exchangeCards(int seat, int slot) = 0;
};

// One seat's hand: four card slots in a two-by-two grid (slots 0 and 1 the bottom row,
// 2 and 3 the top row) in a frame that is red while the seat is on turn. It draws its
// seat's slots from the table and passes clicks and drops on them to it.
class golf_Ctrn : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 230;
    // The purple of the face-up mark.
    static const QColor playedColor;

    explicit golf_Ctrn(QWidget *parent = nullptr);

    void setHost(GolfHost *host) { host_ = host; }

    // Shows the seat's hand as the table holds it now (empty after a new hand).
    void reinit(quint8 seat);
    // Shows the card the deal has just put into the slot, face down, with the deal sound.
    void acceptDeal(int slot);
    // Shows the slots whose peek ended at the end of the seat's turn.
    void playerReinit(const QList<int> &ended);

    quint8 myIndex() const { return myIndex_; }
    myBufferedCnv *myGCard(int slot) const { return myGCard_.at(size_t(slot)); }
    // Draws one slot again.
    void refreshSlot(int slot);

    // One step of a computer seat's turn (the step counter, the top discard and the
    // card last drawn): the computer player's choice is carried out on the table and
    // reported through the auto* signals or turnComplete.
    void hndlAutoPlay(int step, const QString &discardVal, const QString &drawVal);

    // The slots' events (the canvases pass them here with their index).
    bool myGCard_MouseDown(int slot);
    void myGCard_MouseUp(int slot);
    // A drop on a slot; true when the data was taken as a card drop.
    bool myGCard_DropObject(int slot, const QMimeData *mime);

signals:
    // The seat's turn is over: its card was placed or turned up.
    void turnComplete();
    // A computer seat put the top discard (fromDiscard) or the drawn card face up in a
    // slot; givenUp is the card that left the slot and is now the top discard.
    void autoTakeCard(bool fromDiscard, const QString &givenUp);
    // A computer seat drew the next card of the deck.
    void autoDrawCard();
    // A computer seat refused the drawn card, which is now the top discard.
    void autoDiscardTheDraw();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void myGCard_Paint(int slot);
    void refuse();
    const GolfHand &handModel() const;

    GolfHost *host_ = nullptr;
    quint8 myIndex_ = 0;
    std::array<myBufferedCnv *, Golf::kSlots> myGCard_{};
};
