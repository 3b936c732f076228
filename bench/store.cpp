// Costs of the encrypted player database, here a database of 1,000 players in a
// temporary home. The median of the repetitions is the figure to watch.
//
// Opening it at start-up: the key derivation makes the open slow. The program starts
// the open on a worker thread at the top of main() and takes the connection over once
// its splash window has drawn; OpenAtStart/Threaded/N shows what the GUI thread still
// waits then, for a worker started N milliseconds earlier.
//
// Storing one player's cash and bet during play: one bound UPDATE in a checked
// transaction (the program stores after every stake and every result).

#include "shell/DBManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kPlayers = 1000;

// The database of kPlayers players, opened once for the whole run in a home of its own,
// so no real player's file is ever touched.
bool openPlayerDatabase()
{
    static QTemporaryDir home;
    static bool ready = [] {
        if (!home.isValid())
            return false;
        const QByteArray path = QFile::encodeName(home.path());
        qputenv("HOME", path);
        qputenv("XDG_CONFIG_HOME", path + "/.config");
        DBManager::resetForTest();
        if (!DBManager::check4Database())
            return false;
        for (int i = 0; i < kPlayers; ++i)
            if (!DBManager::insertName(QStringLiteral("Player %1").arg(i), QStringLiteral("1000")))
                return false;
        return DBManager::playerNames.size() == kPlayers;
    }();
    return ready;
}

// One start's open of the database: on the calling thread, as check4Database does it
// without a worker; or by the worker, waited for after state.range(0) ms of other
// start-up work.
void OpenAtStart(benchmark::State &state, bool threaded)
{
    if (!openPlayerDatabase()) {
        state.SkipWithError("the player database could not be made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        DBManager::resetForTest();
        if (threaded) {
            DBManager::startOpening();
            std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        }
        state.ResumeTiming();
        if (!DBManager::check4Database() || DBManager::playerNames.size() != kPlayers) {
            state.SkipWithError("the open failed");
            return;
        }
    }
}
// A fixed count: the time outside the measured part (closing, and the other start-up
// work) would otherwise make the library run ever more iterations.
constexpr int kOpens = 5;
BENCHMARK_CAPTURE(OpenAtStart, Inline, false)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kOpens)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(OpenAtStart, Threaded, true)
    ->Arg(0)
    ->Arg(40)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kOpens)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void StoreOnePlayersCash(benchmark::State &state)
{
    if (!openPlayerDatabase()) {
        state.SkipWithError("the player database could not be made");
        return;
    }
    const QString name = QStringLiteral("Player %1").arg(kPlayers / 2);
    double cash = 1000.0;
    for (auto _ : state) {
        cash += 2.5;
        if (!DBManager::storePlayerData(name, cash, 5)) {
            state.SkipWithError("a store failed");
            return;
        }
    }
}
BENCHMARK(StoreOnePlayersCash)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Failures would be shown as boxes in the program; here they are printed.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DBManager::resetForTest();
    return 0;
}
