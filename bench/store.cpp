// Cost of storing one player's cash and bet during play: one bound UPDATE in a
// checked transaction on the encrypted player database, here a database of 1,000
// players in a temporary home. The median of the repetitions is the figure to watch
// (the program stores after every stake and every result).

#include "shell/DBManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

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
