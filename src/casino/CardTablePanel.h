#pragma once
#include "cards/ShufThread.h"
#include "cards/cards.h"

#include <QString>
#include <QTimer>
#include <memory>

// What every card table answers alike of the panel protocol. Base is the game's side of
// the protocol (CasinoPanel, or a game's interface derived from it); Hand is the table's
// rules object, which says whether a hand is on the table.
//
// A finished hand stays on show until the table's end-of-hand timer clears it; the deal
// press of a new hand clears it at once instead (checkReinit). Every table deals from its
// own deck or shoe (myCards_) and shuffles it through a ShufThread made here.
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

    // The table's shuffler, under the name the table gives it. Its Run shuffles the deck in
    // play at that moment, without the sound gate (the shuffler plays the sound itself);
    // before the first deck there is nothing to shuffle.
    ShufThread *makeShufThread(const QString &name)
    {
        auto *shuffler = new ShufThread(this);
        shuffler->setObjectName(name);
        QObject::connect(shuffler, &ShufThread::Run, this, [this] {
            if (myCards_)
                myCards_->shufflePasses();
        });
        return shuffler;
    }

    Hand hand_;
    // The deck or shoe in play; none before the first init.
    std::shared_ptr<cards> myCards_;
};
