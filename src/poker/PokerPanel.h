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
    explicit PokerPanel(QWidget *parent = nullptr);

    // The hand ends without payout; the panel then raises setButtons(3).
    virtual void playerFolds() = 0;

    // The deal button deals, plays ("Play") or clears the finished hand ("Reset").
    void dealPressed() override;
    // The stand button folds ("Fold").
    void standPressed() override;
    // The table shows the player's name: a new player restarts it.
    void playerChosen() override;

signals:
    // 0 no ante (deal button hidden), 1 ante placed ("Deal"), 2 cards dealt ("Play" and
    // "Fold"), 3 hand over ("Reset"); any other value changes nothing.
    void setButtons(int buttonState);

private:
    void showState(int buttonState);

    int buttonState_ = 0;
};
