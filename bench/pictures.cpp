// Start-up cost of the pictures: decoding the 52 card faces into the card-picture
// table, and the shared pictures with their masks. The program does both in its
// loading, after the splash window has drawn its first frame. items_per_second is
// pictures per second: for the faces, its inverse is what one face would cost on first
// sight instead.

#include "cards/AppPaths.h"
#include "cards/Pictures.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Decodes the pictures anew each time: the caches are emptied outside the measured part.
template <typename Load, typename Loaded>
void Decode(benchmark::State &state, Load load, Loaded loaded, int pictures)
{
    for (auto _ : state) {
        state.PauseTiming();
        Res::releasePictures();
        state.ResumeTiming();
        load();
        if (!loaded()) {
            state.SkipWithError("the built resources lack these pictures");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * pictures);
}
BENCHMARK_CAPTURE(Decode, CardFaces, cardPics::initCardPics,
                  [] { return cardPics::d.value(QStringLiteral("d13")) != nullptr; }, 52)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Ten shared pictures and three masks, four of the pictures masked.
BENCHMARK_CAPTURE(Decode, SharedPictures, Globals::initPicts,
                  [] { return Globals::gActionBtn != nullptr; }, 13)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AppPaths::setAppDirOverride(QStringLiteral(QUORVEL_BENCH_APP_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Res::releasePictures();
    return 0;
}
