/*
 * Checks the pure money rules that the casino window and its tables use: the bet limit drawn from
 * cash, the arrow steps, stake coverage, crediting winnings, 64-bit pay and doubling, bets read
 * from storage, the refinance threshold, the cash and bet captions, and the parsing of typed
 * starting cash. Most tests are tables of inputs paired with the expected output, checked one row
 * at a time, with the input echoed on failure. None of the tests shares state, so they can run in
 * any order.
 */
#include "casino/CasinoMoney.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace CasinoMoney;

namespace {
// The largest qint32. Every bet, limit and doubled bet in these tables is expected to stop here
// instead of wrapping around to a negative value.
constexpr qint32 kMax = std::numeric_limits<qint32>::max();
}

// betLimit truncates toward zero and then clamps into [1, kMax]. For example, 30.99 gives 30, and
// 0.99 truncates to 0, which is raised to 1. NaN, zero and negative cash also give 1. Any cash at
// or above kMax, including 3.0e9 and infinity, gives kMax.
TEST(CasinoBetLimit, WholeDollarsTowardZeroClampedToAValidBet)
{
    struct Case { double cash; qint32 limit; };
    const Case cases[] = {
        {100.0, 100}, {30.99, 30}, {0.99, 1}, {0.0, 1}, {-250.0, 1},
        {std::nan(""), 1}, {3.0e9, kMax}, {1.0e300, kMax}, {double(kMax), kMax},
        {std::numeric_limits<double>::infinity(), kMax},
    };
    for (const Case &c : cases)
        EXPECT_EQ(betLimit(c.cash), c.limit) << "cash " << c.cash;
}

// Each step is clamped to the range from 1 up to the whole-dollar cash, and that cap is never
// below 1. For example, raising 95 by 10 against 100 cash gives 105, which is capped to 100.
// Lowering 5 by 10 gives -5, which is raised to 1.
TEST(CasinoBetArrows, StepsStayBetweenOneAndTheWholeDollarCash)
{
    struct Case { bool up; qint32 bet; qint32 step; double cash; qint32 expected; };
    const Case cases[] = {
        {false, 5, 1, 100, 4},
        {false, 5, 10, 100, 1},        // never below 1, even with the big step
        {false, 1, 1, 100, 1},
        {false, 50, 1, 30, 30},        // a bet above the cash comes down to it
        {false, 5, 1, 0, 1},           // no cash: the bet still stays at 1
        {false, 5, 1, 0.5, 1},
        {false, std::numeric_limits<qint32>::min(), 10, 100, 1},
        {true, 95, 10, 100, 100},
        {true, 5, 1, 100, 6},
        {true, 100, 1, 100, 100},
        {true, 50, 1, 30, 30},
        {true, 30, 10, 30.75, 30},     // a fractional dollar never allows a bigger bet
        {true, 0, 1, 0, 1},            // a window without a player starts at 1
        {true, -7, 1, 100, 1},         // a negative bet never survives a click
        {true, kMax, 10, 1.0e12, kMax}, // no overflow at the top
        {true, kMax - 3, 10, 1.0e12, kMax},
    };
    for (const Case &c : cases) {
        // up chooses the right arrow (raiseBet) and false chooses the left arrow (lowerBet). Both
        // take the same bet, step and cash.
        const qint32 got = c.up ? raiseBet(c.bet, c.step, c.cash) : lowerBet(c.bet, c.step, c.cash);
        EXPECT_EQ(got, c.expected) << (c.up ? "right" : "left") << " bet " << c.bet << " step "
                                   << c.step << " cash " << c.cash;
    }
}

TEST(CasinoStake, CoveredExactlyWhenTheCashIsAtLeastTheBet)
{
    EXPECT_TRUE(coversStake(100.0, 100));
    EXPECT_TRUE(coversStake(100.01, 100));
    EXPECT_FALSE(coversStake(99.99, 100));
    EXPECT_FALSE(coversStake(-1.0, 1));
    EXPECT_TRUE(coversStake(3.0e9, kMax));
}

// credit returns cash plus multiple × bet, worked in double. For example, 90 + 2.5 × 10 = 115. A
// negative multiple takes money back: 100 + (-0.5 × 10) = 95.
TEST(CasinoCredit, MultipleTimesTheBetWithoutIntegerOverflow)
{
    EXPECT_DOUBLE_EQ(credit(95.0, 2.0, 5), 105.0);
    EXPECT_DOUBLE_EQ(credit(95.0, 0.0, 5), 95.0);
    EXPECT_DOUBLE_EQ(credit(90.0, 2.5, 10), 115.0);
    EXPECT_DOUBLE_EQ(credit(100.0, -0.5, 10), 95.0);
    // 250 x the largest bet is far beyond 32 bits and must arrive whole.
    EXPECT_DOUBLE_EQ(credit(0.0, 250.0, kMax), 250.0 * double(kMax));
}

// payAmount returns a 64-bit product, so 250 × kMax stays exact. canDouble holds only while twice
// the bet still fits in qint32: kMax/2 × 2 = kMax − 1 fits, but kMax/2 + 1 doubles to kMax + 1.
// doubledBet holds that case at kMax.
TEST(CasinoPayAndDouble, SixtyFourBitProducts)
{
    EXPECT_EQ(payAmount(9, 5), 45);
    EXPECT_EQ(payAmount(250, 10), 2500);
    EXPECT_EQ(payAmount(250, kMax), qint64(250) * kMax);
    EXPECT_EQ(doubledBet(10), 20);
    EXPECT_EQ(doubledBet(kMax / 2 + 1), kMax); // held at the top, never negative
    EXPECT_TRUE(canDouble(kMax / 2));
    EXPECT_FALSE(canDouble(kMax / 2 + 1));
    EXPECT_FALSE(canDouble(kMax));
}

// A stored bet of zero or less is read back as 1, the smallest valid bet. Positive bets come back
// unchanged.
TEST(CasinoLoadedBet, StoredBetsBelowOneBecomeOne)
{
    EXPECT_EQ(loadedBet(25), 25);
    EXPECT_EQ(loadedBet(1), 1);
    EXPECT_EQ(loadedBet(0), 1);
    EXPECT_EQ(loadedBet(-40), 1);
}

// refinanceAsks only asks when the cash is strictly above kRefinanceCash, so exactly 1000.0 does
// not ask.
TEST(CasinoRefinance, AsksOnlyAboveOneThousand)
{
    EXPECT_FALSE(refinanceAsks(1000.0));
    EXPECT_FALSE(refinanceAsks(3.5));
    EXPECT_TRUE(refinanceAsks(1000.01));
    EXPECT_DOUBLE_EQ(kRefinanceCash, 1000.0);
}

// Cash is rounded to cents and grouped with commas, and the whole-dollar part is padded to at
// least three digits. For example, 999.999 rounds up to $1,000.00. A negative value puts the minus
// sign before the dollar sign, but -0.001 rounds to zero and shows no sign. betText shows whole
// dollars with no padding.
TEST(CasinoCashText, PatternWithThousandsAndAtLeastThreeDigits)
{
    struct Case { double cash; const char *text; };
    const Case cases[] = {
        {0, "$000.00"}, {5, "$005.00"}, {7, "$007.00"}, {12.5, "$012.50"}, {1000, "$1,000.00"},
        {999.999, "$1,000.00"}, {1234567.891, "$1,234,567.89"}, {0.004, "$000.00"},
        {-12.5, "-$012.50"}, {-0.001, "$000.00"}, {1.0e12, "$1,000,000,000,000.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatCash(c.cash), QString::fromLatin1(c.text)) << c.cash;
    EXPECT_EQ(betText(25), QStringLiteral("$25"));
    EXPECT_EQ(betText(0), QStringLiteral("$0"));
}

// Every comma and dollar sign is removed wherever it appears, so "1,0$0,0" becomes "1000". What
// remains must be digits with at most one point, above zero and at most 1,000,000,000. Signs,
// spaces, exponents, inf, nan and anything over the limit are refused.
TEST(CasinoStartingCash, CommasAndDollarSignsRemovedThenAPlainAmountInRange)
{
    struct Case { const char *typed; bool ok; const char *stored; double value; };
    const Case cases[] = {
        {"1000", true, "1000", 1000},
        {"$1,000", true, "1000", 1000},
        {"$12.50", true, "12.50", 12.5},
        {"1,000,000,000", true, "1000000000", 1.0e9},
        {"0.01", true, "0.01", 0.01},
        {".5", true, ".5", 0.5},
        {"1,0$0,0", true, "1000", 1000},
        {"1000000000.01", false, "", 0},
        {"0", false, "", 0},
        {"0.00", false, "", 0},
        {"", false, "", 0},
        {"$", false, "", 0},
        {"-50", false, "", 0},
        {"+50", false, "", 0},
        {"abc", false, "", 0},
        {"12 000", false, "", 0},
        {" 100", false, "", 0},
        {"1e3", false, "", 0},
        {"1.2.3", false, "", 0},
        {"inf", false, "", 0},
        {"nan", false, "", 0},
        {"99999999999999999999999", false, "", 0},
    };
    for (const Case &c : cases) {
        const StartingCash r = parseStartingCash(QString::fromLatin1(c.typed));
        EXPECT_EQ(r.ok, c.ok) << '"' << c.typed << '"';
        // A successful parse keeps the stripped text and its value and has an empty error. Every
        // refusal carries a non-empty error.
        if (c.ok) {
            EXPECT_EQ(r.text, QString::fromLatin1(c.stored)) << c.typed;
            EXPECT_DOUBLE_EQ(r.value, c.value) << c.typed;
            EXPECT_TRUE(r.error.isEmpty());
        } else {
            EXPECT_FALSE(r.error.isEmpty()) << c.typed;
        }
    }
}

// The three kinds of refusal give three different messages. The over-limit message names the
// 1,000,000,000 ceiling, and the zero message names $0.
TEST(CasinoStartingCash, EachRefusalSaysWhatIsWrong)
{
    const QString notAmount = parseStartingCash(QStringLiteral("abc")).error;
    const QString zero = parseStartingCash(QStringLiteral("0")).error;
    const QString tooMuch = parseStartingCash(QStringLiteral("2,000,000,000")).error;
    EXPECT_NE(notAmount, zero);
    EXPECT_NE(zero, tooMuch);
    EXPECT_TRUE(tooMuch.contains(QStringLiteral("1,000,000,000")));
    EXPECT_TRUE(zero.contains(QStringLiteral("$0")));
}
