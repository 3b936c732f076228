#pragma once
#include <QtGlobal>

// Plays blackjack hands with a fixed basic strategy against the table's own rules, from a
// seeded four-deck shoe that is reshuffled at the table's cut point, one unit bet per hand
// and never insurance.
struct BJackSimResult
{
    qint64 hands = 0;
    // What the player won in all, in units of the initial bet (negative: lost).
    double net = 0.0;
    qint64 doubles = 0;
    qint64 splits = 0;
    qint64 surrenders = 0;
    qint64 reshuffles = 0;
    // The house edge per initial bet, in per cent.
    double edgePercent() const { return hands > 0 ? -100.0 * net / double(hands) : 0.0; }
};

BJackSimResult bjSimulate(qint64 hands, quint32 seed);

// The seed the benchmark and its test use.
constexpr quint32 kBJackSimSeed = 20261214;
