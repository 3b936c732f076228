#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

class cards;

// The settled three-card poker hand: the return as a multiple of the bet
// (both stakes of ante and play counted, plus the pair-plus value when that
// bet was placed), the result line and whether the dealer's notice shows.
struct TcpResult
{
    qint32 code = 0; // the comparison code of cards::determinePokerWinner
    double multiple = 0.0;
    QString text;
    bool notQualify = false;
};

// Settles a played hand from its comparison code (0 loss, 1 the dealer does not
// qualify, 2 win, 3 equal hands). The pair-plus value is added as it stands
// (it already includes the pair-plus stake), whatever the code.
TcpResult settleTcpHand(qint32 code, bool pairsPlusBet, double pairsPlusValue);

// One hand of three-card poker at the table, without widgets.
//
// States (dealCount): 0 no ante; 1 ante placed, the deal and its reveal run
// here; 2 cards dealt, the player plays or folds; 3 decided or folded, waiting
// for the table to be cleared.
//
// A stake is asked for in three steps, because the window may run a modal box
// while it takes the stake (timers keep running meanwhile): betOpen() says
// whether the spot takes a bet now; the caller asks the window for the stake
// and then calls placeBet() with the handNo() it read before asking. A hand
// that was cleared meanwhile refuses the late answer.
class TcpHand
{
public:
    static constexpr int kHandSize = 3;
    static constexpr int kDealtCards = 2 * kHandSize;

    // The three bets, numbered as their chips (0 pair plus, 1 ante, 2 play).
    enum class Bet { PairPlus = 0, Ante = 1, Play = 2 };
    enum class Placed {
        Yes,     // the chip lies on its spot
        Refused, // the window did not take the stake; a refused play ends the hand
        Stale,   // the spot or the hand is no longer what it was: nothing changed
        // The ante was refused while a pair-plus chip lay alone on the table: the chip
        // comes off and its stake goes back (the caller credits one bet). Otherwise the
        // chip would hold the bet where the cash cannot cover an ante, for ever.
        PairPlusBack,
    };
    // What a press of the deal button means now.
    enum class Press {
        Deal,       // state 1 before the deal
        Play,       // state 2: ask for the play stake
        Ignored,    // the reveal runs: the hand is dealt once
        Unexpected, // states 0 and 3
    };
    // What a card slot shows.
    enum class Slot { Empty, Back, Face };

    int dealCount() const { return dealCount_; }
    // True only while no stake of a hand lies on the table, so the bet a result is
    // credited at is the bet every stake of the hand was taken at.
    bool allowBet() const { return dealCount_ == 0 && !pairsPlusBet_; }
    // False from the decision (Play or Fold) until the table is cleared.
    bool reinitComplete() const { return reinitComplete_; }
    bool pairsPlusBet() const { return pairsPlusBet_; }
    bool hasChip(Bet bet) const { return hasChip_[int(bet)]; }
    const QStringList &plHand() const { return plHand_; }
    const QStringList &dlrHand() const { return dlrHand_; }
    // Position in the deck of the next card to deal; 0 on a clear table.
    int curCardPos() const { return curCardPos_; }
    // Slots the reveal has reached, 0 to 6, in deal order: player 1, dealer 1,
    // player 2, dealer 2, player 3, dealer 3.
    int whichDeal() const { return revealed_; }
    bool dealt() const { return dealt_; }
    bool revealing() const { return dealt_ && dealCount_ == 1; }
    // The dealer's cards have been turned over by Play or Fold.
    bool dealerShown() const { return dealerShown_; }
    Slot playerSlot(int i) const;
    Slot dealerSlot(int i) const;
    const QString &resultText() const { return resultText_; }
    bool notQualify() const { return notQualify_; }
    // Changes whenever the table is cleared; a stake answer must carry the number
    // the hand had when the stake was asked for.
    quint64 handNo() const { return handNo_; }

    // The pair plus before the deal (state 0, or state 1 until Deal) and once a
    // hand; the ante in state 0; the play stake in state 2.
    bool betOpen(Bet bet) const;
    // The window's answer to a stake asked for while betOpen(bet) held for hand
    // number ticket. An accepted ante moves to state 1; an accepted play turns the
    // dealer's cards over (decide() then settles); a refused play clears the table; a
    // refused ante gives back a pair-plus bet placed before it.
    Placed placeBet(Bet bet, quint64 ticket, bool staked);

    Press press() const;
    // In state 1 before the deal: six cards from the deck, player and dealer in
    // turn, into the empty hands, and the reveal starts. False anywhere else.
    // A deck too short reads as empty codes, never past its end.
    bool deal(const QStringList &deck);
    // One step of the reveal: the deal-order position of the slot it reaches
    // (even: player card i/2, odd: dealer card i/2), or -1 when no reveal runs.
    // The sixth step moves the hand to state 2.
    int revealNext();
    // Settles a hand whose play stake was placed: compares the hands with the
    // evaluator (dealer first) and moves to state 3. Nothing otherwise.
    std::optional<TcpResult> decide(cards &evaluator);
    // In state 2: the dealer's cards are turned over and the hand is lost, state
    // 3. False (nothing changes) in any other state.
    bool fold();
    // An empty table: state 0, no cards, chips, result or notice, the next card
    // the deck's first; any late stake answer is refused from now on.
    void clear();

private:
    bool reached(int dealPosition) const { return revealed_ > dealPosition; }

    int dealCount_ = 0;
    int curCardPos_ = 0;
    int revealed_ = 0;
    bool dealt_ = false;
    bool dealerShown_ = false;
    bool reinitComplete_ = true;
    bool pairsPlusBet_ = false;
    bool notQualify_ = false;
    std::array<bool, 3> hasChip_{};
    QStringList plHand_;
    QStringList dlrHand_;
    QString resultText_;
    quint64 handNo_ = 0;
};
