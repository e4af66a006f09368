// Pictures of the real map panel for a person to look at, written into <build>/screenshots: the title
// picture, each battle of the program folder at each zoom level, and one battle in play with the
// selected unit's move range and a fire line.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "mapview/map_panel.h"
#include "mapview/map_view_ui.h"
#include "mapview/view_geometry.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/units.h"
#include "platform/qt_symbol_bitmaps.h"
#include "rules/selection.h"
#include "ui/map_test_battle.h"

namespace {

const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);
const QString kShots = QStringLiteral(VARROWMARK_SCREENSHOT_DIR);
const char* const kZoomNames[3] = {"small", "middle", "large"};

// The panel's interface, keeping a picture of the map while a fire line is on it.
class PhotographingUi : public MapViewUi {
  public:
    using MapViewUi::MapViewUi;
    void DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) override {
        MapViewUi::DrawStyledLine(x1, y1, x2, y2, style);
        lineDrawn = true;
    }
    void BlitMapView() override {
        MapViewUi::BlitMapView();
        if (lineDrawn && withLine.isNull()) withLine = Panel().grab().toImage();
        lineDrawn = false;
    }
    bool lineDrawn = false;
    QImage withLine;
};

// The first living unit of a side on the map with an empty hex three columns east of it.
int32_t UnitWithRoomAhead(int32_t side) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        if (r.side != side || r.status < kStatusReady || !IsMapHex(r.hex) || Hexes[r.hex].feature != 0)
            continue;
        const int32_t ahead = r.hex + 3;
        if (ahead % MapWidth > r.hex % MapWidth && Hexes[ahead].unit == 0 && Hexes[ahead].feature == 0)
            return u;
    }
    return 0;
}

}  // namespace

class MapScreenshotsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(CopyScenarios(kGameDir, folder_.path()));
        QVERIFY(QDir().mkpath(kShots));
        ProgramDir = PathOf(kGameDir);
        SetStartupState();
        InstallSymbolBitmaps(&bitmaps_);
        panel_ = std::make_unique<MapPanel>(bitmaps_, QSize(1024 + 256, 768 + 256));
        ui_ = std::make_unique<PhotographingUi>(*panel_);
        InstallGameUi(ui_.get());
        QVERIFY(panel_->Surface().LoadPalette(kGameDir + QStringLiteral("/sysbmps/zelpal.bmp")));
        panel_->SetViewSize(kHeadlessViewWidth, kHeadlessViewHeight);
        panel_->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
    }

    void cleanupTestCase() {
        InstallGameUi(nullptr);
        InstallSymbolBitmaps(nullptr);
        ui_.reset();
        panel_.reset();
    }

    void theTitlePicture() { Save(QStringLiteral("title-picture.png")); }

    void eachBattleAtEachZoom() {
        for (const char* scenario : {"ZAR000.k7s", "ZAR001.k7s", "ZAR002.k7s"}) {
            QVERIFY(LoadTestBattle(folder_.path(), QString::fromLatin1(scenario)));
            panel_->SetScrollButtonsEnabled(true);
            for (int32_t zoom = 2; zoom >= 0; --zoom) {
                Ui().SetZoomLevel(zoom);
                Save(QStringLiteral("%1-zoom%2-%3.png")
                         .arg(QString::fromLatin1(scenario).left(6))
                         .arg(zoom)
                         .arg(QString::fromLatin1(kZoomNames[zoom])));
            }
        }
    }

    // The village's circles and their names, where the labels lie closest, at the largest zoom.
    void theVillageAtTheLargestZoom() {
        QVERIFY(LoadTestBattle(folder_.path(), QStringLiteral("ZAR000.k7s")));
        Ui().SetZoomLevel(2);
        ViewTopLeftHex = CenterViewOnHex(panel_->View(), 28 * MapWidth + 40);
        panel_->Display().UpdateScrollBars();
        panel_->Display().RefreshMap();
        Save(QStringLiteral("ZAR000-village-zoom2-large.png"));
    }

    // The cavalry's segment: a company selected with its move range, firing at a war band ahead.
    void aBattleInPlayWithMoveMarksAndAFireLine() {
        QVERIFY(LoadTestBattle(folder_.path(), QStringLiteral("ZAR000.k7s")));
        SideToMove = kSideCavalry;
        Ui().SetZoomLevel(1);
        const int32_t firer = UnitWithRoomAhead(kSideCavalry);
        const int32_t band = [] {
            for (int32_t u = 1; u <= UnitCount; ++u) {
                if (Units[u].side == kSideWarriors && Units[u].isLeader == 0) return u;
            }
            return 0;
        }();
        QVERIFY(firer != 0 && band != 0);
        // The band rides out of its camp to stand three hexes ahead of the company.
        UnitRecord& b = Units[band];
        if (IsMapHex(b.hex) && Hexes[b.hex].unit == band) Hexes[b.hex].unit = 0;
        b.hex = Units[firer].hex + 3;
        b.status = kStatusReady;
        b.readiness = kReadinessActive;
        b.shown = 1;
        Hexes[b.hex].unit = band;
        Units[firer].movePointsLeft = Units[firer].movePoints;
        SelectUnit(firer, 1);
        Save(QStringLiteral("ZAR000-in-play-move-range.png"));
        Ui().AnimateFire(firer, 0, b.hex);
        QVERIFY(!ui_->withLine.isNull());
        QVERIFY(ui_->withLine.save(kShots + QStringLiteral("/ZAR000-in-play-fire-line.png")));
    }

  private:
    void Save(const QString& name) {
        const QString file = kShots + QLatin1Char('/') + name;
        QVERIFY2(panel_->grab().toImage().save(file), qPrintable(file));
    }

    QTemporaryDir folder_;
    QtSymbolBitmaps bitmaps_;
    std::unique_ptr<MapPanel> panel_;
    std::unique_ptr<PhotographingUi> ui_;
};

QTEST_MAIN(MapScreenshotsTest)
#include "map_screenshots_test.moc"
