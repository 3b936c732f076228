/*
 * Plays a fixed basic strategy against BJackHand, hand after hand from one seeded shoe, and sums
 * what was staked against what came back. Each hand is dealt, revealed and checked with insurance
 * declined. chooseMove then picks each step of the player's turn, and the dealer draws for as long
 * as it is the dealer's turn. The hand's Winnings events, scaled by the final bet, give the
 * return; surrenders are paid here. When clearTable reports the cut point passed, the same shoe is
 * reshuffled.
 */
#include "BJackSim.h"

#include "blackjack/BJackRules.h"
#include "cards/cards.h"

#include <random>
#include <utility>

namespace {

enum class Move { Hit, Stand, Double, Split, Surrender };

bool upIn(int up, int low, int high)
{
    return up >= low && up <= high;
}

// up: the dealer's up card, 2 to 11 (ace 11).
Move pairMove(int rank, int up)
{
    // A Hit here means no split: chooseMove then plays the pair by its totals like any other hand.
    switch (rank) {
    case 1:
    case 8: return Move::Split;
    // A Stand is returned as it is, so nines against 7, 10 or an ace stand on 18 without the
    // totals.
    case 9: return (upIn(up, 2, 6) || up == 8 || up == 9) ? Move::Split : Move::Stand;
    case 7: return upIn(up, 2, 7) ? Move::Split : Move::Hit;
    case 6: return upIn(up, 3, 6) ? Move::Split : Move::Hit;
    case 2:
    case 3: return upIn(up, 4, 7) ? Move::Split : Move::Hit;
    default: return Move::Hit; // not a splitting pair: the totals decide
    }
}

Move softMove(int soft, int up, bool mayDouble)
{
    if (soft >= 19)
        return Move::Stand;
    if (soft == 18) {
        if (upIn(up, 3, 6))
            return mayDouble ? Move::Double : Move::Stand;
        return (up == 2 || up == 7 || up == 8) ? Move::Stand : Move::Hit;
    }
    // Soft 17 against a 4, for one, doubles on two cards; with three or more cards mayDouble is
    // false and it hits.
    const bool doubles = (soft == 17 && upIn(up, 3, 6)) || (soft >= 15 && soft <= 16 && upIn(up, 4, 6))
        || (soft >= 13 && soft <= 14 && upIn(up, 5, 6));
    return doubles && mayDouble ? Move::Double : Move::Hit;
}

Move hardMove(int hard, int up, bool mayDouble, bool maySurrender)
{
    if (maySurrender && ((hard == 16 && up >= 9) || (hard == 15 && up == 10)))
        return Move::Surrender;
    if (hard >= 17)
        return Move::Stand;
    if (hard >= 13)
        return upIn(up, 2, 6) ? Move::Stand : Move::Hit;
    if (hard == 12)
        return upIn(up, 4, 6) ? Move::Stand : Move::Hit;
    // Hard 8 or less never doubles and always hits.
    const bool doubles = (hard == 11 && upIn(up, 2, 10)) || (hard == 10 && upIn(up, 2, 9))
        || (hard == 9 && upIn(up, 3, 6));
    return doubles && mayDouble ? Move::Double : Move::Hit;
}

Move chooseMove(const BJackHand &hand)
{
    const int upValue = hand.upCardValue();
    // The tables take an ace as 11, so up runs from 2 to 11.
    const int up = upValue == 1 ? 11 : upValue;
    if (hand.maySplit()) {
        const Move m = pairMove(bjCardRank(hand.plHand().at(0)), up);
        if (m != Move::Hit)
            return m;
    }
    const BJTotals t = hand.currentTotals();
    if (t.soft > 0)
        return softMove(t.soft, up, hand.mayDouble());
    return hardMove(t.hard, up, hand.mayDouble(), hand.maySurrender());
}

// One Fisher-Yates pass with a seeded engine: the shoe is the simulation's input, and
// the deck class's three passes would cost a third of the run without changing what the
// hands are dealt from (a uniformly shuffled shoe).
void shuffleShoe(QStringList &shoe, std::mt19937 &engine)
{
    for (int i = int(shoe.size()) - 1; i > 0; --i) {
        // Multiply and shift: the bias, 208 in 2^32, is far below what ten million hands
        // can tell.
        const int j = int((quint64(engine()) * quint64(i + 1)) >> 32);
        std::swap(shoe[i], shoe[j]);
    }
}

} // namespace

BJackSimResult bjSimulate(qint64 hands, quint32 seed)
{
    BJackSimResult result;
    std::mt19937 engine(seed);
    cards shoe(PayTable::kShoeDecks);
    shuffleShoe(shoe.myDeck, engine);
    BJackHand hand;
    hand.newShoe(int(shoe.myDeck.size()) - 1);

    for (qint64 n = 0; n < hands; ++n) {
        hand.deal(shoe.myDeck);
        // Four reveals turn and count the first cards; false declines any insurance or even money.
        for (int i = 0; i < 4; ++i)
            hand.revealNext();
        hand.firstDealCheck(false);

        double bet = 1.0;
        double staked = 1.0;
        double returned = 0.0;
        bool surrendered = false;
        while (hand.phase() == BJackHand::Phase::PlayerTurn && !surrendered) {
            switch (chooseMove(hand)) {
            case Move::Hit: hand.hit(false); break;
            case Move::Stand: hand.stand(); break;
            case Move::Double:
                // bet is the whole stake on the table: a double or a split adds it again, and the
                // hand's multiples apply to that total.
                staked += bet;
                bet *= 2.0;
                ++result.doubles;
                hand.hit(true);
                break;
            case Move::Split:
                staked += bet;
                bet *= 2.0;
                ++result.splits;
                hand.split();
                break;
            case Move::Surrender:
                // The hand is not settled for a surrender: it emits no Winnings and stays in the
                // player's turn until clearTable gathers it.
                returned += 0.5 * bet;
                ++result.surrenders;
                surrendered = true;
                break;
            }
        }
        while (hand.phase() == BJackHand::Phase::DealerTurn)
            hand.hitDealer();

        // Every result is a multiple of the bet as it stands at the settlement.
        for (const BJEvent &e : hand.events())
            if (e.kind == BJEvent::Winnings)
                returned += e.amount * bet;
        hand.clearEvents();
        // A lost double, for one: staked 2, returned 0, so net falls by 2.
        result.net += returned - staked;
        ++result.hands;

        // True once the position passes the cut point; the reshuffled shoe reaches the hand at the
        // next deal, which takes it anew.
        if (hand.clearTable()) {
            shuffleShoe(shoe.myDeck, engine);
            hand.restartShoe();
            ++result.reshuffles;
        }
        // clearTable emits events too; dropping them starts the next hand's list empty.
        hand.clearEvents();
    }
    return result;
}
