// The five-card pay table and the three-card poker evaluator.

#include "CardsTestSupport.h"
#include "cards/cards.h"

#include <QMap>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// Turns card codes such as "c10" into a QStringList, so a test can write a hand as a brace list of
// literals.
QStringList hand(std::initializer_list<const char *> codes)
{
    QStringList list;
    for (const char *code : codes)
        list.append(QString::fromLatin1(code));
    return list;
}

// Calls fn for every k-card hand of one deck.
void forEveryHand(int k, const std::function<void(const QStringList &)> &fn)
{
    // The deck of cards(1) is indexed 0 to 51 below, so the walk assumes it holds exactly 52
    // codes.
    const QStringList deck = cards(1).myDeck;
    std::array<int, 5> idx{};
    QStringList h;
    // Fills h with k empty slots so that each depth can assign h[depth] in place rather than
    // append and remove.
    for (int i = 0; i < k; ++i)
        h.append(QString());
    // Picks card indices in strictly increasing order, so each unordered hand is visited once. For
    // k = 5 that is C(52,5) = 2,598,960 calls of fn, and for k = 3 it is 22,100.
    std::function<void(int, int)> pick = [&](int depth, int from) {
        if (depth == k) {
            fn(h);
            return;
        }
        // The upper bound leaves enough cards for the positions still to fill. With k = 5 at depth
        // 0, i stops at 47, so 48 to 51 remain for depths 1 to 4.
        for (int i = from; i <= 52 - (k - depth); ++i) {
            idx[depth] = i;
            h[depth] = deck[i];
            pick(depth + 1, i + 1);
        }
    };
    // Starts at depth 0 from card 0. fn sees h only while it is being filled, so a caller that
    // keeps a hand must copy it.
    pick(0, 0);
}

// ---------------------------------------------------------------------------
// Five cards

struct JobCase {
    // Used as the gtest case name and printed by PrintTo, so each label must be unique and valid
    // as a test name.
    const char *label;
    QStringList hand;
    const char *name;
    // The expected value of awardMult after determineJOBHand.
    qint32 mult;
};

// Lets gtest print a failing case by its label instead of dumping the struct's bytes.
void PrintTo(const JobCase &c, std::ostream *os) { *os << c.label; }

class JobHand : public ::testing::TestWithParam<JobCase>
{
};

TEST_P(JobHand, NamesAndPaysTheHandWithoutTouchingIt)
{
    const JobCase &c = GetParam();
    cards deck(1);
    // The sentinel -7 matches no entry of the pay table, so every case, "No Score" included,
    // checks that the evaluator really set awardMult.
    deck.awardMult = -7;
    // The copy lets the test check afterwards that the evaluator did not reorder or change the
    // caller's list.
    const QStringList copy = c.hand;
    EXPECT_EQ(deck.determineJOBHand(c.hand), QString::fromLatin1(c.name));
    EXPECT_EQ(deck.awardMult, c.mult);
    EXPECT_EQ(c.hand, copy);
}

INSTANTIATE_TEST_SUITE_P(
    PayTable, JobHand,
    ::testing::Values(
        JobCase{"royal", hand({"c10", "c12", "c01", "c13", "c11"}), "Royal Flush", 250},
        JobCase{"wheel_flush", hand({"h03", "h01", "h05", "h02", "h04"}), "Straight Flush", 50},
        JobCase{"nine_to_king_flush", hand({"s13", "s09", "s11", "s10", "s12"}), "Straight Flush", 50},
        JobCase{"ace_king_queen_jack_nine_flush", hand({"d01", "d13", "d12", "d11", "d09"}), "Flush", 6},
        JobCase{"low_flush", hand({"c02", "c04", "c06", "c08", "c13"}), "Flush", 6},
        JobCase{"four_kings", hand({"c13", "s13", "h02", "h13", "d13"}), "4 of a Kind", 25},
        JobCase{"four_aces", hand({"c01", "s01", "h01", "d01", "d05"}), "4 of a Kind", 25},
        JobCase{"sevens_over_fours", hand({"c07", "s04", "h07", "d04", "d07"}), "Full House", 9},
        JobCase{"aces_over_kings", hand({"c01", "s13", "h01", "d13", "d01"}), "Full House", 9},
        JobCase{"twos_over_aces", hand({"c02", "s01", "h02", "d01", "d02"}), "Full House", 9},
        JobCase{"ace_low_straight", hand({"c01", "s02", "h03", "d04", "c05"}), "Straight", 4},
        JobCase{"ace_high_straight", hand({"c10", "s11", "h12", "d13", "c01"}), "Straight", 4},
        JobCase{"six_high_straight", hand({"d06", "s02", "h03", "d04", "c05"}), "Straight", 4},
        JobCase{"queen_to_three_wraps", hand({"c12", "s13", "h01", "d02", "c03"}), "No Score", 0},
        JobCase{"king_to_four_wraps", hand({"c13", "s01", "h02", "d03", "c04"}), "No Score", 0},
        JobCase{"three_sevens", hand({"c07", "s07", "h07", "d04", "c09"}), "3 of a Kind", 3},
        JobCase{"three_aces", hand({"c01", "s01", "h01", "d04", "c09"}), "3 of a Kind", 3},
        JobCase{"twos_and_threes", hand({"c02", "s02", "h03", "d03", "c09"}), "Two Pair", 2},
        JobCase{"aces_and_twos", hand({"c01", "s02", "h01", "d02", "c09"}), "Two Pair", 2},
        JobCase{"pair_of_aces", hand({"c01", "s01", "h02", "d04", "c06"}), "Jacks or Better", 1},
        JobCase{"pair_of_jacks", hand({"c11", "s03", "h11", "d04", "c06"}), "Jacks or Better", 1},
        JobCase{"pair_of_kings", hand({"c13", "s03", "h13", "d04", "c06"}), "Jacks or Better", 1},
        JobCase{"pair_of_tens", hand({"c10", "s03", "h10", "d04", "c06"}), "No Score", 0},
        JobCase{"pair_of_twos", hand({"c02", "s02", "h10", "d04", "c06"}), "No Score", 0},
        JobCase{"nothing", hand({"c02", "s05", "h07", "d09", "c13"}), "No Score", 0},
        JobCase{"four_to_a_straight", hand({"c02", "s03", "h04", "d05", "c07"}), "No Score", 0}),
    [](const auto &test) { return std::string(test.param.label); });

TEST(JobHandRules, EveryOrderOfARoyalFlushIsARoyalFlush)
{
    // The codes start in ascending qstrcmp order ("c01" < "c10" < ... < "c13"). That is what lets
    // std::next_permutation run through every order before it returns false.
    std::array<const char *, 5> codes{"c01", "c10", "c11", "c12", "c13"};
    cards deck(1);
    int orders = 0;
    do {
        ++orders;
        EXPECT_EQ(deck.determineJOBHand(hand({codes[0], codes[1], codes[2], codes[3], codes[4]})),
                  QStringLiteral("Royal Flush"));
    } while (std::next_permutation(codes.begin(), codes.end(),
                                   [](const char *a, const char *b) { return qstrcmp(a, b) < 0; }));
    // 5! = 120 confirms the loop saw every arrangement and did not stop early.
    EXPECT_EQ(orders, 120);
}

TEST(JobHandRules, EmptyHandIsAnErrorAndKeepsTheLastMultiple)
{
    cards deck(1);
    // A full house first sets awardMult to 9, so the empty-hand call below must leave that value
    // untouched.
    deck.determineJOBHand(hand({"c07", "s04", "h07", "d04", "d07"}));
    ASSERT_EQ(deck.awardMult, 9);
    EXPECT_EQ(deck.determineJOBHand(QStringList()), QStringLiteral("error"));
    EXPECT_EQ(deck.awardMult, 9);
}

// Every five-card hand of a deck, counted by name: the pay table must agree
// with the well-known frequencies of five-card poker.
TEST(JobHandRules, AllHandsOfADeckFallIntoTheKnownCounts)
{
    cards deck(1);
    QMap<QString, int> counts;
    qint64 paid = 0;
    // Evaluates all 2,598,960 hands with one deck object, so any state carried from one call into
    // the next would skew the counts.
    forEveryHand(5, [&](const QStringList &h) {
        ++counts[deck.determineJOBHand(h)];
        paid += deck.awardMult;
    });
    // The ten counts add up to 2,598,960. "Jacks or Better" is the standard one-pair total of
    // 1,098,240 times 4/13, for the four paying pair ranks jack, queen, king and ace.
    const QMap<QString, int> expected{
        {QStringLiteral("Royal Flush"), 4},       {QStringLiteral("Straight Flush"), 36},
        {QStringLiteral("4 of a Kind"), 624},     {QStringLiteral("Full House"), 3744},
        {QStringLiteral("Flush"), 5108},          {QStringLiteral("Straight"), 10200},
        {QStringLiteral("3 of a Kind"), 54912},   {QStringLiteral("Two Pair"), 123552},
        {QStringLiteral("Jacks or Better"), 337920}, {QStringLiteral("No Score"), 2062860},
    };
    EXPECT_EQ(counts, expected);
    // Totals the multiple of every hand, each count weighted by its pay. This catches a name that
    // is right but paired with the wrong multiple.
    EXPECT_EQ(paid, 4 * 250 + 36 * 50 + 624 * 25 + 3744 * 9 + 5108 * 6 + 10200 * 4 + 54912 * 3
                        + 123552 * 2 + 337920);
}

TEST(JobHandRules, HandsOfOtherSizesStayInsideTheHand)
{
    // The table only ever passes five cards; other sizes must still name some
    // hand without reading past the list.
    const QStringList names{"Royal Flush", "Straight Flush", "Flush", "4 of a Kind", "Full House",
                            "Straight", "3 of a Kind", "Two Pair", "Jacks or Better", "No Score"};
    cards deck(1);
    for (const QStringList &h : {hand({"c01"}), hand({"c05", "s05"}), hand({"c05", "s05", "h05"}),
                                 hand({"c02", "s02", "h03", "d03", "c09", "s09", "h13"})}) {
        // Only membership is checked, not which name comes back, because no ranking is fixed for
        // 1, 2, 3 or 7 cards.
        EXPECT_TRUE(names.contains(deck.determineJOBHand(h))) << h.join(',').toStdString();
    }
}

// ---------------------------------------------------------------------------
// Three cards

struct PairPlusCase {
    const char *label;
    QStringList hand;
    // A double, compared exactly below. The table holds only whole numbers, so exact equality is
    // sound.
    double multiple;
};

void PrintTo(const PairPlusCase &c, std::ostream *os) { *os << c.label; }

class PairPlus : public ::testing::TestWithParam<PairPlusCase>
{
};

TEST_P(PairPlus, PaysByTheHandsRank)
{
    const PairPlusCase &c = GetParam();
    cards deck(1);
    const QStringList copy = c.hand;
    EXPECT_EQ(deck.isPairsPlusWinner(c.hand), c.multiple);
    EXPECT_EQ(c.hand, copy);
    // A fresh deck is expected to show awardMult 0 after the side-bet evaluation, so the
    // three-card path is checked not to write the five-card multiple.
    EXPECT_EQ(deck.awardMult, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PairPlus,
    ::testing::Values(
        PairPlusCase{"ace_ten_jack_suited", hand({"h01", "h10", "h11"}), 40.0},
        PairPlusCase{"ten_jack_queen_suited", hand({"s10", "s11", "s12"}), 40.0},
        PairPlusCase{"ace_king_queen_suited", hand({"d13", "d01", "d12"}), 40.0},
        PairPlusCase{"nine_ten_jack_suited", hand({"c09", "c10", "c11"}), 40.0},
        PairPlusCase{"ace_two_three_suited", hand({"c03", "c01", "c02"}), 40.0},
        PairPlusCase{"three_fives", hand({"c05", "s05", "h05"}), 30.0},
        PairPlusCase{"ace_two_three", hand({"c01", "s02", "h03"}), 6.0},
        PairPlusCase{"queen_king_ace", hand({"c12", "s13", "h01"}), 6.0},
        PairPlusCase{"two_five_nine_suited", hand({"s02", "s05", "s09"}), 3.0},
        PairPlusCase{"pair_of_eights", hand({"c08", "s08", "h13"}), 1.0},
        PairPlusCase{"pair_of_aces", hand({"c01", "s01", "h02"}), 1.0},
        PairPlusCase{"king_ace_two", hand({"c13", "s01", "h02"}), 0.0},
        PairPlusCase{"queen_high", hand({"c12", "s05", "h03"}), 0.0},
        PairPlusCase{"two_five_nine", hand({"c02", "s05", "h09"}), 0.0}),
    [](const auto &test) { return std::string(test.param.label); });

// Every three-card hand of a deck by its pair-plus multiple. The top line
// holds the 48 straight flushes plus the 28 other suited hands of three ranks
// from ace, ten, jack, queen and king.
TEST(PairPlusRules, AllHandsOfADeckFallIntoTheKnownCounts)
{
    cards deck(1);
    QMap<double, int> counts;
    // Walks all 22,100 three-card hands. The map key is the exact double returned, so a multiple
    // that differs from the table gets a key of its own.
    forEveryHand(3, [&](const QStringList &h) { ++counts[deck.isPairsPlusWinner(h)]; });
    // The six counts add up to 22,100. Worked for the 3.0 line: 4 suits times C(13,3) gives 1,144
    // suited hands, minus 48 straight flushes and 28 suited royal-rank hands, leaves 1,068. Trips
    // are 13 times 4 = 52. A pair is 13 times 6 times 48 = 3,744.
    const QMap<double, int> expected{
        {40.0, 76}, {30.0, 52}, {6.0, 720}, {3.0, 1068}, {1.0, 3744}, {0.0, 16440},
    };
    EXPECT_EQ(counts, expected);
}

struct WinnerCase {
    const char *label;
    QStringList dealer;
    QStringList player;
    // The cases below read it this way: 0 for a dealer win, 1 for a player beating a
    // non-qualifying dealer, 2 for a player beating a qualifying dealer, 3 for a push.
    qint32 result;
};

void PrintTo(const WinnerCase &c, std::ostream *os) { *os << c.label; }

class PokerWinner : public ::testing::TestWithParam<WinnerCase>
{
};

TEST_P(PokerWinner, SettlesTheMainGame)
{
    const WinnerCase &c = GetParam();
    // Collects any user message raised during the call. An ordinary comparison must raise none.
    MessageRecorder recorder;
    cards deck(1);
    const QStringList dealerCopy = c.dealer;
    const QStringList playerCopy = c.player;
    EXPECT_EQ(deck.determinePokerWinner(c.dealer, c.player), c.result);
    EXPECT_EQ(c.dealer, dealerCopy);
    EXPECT_EQ(c.player, playerCopy);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Results, PokerWinner,
    ::testing::Values(
        // Dealer does not qualify.
        WinnerCase{"nonqualifier_beats_lower_nonqualifier", hand({"c02", "s05", "h09"}), hand({"c03", "s06", "h08"}), 0},
        WinnerCase{"higher_nonqualifier_wins_ante", hand({"c03", "s06", "h08"}), hand({"c02", "s05", "h09"}), 1},
        WinnerCase{"same_values_other_suits_push", hand({"c02", "s05", "h09"}), hand({"h02", "c05", "s09"}), 3},
        WinnerCase{"any_pair_against_nonqualifier", hand({"c02", "s05", "h09"}), hand({"c04", "s04", "h02"}), 1},
        WinnerCase{"queen_high_against_nonqualifier", hand({"c02", "s05", "h09"}), hand({"c12", "s03", "h02"}), 1},
        WinnerCase{"second_card_decides", hand({"c11", "s08", "h02"}), hand({"c11", "s09", "h02"}), 1},
        // Dealer qualifies.
        WinnerCase{"higher_kicker_with_same_pair", hand({"c08", "s08", "h05"}), hand({"d08", "h08", "c13"}), 2},
        WinnerCase{"lower_kicker_with_same_pair", hand({"c08", "s08", "h13"}), hand({"d08", "h08", "c05"}), 0},
        WinnerCase{"same_pair_same_kicker_push", hand({"c08", "s08", "h13"}), hand({"d08", "h08", "c13"}), 3},
        WinnerCase{"higher_pair_beats_higher_kicker", hand({"c08", "s08", "h13"}), hand({"d09", "h09", "c02"}), 2},
        WinnerCase{"aces_are_the_highest_pair", hand({"c13", "s13", "h12"}), hand({"d01", "h01", "c02"}), 2},
        WinnerCase{"straight_beats_three_of_a_kind", hand({"c01", "s02", "h03"}), hand({"c05", "s05", "h05"}), 0},
        WinnerCase{"flush_beats_straight", hand({"s02", "s05", "s09"}), hand({"c01", "s02", "h03"}), 0},
        WinnerCase{"ace_two_three_beats_jack_queen_king", hand({"c11", "s12", "h13"}), hand({"c01", "s02", "h03"}), 2},
        WinnerCase{"queen_king_ace_beats_ace_two_three", hand({"c01", "s02", "h03"}), hand({"c12", "s13", "h01"}), 2},
        WinnerCase{"ace_high_beats_queen_high", hand({"c12", "s05", "h03"}), hand({"c01", "s05", "h03"}), 2},
        WinnerCase{"nonqualifier_loses_to_ace_high", hand({"c01", "s05", "h03"}), hand({"c03", "s06", "h08"}), 0},
        WinnerCase{"three_twos_beat_a_pair", hand({"c08", "s08", "h13"}), hand({"c02", "s02", "h02"}), 2},
        WinnerCase{"pair_of_twos_beats_ace_high", hand({"c01", "s12", "h09"}), hand({"c02", "s02", "h03"}), 2},
        WinnerCase{"straight_flush_beats_flush", hand({"d02", "d05", "d09"}), hand({"c09", "c10", "c11"}), 2},
        WinnerCase{"higher_flush_wins", hand({"d02", "d05", "d09"}), hand({"s02", "s05", "s10"}), 2},
        WinnerCase{"equal_straights_push", hand({"c04", "s05", "h06"}), hand({"d04", "c05", "s06"}), 3},
        WinnerCase{"suited_royal_ranks_beat_straight_flush", hand({"c09", "c10", "c11"}), hand({"h01", "h10", "h11"}), 2},
        // Both straight flushes and the suited royal ranks pay 40 on the side bet,
        // so only the main game tells them apart.
        WinnerCase{"dealer_ten_jack_queen_suited_beats_ace_two_three_suited", hand({"s10", "s11", "s12"}), hand({"c01", "c02", "c03"}), 0},
        WinnerCase{"dealer_ace_king_queen_suited_beats_nine_ten_jack_suited", hand({"d01", "d13", "d12"}), hand({"h09", "h10", "h11"}), 0},
        WinnerCase{"dealer_ace_two_three_suited_beats_flush", hand({"c01", "c02", "c03"}), hand({"s02", "s05", "s09"}), 0}),
    [](const auto &test) { return std::string(test.param.label); });

// The dealer 2-5-9 does not qualify, so the hands must be compared card by card. A 3-card hand
// cannot be compared with a 2-card one, so the result is a push with the message.
TEST(PokerWinnerMessages, HandsOfUnequalSizeCannotBeComparedAndPush)
{
    MessageRecorder recorder;
    cards deck(1);
    // Both non-qualifying: the comparison is asked for and refused.
    EXPECT_EQ(deck.determinePokerWinner(hand({"c02", "s05", "h09"}), hand({"c03", "s06"})), 3);
    EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("Hand values could not be determined.")});
}

TEST(PokerWinnerMessages, PairsOfOtherThanThreeCardsCannotBeComparedAndPush)
{
    MessageRecorder recorder;
    cards deck(1);
    // Both hands hold a pair of eights, so the tie goes to the pair comparison. That comparison
    // refuses the 4-card player hand, which gives a push and its own message.
    EXPECT_EQ(deck.determinePokerWinner(hand({"c08", "s08", "h05"}), hand({"d08", "h08", "c13", "s02"})), 3);
    EXPECT_EQ(recorder.messages,
              QStringList{QStringLiteral("The 'highestPair' method can only be used for 3-card hands")});
}

TEST(PokerWinnerMessages, UnequalSizesNeedNoMessageWhenTheRanksDecide)
{
    MessageRecorder recorder;
    cards deck(1);
    // A pair outranks a no-pair hand, so the rank alone settles the result before any card-by-card
    // comparison that would need equal sizes. Two empty hands push quietly.
    EXPECT_EQ(deck.determinePokerWinner(hand({"c02", "s05", "h09"}), hand({"c04", "s04"})), 1);
    EXPECT_EQ(deck.determinePokerWinner(QStringList(), QStringList()), 3);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// ---------------------------------------------------------------------------
// The evaluators read suits and values through the deck's own operations.

class OneSuitDeck : public cards
{
public:
    OneSuitDeck() : cards(1) {}
    // Every card reads as a spade, whatever its code, so any hand the evaluators see counts as
    // suited.
    QString getCardSuit(const QString &) override { return QStringLiteral("s"); }
};

class AllKingsDeck : public cards
{
public:
    AllKingsDeck() : cards(1) {}
    // Every card reads as value 13, or as maxVal if that is lower. Ordinary hands therefore become
    // all kings.
    qint32 getCardVal(const QString &, qint32 maxVal) override { return qMin(13, maxVal); }
};

TEST(EvaluatorDispatch, ASubclassDecidesSuitsAndValues)
{
    MessageRecorder recorder;
    OneSuitDeck oneSuit;
    // A-2-3-4-5 of four suits becomes a straight flush only because the evaluator asks getCardSuit
    // through the override rather than reading the code's letter.
    EXPECT_EQ(oneSuit.determineJOBHand(hand({"c01", "s02", "h03", "d04", "c05"})),
              QStringLiteral("Straight Flush"));
    // Suited 2-5-9 forms no straight, so it pays the flush multiple, 3.
    EXPECT_EQ(oneSuit.isPairsPlusWinner(hand({"c02", "s05", "h09"})), 3.0);

    AllKingsDeck kings;
    // Five cards that all read as kings are named "4 of a Kind". Five of a kind has no line in the
    // pay table.
    EXPECT_EQ(kings.determineJOBHand(hand({"c01", "s02", "h03", "d04", "c09"})),
              QStringLiteral("4 of a Kind"));
    EXPECT_EQ(kings.awardMult, 25);
    EXPECT_EQ(kings.isPairsPlusWinner(hand({"c02", "s05", "h09"})), 30.0);
    // Two "three kings" hands compare equal: a push.
    EXPECT_EQ(kings.determinePokerWinner(hand({"c02", "s05", "h09"}), hand({"c03", "s06", "h08"})), 3);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

} // namespace
