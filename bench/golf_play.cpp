// Speed of the golf computer player on the table model.
//
// FourComputerSeats plays 100,000 hands per iteration, every seat by the
// computer player: shuffle, deal, sixteen turns, hand end. The counters give
// the average hand points of each seat (seat1..seat4) and of all seats (avg).

#include "cards/cards.h"
#include "golf/GolfRules.h"
#include "golf/GolfStrategy.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kHands = 100000;

void FourComputerSeats(benchmark::State &state)
{
    std::array<qint64, Golf::kSeats> points{};
    qint64 hands = 0;
    for (auto _ : state) {
        GolfGame game;
        game.gameReinit(QStringLiteral("0^A\t1^B\t1^C\t1^D"), kHands, false);
        cards deck(1, QRandomGenerator(20261214));
        for (int h = 0; h < kHands; ++h) {
            deck.shufflePasses();
            game.beginHand();
            game.newHand(deck.myDeck);
            while (game.phase() == GolfGame::Phase::Dealing)
                game.dealTick();
            while (game.phase() == GolfGame::Phase::Playing)
                GolfStrategy::playComputerTurn(game);
            for (int s = 1; s <= Golf::kSeats; ++s)
                points.at(size_t(s - 1)) += game.hand(s).calcMyPoints();
            game.hndlHandEnd();
            ++hands;
        }
    }
    qint64 all = 0;
    for (int s = 0; s < Golf::kSeats; ++s) {
        state.counters["seat" + std::to_string(s + 1)] = double(points.at(size_t(s))) / double(hands);
        all += points.at(size_t(s));
    }
    state.counters["avg"] = double(all) / double(hands * Golf::kSeats);
    state.SetItemsProcessed(hands);
}
BENCHMARK(FourComputerSeats)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
