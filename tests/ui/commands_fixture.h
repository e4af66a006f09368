#pragma once
// The main window's commands on a plain window for the tests: a QMainWindow's menu bar, a black side
// panel of the design's size and a map panel for the scroll buttons, over a small battle built in
// code: the 16 x 10 fixture map with a valley along row 4, a cavalry leader in the valley with a
// trooper of his, and two war bands. The interface records the core's calls and hands the enabling
// on to the commands, as the windows' interface does.

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "mapview/map_panel.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/scenario_tables.h"
#include "model/units.h"
#include "model/weapons.h"
#include "platform/qt_symbol_bitmaps.h"
#include "rules/replay_log.h"
#include "support/fixture_map.h"
#include "support/recording_ui.h"
#include "ui/main_commands.h"

// The recorder, with the windows' half of the enabling passed on to the commands.
class CommandsUi : public RecordingUi {
  public:
    MainCommands* commands = nullptr;
    // Whether a sound was played while the segment-steps flag was raised.
    bool soundDuringSteps = false;

    void PlaySoundEffect(int32_t id, int32_t mode) override {
        if (SegmentStepsRunning) soundDuringSteps = true;
        RecordingUi::PlaySoundEffect(id, mode);
    }

    void ShowSelection(int32_t unit, int32_t mode) override {
        RecordingUi::ShowSelection(unit, mode);
        if (commands != nullptr) commands->ShowSelection(unit, mode);
    }
    void DisableUnitCommands() override {
        RecordingUi::DisableUnitCommands();
        if (commands != nullptr) commands->DisableUnitCommands();
    }
    void EnterFireMode() override {
        RecordingUi::EnterFireMode();
        if (commands != nullptr) commands->EnterFireMode();
    }
    void EnableTurnControls(bool enable) override {
        RecordingUi::EnableTurnControls(enable);
        if (commands != nullptr) commands->EnableTurnControls(enable);
    }
    void DisableBattalionControls(bool all) override {
        RecordingUi::DisableBattalionControls(all);
        if (commands != nullptr) commands->DisableBattalionControls(all);
    }
    void DisableBattleControls(bool keepGame) override {
        RecordingUi::DisableBattleControls(keepGame);
        if (commands != nullptr) commands->DisableBattleControls(keepGame);
    }
    void SetControlEnabled(const std::string& name, bool enabled) override {
        RecordingUi::SetControlEnabled(name, enabled);
        if (commands != nullptr) commands->SetControlEnabled(name, enabled);
    }
    void SetSidePanelLabels() override {
        RecordingUi::SetSidePanelLabels();
        if (commands != nullptr) commands->SetSidePanelLabels();
    }
};

// The units of the test battle.
inline constexpr int32_t kLeader = 1;   // cavalry leader, valley (4, 2), mounted, facing east
inline constexpr int32_t kTrooper = 2;  // his trooper, open ground (2, 2)
inline constexpr int32_t kBandA = 3;    // war band, valley (4, 6), facing west
inline constexpr int32_t kBandB = 4;    // war band, open ground (2, 4), facing west

namespace commands_fixture {

inline void SetMissile(int32_t number, const char* name, int32_t range, int32_t power, int32_t partialBlock,
                       int32_t weaponClass) {
    MissileWeapon& w = MissileWeapons[number];
    w = MissileWeapon{};
    std::strncpy(w.name, name, sizeof w.name - 1);
    w.range = range;
    w.firePower = power;
    w.partialBlock = partialBlock;
    w.shots = 1;
    w.weaponClass = weaponClass;
}

inline void SetCombat(int32_t number, const char* name, int32_t power) {
    CombatWeapon& w = CombatWeapons[number];
    w = CombatWeapon{};
    std::strncpy(w.name, name, sizeof w.name - 1);
    w.combatPower = power;
}

inline UnitRecord& Fighter(int32_t unit, int32_t side, int32_t row, int32_t col, int32_t missile) {
    UnitRecord& u = PlaceTestUnit(unit, side, HexAt(row, col));
    std::snprintf(u.name, sizeof u.name, side == kSideCavalry ? "Troop %d" : "Band %d", unit);
    u.missileWeapon = missile;
    u.combatWeapon = side == kSideCavalry ? 5 : 1;
    u.ammo = 3;
    u.unitClass = kClassAverage;
    u.movePointsLeft = u.movePoints;
    u.turnStartHex = u.hex;
    u.commandingLeader = unit;
    u.detected = 1;
    u.shown = 1;
    u.symbol = side == kSideCavalry ? 20 : 15;
    return u;
}

}  // namespace commands_fixture

// The core at a fresh start-up, then the test battle running in side 2's segment of turn 5, with the
// map shown.
inline void BuildCommandsBattle() {
    using namespace commands_fixture;
    ResetBattleState();
    Turn = 5;
    SetMissile(kMissileNone, "None", 0, 0, 0, 0);
    SetMissile(kMissileCarbine, "Carbine", 5, 14, 0, kWeaponMayMisfire);
    SetMissile(kMissileRepeater, "Repeater", 3, 22, 0, 0);
    SetMissile(kMissileBow, "Bow", 2, 12, 1, kWeaponNoReactionFire);
    SetMissile(kMissileGatling, "Gatling Gun", 8, 9, 0, 0);
    MissileWeaponCount = 5;
    SetCombat(0, "Carbine Butt", 8);
    SetCombat(1, "War Club", 18);
    SetCombat(5, "Revolver", 26);
    CombatWeaponCount = 7;

    BuildFixtureMap(16, 10);
    for (int32_t col = 0; col < MapWidth; ++col) Hexes[HexAt(4, col)].layers[0] = kTerrainValley;
    SideName = {"", "Sioux-Cheyenne", "US Cavalry"};
    FogOfWar = 0;
    VisibilityRange() = 10;
    GarryOwenShown() = 1;
    ClearReplayLog();

    UnitRecord& leader = Fighter(kLeader, kSideCavalry, 4, 2, kMissileCarbine);
    leader.isLeader = 1;
    leader.commandRange = 10;
    leader.group = 1;
    UnitRecord& trooper = Fighter(kTrooper, kSideCavalry, 2, 2, kMissileCarbine);
    trooper.commandingLeader = kLeader;
    trooper.group = 1;
    Fighter(kBandA, kSideWarriors, 4, 6, kMissileBow);
    Fighter(kBandB, kSideWarriors, 2, 4, kMissileBow);

    SideToMove = kSideCavalry;
    SelectedUnit = 0;
    TargetingMode = kTargetingNone;
    MapActive = true;
    BattleRunning = true;
    ComputerMoving = 0;
}

// Puts a unit of the test battle on another, empty hex, as if it had begun the segment there.
inline void MoveTestUnit(int32_t unit, int32_t row, int32_t col) {
    UnitRecord& u = Units[unit];
    if (IsMapHex(u.hex) && Hexes[u.hex].unit == unit) Hexes[u.hex].unit = 0;
    u.hex = HexAt(row, col);
    u.turnStartHex = u.hex;
    Hexes[u.hex].unit = unit;
}

// A plain main window with the commands built into its menu bar and a side panel, the panels the
// enabling shows and hides, and the recorder installed.
class CommandsWindow {
  public:
    // Without `withHandlers` the main window gives no handler at all.
    explicit CommandsWindow(bool withHandlers = true) : mapPanel_(sheets_, QSize(400, 300)) {
        // The window is black, the side panel at its design place below the menu bar.
        auto* central = new QWidget(&window_);
        central->setAutoFillBackground(true);
        QPalette palette = central->palette();
        palette.setColor(QPalette::Window, Qt::black);
        central->setPalette(palette);
        window_.setCentralWidget(central);
        sidePanel_ = new QWidget(central);
        sidePanel_->setObjectName(QStringLiteral("SB_Pnl"));
        sidePanel_->setGeometry(528, 2, 120, 423);
        window_.resize(657, 522);
        commands_ = std::make_unique<MainCommands>(*window_.menuBar(), *sidePanel_,
                                                   withHandlers ? RecordingHandlers() : WindowHandlers{});
        commands_->AttachPanels({&untPnl_, &scrPnl_, &trnPnl_, &mapPanel_});
        ui_.commands = commands_.get();
    }
    ~CommandsWindow() { ui_.commands = nullptr; }

    MainCommands& Commands() { return *commands_; }
    CommandsUi& Recorder() { return ui_; }
    QMainWindow& Window() { return window_; }
    QWidget& SidePanel() { return *sidePanel_; }
    MapPanel& Map() { return mapPanel_; }
    QWidget& UntPnl() { return untPnl_; }
    QWidget& ScrPnl() { return scrPnl_; }
    QWidget& TrnPnl() { return trnPnl_; }

    // The window handlers called, in order, as "name" or "name argument".
    std::vector<std::string> handled;

    // A command's control by name, "-" when it does not exist; "1" enabled, "0" disabled.
    std::string State(const char* name) const {
        if (name == nullptr) return "-";
        if (QAction* item = commands_->Action(name)) return item->isEnabled() ? "1" : "0";
        if (QAbstractButton* button = commands_->Button(name)) return button->isEnabled() ? "1" : "0";
        return "?";
    }

  private:
    WindowHandlers RecordingHandlers() {
        const auto note = [this](const char* name) { return [this, name] { handled.emplace_back(name); }; };
        WindowHandlers h;
        h.newBattle = note("newBattle");
        h.saveGame = note("saveGame");
        h.saveGameAs = note("saveGameAs");
        h.loadGame = note("loadGame");
        h.loadPbem = note("loadPbem");
        h.exit = note("exit");
        h.loadRecent = [this](int32_t slot) { handled.push_back("loadRecent " + std::to_string(slot)); };
        h.battleReport = note("battleReport");
        h.turnReport = [this] { handled.push_back("turnReport " + std::to_string(DialogParam)); };
        h.standingOrders = note("standingOrders");
        h.orderOfBattle = [this](int32_t side) {
            handled.push_back("orderOfBattle " + std::to_string(side) + " " + std::to_string(DialogParam));
        };
        h.messageDelay = note("messageDelay");
        h.about = note("about");
        h.helpContents = note("helpContents");
        h.helpKeywordSearch = note("helpKeywordSearch");
        return h;
    }

    CommandsUi ui_;
    QtSymbolBitmaps sheets_;
    QMainWindow window_;
    QWidget* sidePanel_ = nullptr;
    QWidget untPnl_;
    QWidget scrPnl_;
    QWidget trnPnl_;
    MapPanel mapPanel_;
    std::unique_ptr<MainCommands> commands_;
};
