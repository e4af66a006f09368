// The map view on a full battle of the program folder: a full redraw of a 1920 x 1080 view at the
// largest zoom (back to back, and alone after a pause), one step of a held scroll button (a shift of two columns with its strip, text and
// units, and the copy to the image), and pixel to hex. Goals: a redraw under 4 ms, a step under 1 ms.
// The redraw and the step are also measured at the view of a 1024 x 768 screen.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "mapview/map_display.h"
#include "mapview/qt_map_surface.h"
#include "mapview/view_geometry.h"
#include "mapview/zoom_metrics.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/visibility.h"
#include "platform/qt_symbol_bitmaps.h"

namespace {

constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).data());
}

// A battle of the program folder loaded into the tables, shown in a view of 1920 x 1080 at zoom 2.
struct Battle {
    QTemporaryDir folder;
    QtSymbolBitmaps bitmaps;
    ViewState view;
    std::unique_ptr<QtMapSurface> surface;
    std::unique_ptr<MapDisplay> display;
    bool ok = false;

    Battle() {
        const QDir from(QStringLiteral(VARROWMARK_GAME_DIR "/scenarios"));
        for (const QString& f : from.entryList(QDir::Files))
            QFile::copy(from.filePath(f), folder.filePath(f));
        InstallSymbolBitmaps(&bitmaps);
        bool cannotOpen = false;
        auto staged = ReadScenarioFile(PathOf(folder.filePath(QStringLiteral("ZAR000.k7s"))), cannotOpen);
        if (!staged || !LoadScenarioSymbolSets(*staged, PathOf(folder.path()))) return;
        CommitScenario(*staged);
        VisibilityAlways = 1;
        UpdateVisibility();
        MapActive = true;
        surface = std::make_unique<QtMapSurface>(bitmaps, QSize(kViewWidth + 256, kViewHeight + 256));
        display = std::make_unique<MapDisplay>(view, *surface);
        SetViewSize(kViewWidth, kViewHeight);
        ZoomLevel = 2;
        ViewTopLeftHex = 10 * MapWidth + 20;
        display->ActivateDisplay();
        ok = true;
    }

    void SetViewSize(int width, int height) {
        view.viewWidth = width;
        view.viewHeight = height;
        RecalcViewMetrics(view);
    }
};

Battle& TheBattle() {
    static Battle battle;
    return battle;
}

void BM_FullRedrawAtZoom2(benchmark::State& state) {
    Battle& b = TheBattle();
    if (!b.ok) {
        state.SkipWithError("the program folder's battle did not load");
        return;
    }
    b.SetViewSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ElevationDisplayOn = true;
    for (auto _ : state) b.display->RefreshMap();
}
BENCHMARK(BM_FullRedrawAtZoom2)
    ->Args({kViewWidth, kViewHeight})
    ->Args({861, 692})
    ->Unit(benchmark::kMillisecond);

// The same redraw coming alone, as a zoom or a jump to a unit does: the threads that share the
// drawing have gone to sleep since the last one.
void BM_FullRedrawAfterAPause(benchmark::State& state) {
    Battle& b = TheBattle();
    if (!b.ok) {
        state.SkipWithError("the program folder's battle did not load");
        return;
    }
    b.SetViewSize(kViewWidth, kViewHeight);
    ElevationDisplayOn = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        state.ResumeTiming();
        b.display->RefreshMap();
    }
}
BENCHMARK(BM_FullRedrawAfterAPause)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state) {
    Battle& b = TheBattle();
    if (!b.ok) {
        state.SkipWithError("the program folder's battle did not load");
        return;
    }
    b.SetViewSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ElevationDisplayOn = false;
    ViewTopLeftHex = 10 * MapWidth + 20;
    b.display->RefreshMap();
    b.display->UpdateScrollBars();
    int direction = 2;
    for (auto _ : state) {
        b.display->ScrollMapStep(direction);
        direction = direction == 2 ? 1 : 2;  // back and forth over the middle of the map
    }
    ElevationDisplayOn = true;
}
BENCHMARK(BM_ScrollStep)->Args({kViewWidth, kViewHeight})->Args({861, 692})->Unit(benchmark::kMicrosecond);

void BM_PixelToHex(benchmark::State& state) {
    Battle& b = TheBattle();
    if (!b.ok) {
        state.SkipWithError("the program folder's battle did not load");
        return;
    }
    b.SetViewSize(kViewWidth, kViewHeight);
    int x = 0;
    int y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PixelToHex(b.view, x, y));
        x = (x + 37) % kViewWidth;
        y = (y + 23) % kViewHeight;
    }
}
BENCHMARK(BM_PixelToHex);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
