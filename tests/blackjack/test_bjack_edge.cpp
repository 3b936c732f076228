// The house edge of basic strategy against the table's rules, from the benchmark's seed.
#include "BJackSim.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BJackEdge, BasicStrategyLosesBetweenTwentyAndFortyFourHundredthsOfAPerCent)
{
#ifdef QUORVEL_SANITIZE_BUILD
    // Instrumented, ten million hands take minutes: play enough to run every path under the
    // sanitizers; the interval itself needs the full count, which the normal build plays.
    const BJackSimResult r = bjSimulate(200000, kBJackSimSeed);
    EXPECT_GT(r.doubles, 0);
    EXPECT_GT(r.splits, 0);
    EXPECT_GT(r.surrenders, 0);
    EXPECT_GT(r.reshuffles, 0);
    EXPECT_LT(std::abs(r.edgePercent()), 5.0);
#else
    const BJackSimResult r = bjSimulate(10000000, kBJackSimSeed);
    ASSERT_EQ(r.hands, 10000000);
    EXPECT_GE(r.edgePercent(), 0.20);
    EXPECT_LE(r.edgePercent(), 0.44);
    // Every hand was dealt from a shoe cut at 70 %: about one reshuffle in 27 hands.
    EXPECT_GT(r.reshuffles, r.hands / 35);
    EXPECT_LT(r.reshuffles, r.hands / 20);
#endif
}
