// Start-up to the title screen: the main window made (its controls, the weapon definitions, the map
// buffers of a 1920 x 1080 screen), shown and first activated (the palette, the title picture, the
// recent games), in the built program folder. Goal: under 0.5 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "platform/sound_service.h"
#include "platform/waiter.h"
#include "ui/main_form.h"

namespace {

void BM_StartUpToTheTitleScreen(benchmark::State& state) {
    MonotonicWaiter waiter;
    QtSoundService sound(waiter, false);
    MainFormSeams seams;
    seams.waiter = &waiter;
    seams.sound = &sound;
    seams.display = DisplayInfo{32, 1920, 1080};
    seams.programDir = std::filesystem::path(VARROWMARK_GAME_DIR);
    for (auto _ : state) {
        auto form = std::make_unique<TMainForm>(seams);
        form->resize(1920, 1050);
        form->show();
        form->FormActivate();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToTheTitleScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
