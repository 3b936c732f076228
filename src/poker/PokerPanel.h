#pragma once
#include "casino/CasinoPanel.h"

// The three-card poker table's side of the casino protocol: the window's deal and stand
// presses and their faces, from the table's setButtons event. The table takes each of its
// bets (ante, pair plus, play) through host()->decreCash(), which answers whether the
// stake was taken. A fake table in the window's tests implements the rest.
class PokerPanel : public CasinoPanel
{
    Q_OBJECT
public:
    // The states setButtons raises, by their numbers: no ante (deal button hidden), ante
    // placed ("Deal"), cards dealt ("Play" and "Fold"), hand over ("Reset").
    enum ButtonState : int { NoAnte = 0, AntePlaced = 1, CardsDealt = 2, HandOver = 3 };

    explicit PokerPanel(QWidget *parent = nullptr);

    // The hand ends without payout; the panel then raises setButtons(HandOver).
    virtual void playerFolds() = 0;

    // The deal button deals, plays ("Play") or clears the finished hand ("Reset").
    void dealPressed() override;
    // The stand button folds ("Fold").
    void standPressed() override;
    // The table shows the player's name: a new player restarts it.
    void playerChosen() override;

signals:
    // A ButtonState; any other value changes nothing.
    void setButtons(int buttonState);

private:
    void showState(int buttonState);

    ButtonState buttonState_ = NoAnte;
};
