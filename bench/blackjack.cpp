// Blackjack: ten million hands of basic strategy against the table's rules, from a
// fixed seed. The figures: the time for all of them (one iteration) and the house
// edge per initial bet in per cent.

#include "BJackSim.h"

#include <benchmark/benchmark.h>

namespace {

void BlackjackTenMillionHands(benchmark::State &state)
{
    constexpr qint64 kHands = 10000000;
    BJackSimResult result;
    for (auto _ : state)
        result = bjSimulate(kHands, kBJackSimSeed);
    state.counters["edge_percent"] = result.edgePercent();
    state.counters["doubles"] = double(result.doubles);
    state.counters["splits"] = double(result.splits);
    state.counters["surrenders"] = double(result.surrenders);
    state.SetItemsProcessed(state.iterations() * kHands);
}
BENCHMARK(BlackjackTenMillionHands)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
