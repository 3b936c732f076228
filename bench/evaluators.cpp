// Speed of the two poker evaluators.
//
// JobAllHands names every one of the 2,598,960 five-card hands of a deck per
// iteration; its items_per_second is hands per second. The hand list is reused
// (its five codes replaced in place), so the figure includes that small cost;
// the codes are static text, so replacing one costs no reference counting.

#include "cards/cards.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void JobAllHands(benchmark::State &state)
{
    cards deck(1);
    static char16_t text[52][3];
    QStringList codes;
    for (int i = 0; i < 52; ++i) {
        const QString &code = deck.myDeck.at(i);
        for (int k = 0; k < 3; ++k)
            text[i][k] = code.at(k).unicode();
        codes.append(QString::fromRawData(reinterpret_cast<const QChar *>(text[i]), 3));
    }
    QStringList hand(5);
    qint64 paid = 0;
    for (auto _ : state) {
        for (int a = 0; a < 48; ++a) {
            hand[0] = codes[a];
            for (int b = a + 1; b < 49; ++b) {
                hand[1] = codes[b];
                for (int c = b + 1; c < 50; ++c) {
                    hand[2] = codes[c];
                    for (int d = c + 1; d < 51; ++d) {
                        hand[3] = codes[d];
                        for (int e = d + 1; e < 52; ++e) {
                            hand[4] = codes[e];
                            benchmark::DoNotOptimize(deck.determineJOBHand(hand));
                            paid += deck.awardMult;
                        }
                    }
                }
            }
        }
    }
    benchmark::DoNotOptimize(paid);
    state.SetItemsProcessed(state.iterations() * 2598960);
}
BENCHMARK(JobAllHands)->Unit(benchmark::kMillisecond);

// Random pairs of three-card hands from a seeded deck, prepared beforehand.
void PokerWinner(benchmark::State &state)
{
    cards deck(1, QRandomGenerator(2024));
    std::vector<std::pair<QStringList, QStringList>> deals;
    for (int i = 0; i < 4096; ++i) {
        deck.shufflePasses();
        deals.emplace_back(deck.myDeck.mid(0, 3), deck.myDeck.mid(3, 3));
    }
    qint64 total = 0;
    size_t i = 0;
    for (auto _ : state) {
        const auto &[dealer, player] = deals[i++ & 4095];
        total += deck.determinePokerWinner(dealer, player);
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PokerWinner);

void PairsPlus(benchmark::State &state)
{
    cards deck(1, QRandomGenerator(7));
    std::vector<QStringList> hands;
    for (int i = 0; i < 4096; ++i) {
        deck.shufflePasses();
        hands.push_back(deck.myDeck.mid(0, 3));
    }
    double total = 0;
    size_t i = 0;
    for (auto _ : state)
        total += deck.isPairsPlusWinner(hands[i++ & 4095]);
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PairsPlus);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
