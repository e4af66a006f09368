// The map surface shares large drawings among threads: what it draws and shows so is what it draws
// and shows on one thread, pixel for pixel, through full redraws at every zoom, lines, clipped
// drawings, single hexes and scroll steps; and drawings kept for later stay whole when the symbol
// sets are freed or loaded again before they are carried out.

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "mapview/map_display.h"
#include "mapview/qt_map_surface.h"
#include "mapview/view_geometry.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "platform/qt_symbol_bitmaps.h"
#include "ui/map_test_battle.h"

namespace {

const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);
// A large view, of a height no number of bands divides.
constexpr int kViewWidth = 1917;
constexpr int kViewHeight = 1077;

// A surface with its display, drawing on `helpers` threads besides the caller's.
struct Shown {
    ViewState view;
    QtMapSurface surface;
    MapDisplay display;

    Shown(const QtSymbolBitmaps& bitmaps, int helpers)
        : surface(bitmaps, QSize(kViewWidth + 256, kViewHeight + 256), helpers), display(view, surface) {
        view.viewWidth = kViewWidth;
        view.viewHeight = kViewHeight;
    }
};

}  // namespace

class MapSurfaceThreadsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(CopyScenarios(kGameDir, folder_.path()));
        InstallSymbolBitmaps(&bitmaps_);
        QVERIFY(LoadSets());
        VisibilityAlways = 1;
        UpdateVisibility();
        MapActive = true;
        MapTextOn = true;
        alone_ = std::make_unique<Shown>(bitmaps_, 0);
        shared_ = std::make_unique<Shown>(bitmaps_, 3);
        for (Shown* s : {alone_.get(), shared_.get()}) {
            QVERIFY(s->surface.LoadPalette(kGameDir + QStringLiteral("/sysbmps/zelpal.bmp")));
        }
    }

    void cleanupTestCase() {
        alone_.reset();
        shared_.reset();
        InstallSymbolBitmaps(nullptr);
    }

    void aSharedDrawingEqualsOneDrawnAlone() {
        struct Step {
            const char* what;
            std::function<void(MapDisplay&, QtMapSurface&)> act;
        };
        const auto scroll = [](int32_t direction) {
            return [direction](MapDisplay& d, QtMapSurface&) { d.ScrollMapStep(direction); };
        };
        const Step kSteps[] = {
            {"a full redraw with raised ground",
             [](MapDisplay& d, QtMapSurface&) {
                 ElevationDisplayOn = true;
                 d.ActivateDisplay();
             }},
            {"a full redraw", [](MapDisplay& d, QtMapSurface&) {
                 ElevationDisplayOn = false;
                 ViewTopLeftHex = 10 * MapWidth + 20;
                 d.RefreshMap();
             }},
            // Lines across every band, steep and flat, dotted and dashed, past the buffer's edges.
            {"lines", [](MapDisplay& d, QtMapSurface&) {
                 d.DrawStyledLine(-40, -30, kViewWidth + 300, kViewHeight + 290, LineStyle::Dotted);
                 d.DrawStyledLine(700, 1300, 760, 3, LineStyle::Dashed);
                 d.DrawStyledLine(5, 333, 2100, 340, LineStyle::Dashed);
                 d.BlitMapView();
             }},
            {"a clipped fill and line across bands", [](MapDisplay& d, QtMapSurface& s) {
                 s.SetClip({300, 150, 900, 1200});
                 s.FillRect({0, 0, 2000, 700}, Rgb{200, 40, 90});
                 s.DrawLine(0, 0, 1500, 1300, LineStyle::Dotted, kWhite);
                 s.ClearClip();
                 d.BlitMapView();
             }},
            {"a hex redrawn", [](MapDisplay& d, QtMapSurface&) {
                 d.RedrawHex(ViewTopLeftHex + 5 * MapWidth + 7);
                 d.BlitMapView();
             }},
            {"a step right", scroll(6)},
            {"a step down", scroll(2)},
            {"a step up and left", scroll(7)},
            {"a step up", scroll(8)},
        };
        for (int32_t zoom = 0; zoom <= 2; ++zoom) {
            ZoomLevel = zoom;
            for (const Step& step : kSteps) {
                const QString where = QStringLiteral("zoom %1, %2").arg(zoom).arg(QLatin1String(step.what));
                // The top-left hex is the battle's: both start from it and must end on the same one.
                const int32_t before = ViewTopLeftHex;
                step.act(alone_->display, alone_->surface);
                const int32_t after = ViewTopLeftHex;
                ViewTopLeftHex = before;
                step.act(shared_->display, shared_->surface);
                QCOMPARE(ViewTopLeftHex, after);
                Compare(where);
                if (QTest::currentTestFailed()) return;
            }
        }
        ElevationDisplayOn = true;
        ZoomLevel = 2;
    }

    // Kept drawings still read the sheets, masks and symbol runs they were made with when the sets are
    // freed or replaced before the drawings are carried out.
    void keptDrawingsOutliveTheSetsTheyRead() {
        ZoomLevel = 2;
        ElevationDisplayOn = true;
        ViewTopLeftHex = 12 * MapWidth + 16;
        // The surface drawing alone shows each step at once; the shared one keeps them until the end.
        alone_->display.RefreshMap();
        shared_->display.redrawLayers = kRedrawEverything;
        shared_->display.RedrawMapBuffer();
        bitmaps_.Clear();
        alone_->display.RedrawHex(ViewTopLeftHex + 4 * MapWidth + 4);
        alone_->display.BlitMapView();
        shared_->display.RedrawHex(ViewTopLeftHex + 4 * MapWidth + 4);
        QVERIFY(LoadSets());
        alone_->display.RedrawHex(ViewTopLeftHex + 6 * MapWidth + 6);
        alone_->display.BlitMapView();
        shared_->display.RedrawHex(ViewTopLeftHex + 6 * MapWidth + 6);
        shared_->display.BlitMapView();
        Compare(QStringLiteral("after the sets were freed and loaded again"));
    }

  private:
    bool LoadSets() {
        bool cannotOpen = false;
        auto staged = ReadScenarioFile(PathOf(folder_.filePath(QStringLiteral("ZAR000.k7s"))), cannotOpen);
        if (!staged || !LoadScenarioSymbolSets(*staged, PathOf(folder_.path()))) return false;
        CommitScenario(*staged);
        return true;
    }

    void Compare(const QString& where) {
        QPoint first;
        const QImage aloneBuffer = alone_->surface.Buffer();
        const QImage sharedBuffer = shared_->surface.Buffer();
        const QImage aloneImage = alone_->surface.ViewImage();
        const QImage sharedImage = shared_->surface.ViewImage();
        if (aloneBuffer == sharedBuffer && aloneImage == sharedImage) return;
        int n = CountDifferences(aloneBuffer, sharedBuffer, first);
        QVERIFY2(n == 0, qPrintable(QStringLiteral("%1: %2 pixels of the buffer differ, the first at %3,%4")
                                        .arg(where)
                                        .arg(n)
                                        .arg(first.x())
                                        .arg(first.y())));
        n = CountDifferences(aloneImage, sharedImage, first);
        QVERIFY2(n == 0, qPrintable(QStringLiteral("%1: %2 pixels of the image differ, the first at %3,%4")
                                        .arg(where)
                                        .arg(n)
                                        .arg(first.x())
                                        .arg(first.y())));
    }

    QTemporaryDir folder_;
    QtSymbolBitmaps bitmaps_;
    std::unique_ptr<Shown> alone_;
    std::unique_ptr<Shown> shared_;
};

QTEST_MAIN(MapSurfaceThreadsTest)
#include "map_surface_threads_test.moc"
