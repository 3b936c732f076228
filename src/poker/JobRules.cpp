/*
 * Runs one hand as a small state machine on dealCount_: 0 with no hand, 1 after the deal with
 * holds open, 2 after the draw. The cards come from a deck list read by index at curCardPos_.
 * Holds can change only at 1, and clear brings the hand back to 0. The free functions turn a
 * finished hand into a name, a multiple and a pay line through the deck class's evaluator.
 */
#include "poker/JobRules.h"

#include "cards/cards.h"

bool JobHand::isHeld(int position) const
{
    return position >= 0 && position < kHandSize && holdState_[position];
}

QString JobHand::card(int position) const
{
    if (position < 0 || position >= kHandSize)
        return QString();
    return theCards_[position];
}

QStringList JobHand::theCards() const
{
    QStringList hand;
    for (const QString &code : theCards_)
        hand << code;
    return hand;
}

JobHand::Step JobHand::advance(const QStringList &deck, qint32 bet)
{
    // A drawn hand takes nothing more until clear.
    if (dealCount_ >= 2)
        return Step::Ignored;
    ++dealCount_;
    if (dealCount_ == 1) {
        // A new hand: nothing can be held from the last one.
        holdState_.fill(false);
        stake_ = bet;
    }
    takeCards(deck);
    return dealCount_ == 1 ? Step::Dealt : Step::Drawn;
}

void JobHand::takeCards(const QStringList &deck)
{
    for (int position = 0; position < kHandSize; ++position) {
        // A held card takes no deck card: with holds on 0 and 3 and curCardPos_ 5, positions 1, 2
        // and 4 get deck cards 5, 6 and 7, and curCardPos_ ends at 8.
        if (holdState_[position])
            continue;
        // A stacked deck shorter than a hand reads as empty codes, never past its end.
        theCards_[position] = deck.value(curCardPos_);
        ++curCardPos_;
    }
}

bool JobHand::toggleHold(int position)
{
    if (dealCount_ != 1 || position < 0 || position >= kHandSize)
        return false;
    holdState_[position] = !holdState_[position];
    return true;
}

void JobHand::clearHolds()
{
    holdState_.fill(false);
}

void JobHand::clear()
{
    dealCount_ = 0;
    curCardPos_ = 0;
    holdState_.fill(false);
}

QString jobPayLine(const QString &name, qint32 multiple, qint32 bet)
{
    if (name == QLatin1String("No Score"))
        return name;
    // For example, multiple 2 and bet 5 give "<name> - Pays: $10".
    const qint64 pays = qint64(multiple) * qint64(bet);
    return name + QLatin1String(" - Pays: $") + QString::number(pays);
}

JobResult settleJobHand(cards &evaluator, const QStringList &hand, qint32 bet)
{
    JobResult result;
    result.name = evaluator.determineJOBHand(hand);
    // The multiple is read from the evaluator after it has named the hand.
    result.multiple = evaluator.awardMult;
    result.payLine = jobPayLine(result.name, result.multiple, bet);
    return result;
}
