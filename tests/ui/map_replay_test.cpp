// A scripted run of fire orders, with the view scrolled, zoomed and centred between them, played once
// through the headless interface and once through the map panel of the windows at the headless size:
// both leave the same replay log, the same units, the same view and the same generator state, since
// what is on screen (and so what a shot draws from the generator) is worked out by the same code.

#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "files/symbol_sets.h"
#include "mapview/map_panel.h"
#include "mapview/map_view_ui.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/scenario_tables.h"
#include "model/units.h"
#include "model/weapons.h"
#include "platform/qt_symbol_bitmaps.h"
#include "rules/fire.h"
#include "rules/replay_log.h"
#include "rules/selection.h"
#include "support/fixture_map.h"
#include "ui/map_test_battle.h"

namespace {

const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);
constexpr int32_t kLongRifle = 5;  // a weapon that reaches past one view

void SetMissile(int32_t number, const char* name, int32_t range, int32_t power, int32_t weaponClass) {
    MissileWeapon& w = MissileWeapons[number];
    w = MissileWeapon{};
    std::strncpy(w.name, name, sizeof w.name - 1);
    w.range = range;
    w.firePower = power;
    w.shots = 1;
    w.weaponClass = weaponClass;
}

UnitRecord& Fighter(int32_t unit, int32_t side, int32_t row, int32_t col, int32_t weapon) {
    UnitRecord& u = PlaceTestUnit(unit, side, HexAt(row, col));
    u.missileWeapon = weapon;
    u.combatWeapon = 0;
    u.ammo = 3;
    u.unitClass = kClassAverage;
    u.movePointsLeft = u.movePoints;
    u.turnStartHex = u.hex;
    u.commandingLeader = unit;
    u.shown = 1;
    return u;
}

// A fresh battle on an open map of the game's size; the display is activated as a load does.
void StartBattle() {
    ClearScenarioTables();
    SetStartupState();
    SetStandingOrderDefaults();
    ClearAllStatistics();
    FillUnitClasses();
    MissileWeapons = {};
    SetMissile(kMissileNone, "None", 0, 0, 0);
    SetMissile(kMissileCarbine, "Carbine", 5, 14, kWeaponMayMisfire);
    SetMissile(kMissileRepeater, "Repeater", 3, 22, 0);
    SetMissile(kMissileBow, "Bow", 2, 12, kWeaponNoReactionFire);
    SetMissile(kMissileGatling, "Gatling Gun", 8, 9, 0);
    SetMissile(kLongRifle, "Long Rifle", 15, 16, 0);
    MissileWeaponCount = 6;
    BuildFixtureMap(86, 58);
    Fighter(82, kSideCavalry, 10, 10, kMissileCarbine);
    Fighter(83, kSideCavalry, 20, 20, kLongRifle);
    Fighter(84, kSideCavalry, 30, 40, kMissileGatling);
    Fighter(1, kSideWarriors, 10, 14, kMissileBow).men = 90;
    Fighter(2, kSideWarriors, 20, 33, kMissileBow).men = 90;
    Fighter(3, kSideWarriors, 24, 22, kMissileBow).men = 90;
    Fighter(4, kSideWarriors, 30, 47, kMissileBow).men = 90;
    Fighter(5, kSideWarriors, 14, 12, kMissileBow).men = 90;
    BattleRunning = true;
    MapActive = true;
    SideToMove = kSideCavalry;
    Turn = 5;
    GarryOwenShown() = 1;
    VisibilityRange() = 20;
    ClearReplayLog();
    ZoomLevel = 2;
    ViewTopLeftHex = HexAt(40, 60);
    Ui().ShowBattleDisplay(true);
    SetRandomState(20240625);
}

void Fire(int32_t firer, int32_t target) {
    UnitRecord& f = Units[firer];
    f.shotsFired = 0;
    f.attacked = 0;
    f.movePointsLeft = f.movePoints;
    ResolveFire(firer, target);
}

// The orders and the view between them: far off, centred on the firer, too far for one view, at each
// zoom, a firer in the view's top-left row, and a selection that brings a unit into view.
void PlayScript() {
    Fire(82, 1);
    Fire(82, 5);
    ViewTopLeftHex = 0;
    Fire(83, 2);
    Ui().SetZoomLevel(0);
    Fire(83, 2);
    Ui().SetZoomLevel(1);
    ViewTopLeftHex = HexAt(20, 14);
    Fire(83, 3);
    Ui().SetZoomLevel(2);
    ViewTopLeftHex = HexAt(50, 0);
    Fire(84, 4);
    SelectUnit(82, 1);
    Fire(84, 4);
}

struct Outcome {
    std::vector<std::string> events;
    std::vector<std::string> units;
    uint64_t random = 0;
    int32_t topLeft = 0;
    int32_t zoom = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome Record() {
    Outcome out;
    for (int32_t i = 1; i <= ReplayLogCount; ++i) {
        const ReplayLogEntry& e = ReplayLog[i];
        out.events.push_back(std::to_string(e.unit) + " " + std::to_string(e.kind) + " " +
                             std::to_string(e.p1) + " " + std::to_string(e.p2) + " " + std::to_string(e.p3) +
                             " " + std::to_string(e.p4) + " " + std::to_string(e.result));
    }
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        if (r.side == 0) continue;
        out.units.push_back(std::to_string(u) + " hex " + std::to_string(r.hex) + " status " +
                            std::to_string(r.status) + " lost " + std::to_string(r.menLost) + " morale " +
                            std::to_string(r.morale));
    }
    out.random = RandomState();
    out.topLeft = ViewTopLeftHex;
    out.zoom = ZoomLevel;
    return out;
}

// The panel's interface, counting what the view did.
class CountingViewUi : public MapViewUi {
  public:
    using MapViewUi::MapViewUi;
    void DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) override {
        ++lines;
        MapViewUi::DrawStyledLine(x1, y1, x2, y2, style);
    }
    void WaitMilliseconds(int32_t ms) override {
        if (ms == 500) ++viewPauses;
    }
    int lines = 0;
    int viewPauses = 0;
};

}  // namespace

class MapReplayTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(CopyScenarios(kGameDir, folder_.path()));
        InstallSymbolBitmaps(&bitmaps_);
        ClearSymbolSets();
        SymbolSetDir = PathOf(folder_.path());
        NoteScenarioSymbolSets("qtnt", "qtnu");
        QVERIFY(LoadSymbolSets());
        QCOMPARE(SymbolSize, (std::array<int32_t, 3>{20, 36, 50}));
    }

    void cleanupTestCase() {
        InstallGameUi(nullptr);
        InstallSymbolBitmaps(nullptr);
    }

    void theWindowsPlayTheBattleAsTheHeadlessInterfaceDoes() {
        InstallGameUi(nullptr);
        StartBattle();
        PlayScript();
        const Outcome headless = Record();
        QVERIFY(headless.events.size() >= 7);

        MapPanel panel(bitmaps_, QSize(1024 + 256, 768 + 256));
        panel.SetViewSize(kHeadlessViewWidth, kHeadlessViewHeight);
        CountingViewUi windows(panel);
        InstallGameUi(&windows);
        StartBattle();
        PlayScript();
        const Outcome shown = Record();
        InstallGameUi(nullptr);

        QCOMPARE(shown.events, headless.events);
        QCOMPARE(shown.units, headless.units);
        QCOMPARE(shown.topLeft, headless.topLeft);
        QCOMPARE(shown.zoom, headless.zoom);
        QCOMPARE(shown.random, headless.random);
        // The script went through the views the animation can take: lines drawn, and pauses on a firer
        // and a target off screen.
        QVERIFY(windows.lines >= 2);
        QVERIFY(windows.viewPauses >= 2);
    }

    // The same script in a view large enough for the whole map draws differently: the sameness above
    // comes from the shared geometry, not from a script that never looks at the view.
    void aViewOfAnotherSizeDrawsDifferently() {
        InstallGameUi(nullptr);
        StartBattle();
        PlayScript();
        const Outcome headless = Record();

        MapPanel panel(bitmaps_, QSize(5200, 2600));
        panel.SetViewSize(5000, 2400);
        MapViewUi windows(panel);
        InstallGameUi(&windows);
        StartBattle();
        PlayScript();
        const Outcome large = Record();
        InstallGameUi(nullptr);
        QVERIFY(large.random != headless.random);
    }

  private:
    QTemporaryDir folder_;
    QtSymbolBitmaps bitmaps_;
};

QTEST_MAIN(MapReplayTest)
#include "map_replay_test.moc"
