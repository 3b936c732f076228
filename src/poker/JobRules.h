#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

class cards;

// One Jacks or Better hand: five cards dealt from the top of a deck, any of
// them held, one draw replacing the others from the deck's next cards, then
// named and paid. Nothing is ever removed from the deck; the hand only moves
// its position in it, so a hand uses at most ten cards.
class JobHand
{
public:
    static constexpr int kHandSize = 5;

    // What one press of the deal button did to the hand.
    enum class Step {
        Dealt,   // no hand -> five cards dealt, holds open
        Drawn,   // cards not held replaced; the hand is over and waits to be settled
        Ignored, // the finished hand is still on the table: nothing taken, nothing paid
    };

    // 0 no hand on the table, 1 five cards dealt and holds open, 2 drawn and settled.
    quint8 dealCount() const { return dealCount_; }
    // A new stake may be taken only while no hand is on the table.
    bool allowBet() const { return dealCount_ == 0; }
    // Index into the deck of the next card to deal.
    int curCardPos() const { return curCardPos_; }
    bool isHeld(int position) const;
    QString card(int position) const;
    QStringList theCards() const;
    // The bet the hand on the table was dealt with (0 before the first deal).
    qint32 stake() const { return stake_; }

    // The first press of a hand deals the deck's next five cards and records
    // the bet as the hand's stake; the second replaces every card not held
    // with the deck's next cards, left to right. A finished hand is not dealt
    // again until the table has been cleared.
    Step advance(const QStringList &deck, qint32 bet);

    // Turns the hold of a position over while the holds are open (dealCount 1)
    // and the position is 0 to 4; true when it changed anything.
    bool toggleHold(int position);
    void clearHolds();

    // Clears the table: no hand, holds off, the next card is the deck's first.
    // The last hand's codes stay until the next deal overwrites them.
    void clear();
    // A new or reshuffled deck: deal from its first card, the hand unchanged.
    void restartDeck() { curCardPos_ = 0; }

private:
    void takeCards(const QStringList &deck);

    quint8 dealCount_ = 0;
    int curCardPos_ = 0;
    qint32 stake_ = 0;
    std::array<bool, kHandSize> holdState_{};
    std::array<QString, kHandSize> theCards_{};
};

// The settled hand: its name, its pay multiple and the pay line shown.
struct JobResult
{
    QString name;
    qint32 multiple = 0;
    QString payLine;
};

// "<name> - Pays: $<multiple x bet>", or the name alone for "No Score". The
// product is computed in 64 bits, so no bet and multiple can overflow it.
QString jobPayLine(const QString &name, qint32 multiple, qint32 bet);

// Names and pays five cards with the deck class's evaluator.
JobResult settleJobHand(cards &evaluator, const QStringList &hand, qint32 bet);
