#pragma once
// Every figure a player reads on a table, a legend or a help page: what each game pays,
// the dealer's rules and the reshuffle point. The rules in quorvel_core pay by these
// figures and the resource generator draws the table legends from them, so that what a
// table promises is what the game pays. Plain C++ without Qt, for both.
//
// A pay is stated in one of two ways, never mixed up:
//   "N to 1"  the winnings over the stake, the stake coming back as well;
//   "N for 1" all that comes back for a stake of 1, the stake included.
// The multiples below are always the second kind: what comes back for a stake of 1.

namespace PayTable {

// ---- Jacks or Better

enum class JobHand {
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    JacksOrBetter,
    NoScore,
};

struct JobPay {
    JobHand hand;
    const char *name; // as the evaluator names the hand
    int multiple;     // what a bet of 1 returns, the bet included
};

// Best first; every hand of the pay table, then the one that pays nothing.
inline constexpr JobPay kJobPays[] = {
    {JobHand::RoyalFlush, "Royal Flush", 250},   {JobHand::StraightFlush, "Straight Flush", 50},
    {JobHand::FourOfAKind, "4 of a Kind", 25},    {JobHand::FullHouse, "Full House", 9},
    {JobHand::Flush, "Flush", 6},                 {JobHand::Straight, "Straight", 4},
    {JobHand::ThreeOfAKind, "3 of a Kind", 3},    {JobHand::TwoPair, "Two Pair", 2},
    {JobHand::JacksOrBetter, "Jacks or Better", 1}, {JobHand::NoScore, "No Score", 0},
};
// The rows a pay table shows: all but "No Score".
inline constexpr int kJobPaidRows = 9;

constexpr const JobPay &jobPay(JobHand hand)
{
    return kJobPays[int(hand)];
}

// ---- Three-card poker

// The evaluator's hand ranks, best first.
enum TcpRank : int {
    kTcpMiniRoyal = 7,     // three of A, K, Q, J, 10 in one suit
    kTcpStraightFlush = 6,
    kTcpFlush = 5,
    kTcpStraight = 4,
    kTcpThreeOfAKind = 3,
    kTcpPair = 2,
    kTcpQueenHigh = 1,     // no pair, with a card of the qualifying rank or higher
    kTcpLower = 0,
};

struct PairPlusPay {
    TcpRank rank;
    const char *name;
    int returns; // what a pair-plus bet of 1 returns, the bet included ("for 1")
};

// Best first; a hand below a pair returns nothing.
inline constexpr PairPlusPay kPairPlus[] = {
    {kTcpMiniRoyal, "Mini Royal", 40}, {kTcpStraightFlush, "Straight Flush", 40},
    {kTcpThreeOfAKind, "Three of a Kind", 30}, {kTcpStraight, "Straight", 6},
    {kTcpFlush, "Flush", 3}, {kTcpPair, "Pair", 1},
};

constexpr int pairPlusReturns(int rank)
{
    for (const PairPlusPay &pay : kPairPlus)
        if (pay.rank == rank)
            return pay.returns;
    return 0;
}

// The dealer qualifies with this card or higher (ranks 2 to 14, the ace high): a queen.
inline constexpr int kQualifyingRank = 12;
inline constexpr const char *kQualifyingName = "Queen";

// Ante and play settled together: what the two stakes of 1 each return, both included,
// by the evaluator's comparison code.
inline constexpr double kTcpWin = 4.0;          // code 2: ante and play each win 1 to 1
inline constexpr double kTcpNotQualified = 3.0; // code 1: the ante wins 1 to 1, the play comes back
inline constexpr double kTcpPush = 2.0;         // code 3: both come back
inline constexpr double kTcpLose = 0.0;         // code 0

// ---- Blackjack

// A blackjack pays kBlackjackPays to kBlackjackPer: 3 to 2.
inline constexpr int kBlackjackPays = 3;
inline constexpr int kBlackjackPer = 2;
// What the bet returns, the bet included.
inline constexpr double kBlackjackReturns = 1.0 + double(kBlackjackPays) / kBlackjackPer;
inline constexpr double kBjWinReturns = 2.0;     // a higher total pays 1 to 1
inline constexpr double kBjPushReturns = 1.0;    // the bet comes back
inline constexpr double kBjLoseReturns = 0.0;

// Insurance and even money each cost this share of the bet, and are offered only when
// the cash covers it.
inline constexpr double kInsuranceCost = 0.5;
// Insurance pays kInsurancePays to 1. Against a dealer's blackjack the bet is lost and the
// insurance wins kInsurancePays times its cost; that cost is then never taken, so the
// insured hand returns kInsuredLossReturns bets: the bet comes back. Without the dealer's
// blackjack the cost is lost and the hand goes on.
inline constexpr int kInsurancePays = 2;
inline constexpr double kInsuredLossReturns = kInsuranceCost * kInsurancePays;
// Even money: the cost is taken, then the blackjack pays kBlackjackReturns whatever the
// dealer holds, which comes to 1 to 1 in all.

// The dealer draws below this total and stands on it, a soft one included.
inline constexpr int kDealerStandsOn = 17;

// The shoe: four decks. The hand that ends with more than kReshuffleAfter cards dealt is
// followed by a shuffle: 70 % of the last card's index, rounded.
inline constexpr int kShoeDecks = 4;
inline constexpr int kShoeCards = 52 * kShoeDecks;
inline constexpr int kReshufflePercent = 70;
constexpr int reshuffleAfter(int lastIndex)
{
    return (lastIndex * kReshufflePercent + 50) / 100;
}
inline constexpr int kReshuffleAfter = reshuffleAfter(kShoeCards - 1);

} // namespace PayTable
