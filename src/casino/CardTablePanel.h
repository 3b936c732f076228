#pragma once
#include <QTimer>

// What every card table answers alike of the panel protocol. Base is the game's side of
// the protocol (CasinoPanel, or a game's interface derived from it); Hand is the table's
// rules object, which says whether a hand is on the table.
//
// A finished hand stays on show until the table's end-of-hand timer clears it; the deal
// press of a new hand clears it at once instead (checkReinit).
template <typename Base, typename Hand>
class CardTablePanel : public Base
{
public:
    using Base::Base;

    // CasinoPanel
    void checkReinit() override
    {
        if (!finishedHandShown())
            return;
        endOfHandTimer()->stop();
        reinit();
    }
    bool allowBet() override { return hand_.allowBet(); }

    // Read-only view of the hand.
    const Hand &hand() const { return hand_; }

protected:
    // True while a finished hand is still on the table.
    virtual bool finishedHandShown() const = 0;
    // The timer that clears a finished hand's table.
    virtual QTimer *endOfHandTimer() const = 0;
    // Clears the table for the next hand.
    virtual void reinit() = 0;

    Hand hand_;
};
