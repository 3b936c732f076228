#pragma once
#include "casino/CasinoPanel.h"

// The blackjack table's side of the casino protocol: the window's Deal/Hit, Stand,
// Double, Split and Surrender presses turned into the hand's operations, with the second
// stake and the refund asked of the host, and the faces of those buttons from the table's
// setButtons event. A fake table in the window's tests implements the hand's operations.
class BlackjackPanel : public CasinoPanel
{
    Q_OBJECT
public:
    explicit BlackjackPanel(QWidget *parent = nullptr);

    // The player's turn (or the current split hand) ends.
    virtual void playerStands() = 0;
    // One card for the player; with doubleDown true (after the host took the second
    // stake and doubled the bet) the player stands after it.
    virtual void hitThePlayer(bool doubleDown) = 0;
    // The pair becomes two hands; the host has taken the second stake.
    virtual void playerSplits() = 0;
    // The hand ends and the table is cleared; the host has returned half the bet.
    virtual void playerSurrenders() = 0;

    // What the panel asks before it asks the host for any money for Double, Split or
    // Surrender; on false it asks for none. Double and Surrender: the first two cards of
    // an unsplit hand in the player's turn. Split: the dealt pair in the player's turn.
    virtual bool mayDouble() const = 0;
    virtual bool maySplit() const = 0;
    virtual bool maySurrender() const = 0;

    // "Deal" deals a new hand; in the player's turn the same button is "Hit".
    void dealPressed() override;
    void standPressed() override;
    void dblDownPressed() override;
    void splitPressed() override;
    void surrenderPressed() override;
    // The table shows the player's name: a new player restarts it.
    void playerChosen() override;

signals:
    // handOver false: the player's turn ("Hit", Stand, Double and Surrender shown);
    // true: the hand is over ("Deal", those buttons hidden). canSplit shows Split.
    void setButtons(bool canSplit, bool handOver);

private:
    void showTurn(bool canSplit, bool handOver);
    // After a hit or a split none of Double, Split and Surrender is offered: with the
    // window's one bet, a split hand's double or surrender would move the wrong stake.
    void hideFirstMoves();
    // The second stake of a double or a split, asked of the host only when the hand
    // allows the move (a beep otherwise).
    bool secondStakeFor(bool handAllows);

    bool playerTurn_ = false;
};
