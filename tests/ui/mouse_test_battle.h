#pragma once
// A small battle built in code for the tests of the map mouse and the information lines: a 16 x 10
// valley with a few units, a camp, a herd and units the cavalry has not seen, drawn with the program
// folder's symbol sets (a scenario of the folder is loaded once for them). The cavalry moves.
//
//   3  cavalry at (4, 2), carbine, facing east: fires at or charges band 4 at (4, 6)
//   6  cavalry at (7, 10) next to band 7 at (7, 11); band 9 at (7, 9) behind it is not seen
//   8  cavalry at (1, 10) next to a camp (1, 11), a herd (2, 11) and a camp (2, 10) whose band 10
//      is not seen
//   5  cavalry at (8, 6), routed;  1 war leader at (8, 13);  2 war band at (6, 14)

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mapview/map_view_ui.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/scenario_tables.h"
#include "model/units.h"
#include "model/visibility.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "rules/zones_of_control.h"
#include "support/fixture_map.h"
#include "ui/info_panels.h"
#include "ui/windows_ui.h"

namespace mouse_battle {

inline constexpr int32_t kLeader = 1;
inline constexpr int32_t kFarBand2 = 2;
inline constexpr int32_t kFirer = 3;
inline constexpr int32_t kFarBand = 4;
inline constexpr int32_t kRouted = 5;
inline constexpr int32_t kFighter = 6;
inline constexpr int32_t kNearBand = 7;
inline constexpr int32_t kRaider = 8;
inline constexpr int32_t kUnseenBand = 9;
inline constexpr int32_t kCampBand = 10;

inline constexpr int32_t kCamp = 1;
inline constexpr int32_t kHerd = 2;
inline constexpr int32_t kBandCamp = 3;

inline constexpr int32_t kCampSymbol = 24;
inline constexpr int32_t kHerdSymbol = 40;

inline int32_t CampHex() {
    return HexAt(1, 11);
}
inline int32_t HerdHex() {
    return HexAt(2, 11);
}
inline int32_t BandCampHex() {
    return HexAt(2, 10);
}

inline UnitRecord& Place(int32_t unit, int32_t side, int32_t row, int32_t col, const char* name,
                         int32_t symbol, int32_t missile, int32_t combat, int32_t men) {
    UnitRecord& u = PlaceTestUnit(unit, side, HexAt(row, col));
    std::snprintf(u.name, sizeof u.name, "%s", name);
    u.symbol = symbol;
    u.missileWeapon = missile;
    u.combatWeapon = combat;
    u.men = men;
    u.ammo = 3;
    u.unitClass = kClassAverage;
    u.movePointsLeft = u.movePoints;
    u.turnStartHex = u.hex;
    u.group = side == kSideWarriors ? 0 : 1;
    u.unitType = side == kSideWarriors ? kTypeInfantry : kTypeCavalry;
    return u;
}

// The battle, the cavalry to move, every unit seen but bands 9 and 10, fog of war off.
inline void BuildMouseBattle() {
    ClearScenarioTables();
    BuildFixtureMap(16, 10);
    for (HexRecord& h : Hexes) h.layers[0] = kTerrainValley;
    // The map draws the ground of elevations 1 and up, as the game's terrain has.
    TerrainTypes[kTerrainValley].height = 1;
    std::snprintf(Groups[0].name, sizeof Groups[0].name, "%s", "Oglala");
    std::snprintf(Groups[1].name, sizeof Groups[1].name, "%s", "Harrick's Battalion");
    GroupCount = 2;
    FillUnitClasses();

    UnitRecord& leader = Place(kLeader, kSideWarriors, 8, 13, "Crazy Elk", 45, kMissileRepeater, 1, 45);
    leader.isLeader = 1;
    leader.leaderRating = 2;
    leader.commandRange = 6;
    leader.commandingLeader = kLeader;
    Place(kFarBand2, kSideWarriors, 6, 14, "Oglala Band 2", 53, kMissileBow, 1, 90);
    Place(kFirer, kSideCavalry, 4, 2, "Company A", 4, kMissileCarbine, 5, 60).victoryValue = 6;
    Place(kFarBand, kSideWarriors, 4, 6, "Oglala Band 4", 41, kMissileBow, 1, 90);
    Place(kRouted, kSideCavalry, 8, 6, "Company B", 4, kMissileCarbine, 5, 30).status = kStatusRouted;
    Place(kFighter, kSideCavalry, 7, 10, "Company C", 4, kMissileCarbine, 5, 60);
    Place(kNearBand, kSideWarriors, 7, 11, "Oglala Band 7", 41, kMissileBow, 1, 90);
    Place(kRaider, kSideCavalry, 1, 10, "Company D", 4, kMissileCarbine, 5, 60);
    Place(kUnseenBand, kSideWarriors, 7, 9, "Oglala Band 9", 41, kMissileBow, 1, 90);
    UnitRecord& campBand = Place(kCampBand, kSideWarriors, 2, 10, "Oglala Band 10", 41, kMissileBow, 1, 90);
    campBand.readiness = 50;

    PlaceTestFeature(kCamp, kFeatureCamp, CampHex()).symbol = kCampSymbol;
    PlaceTestFeature(kHerd, kFeatureHerd, HerdHex()).symbol = kHerdSymbol;
    PlaceTestFeature(kBandCamp, kFeatureCamp, BandCampHex()).symbol = kCampSymbol;

    SideToMove = kSideCavalry;
    FirstSide = kSideWarriors;
    Turn = 5;
    BattleRunning = true;
    MapActive = true;
    ComputerMoving = 0;
    ComputerSide = kComputerNeither;
    FogOfWar = 0;
    VisibilityAlways = 1;
    VisibilityRange() = 10;
    GarryOwenShown() = 1;
    ChargersShown() = 1;
    SelectedUnit = 0;
    TargetingMode = kTargetingNone;
    TargetHex = NoHex;
    HighlightHex = NoHex;
    MoveRunning = false;
    UpdateVisibility();
    for (const int32_t hidden : {kUnseenBand, kCampBand}) Units[hidden].shown = Units[hidden].detected = 0;
    ClearReplayLog();
    ComputeZonesOfControl();
}

}  // namespace mouse_battle

// The windows' interface of the tests: the unit panel, sounds and boxes of the windows (on fakes),
// the map operations of the panel, and the selection shown in the lines as the main window shows it.
// Logs the sounds, status messages and selections in order.
class MouseTestUi : public WindowsUi {
  public:
    MouseTestUi(const UiSeams& seams, MapPanel* panel) : WindowsUi(seams) {
        if (panel != nullptr) map_ = std::make_unique<MapViewUi>(*panel);
    }

    std::vector<std::string> log;

    ViewState& View() override { return map_ != nullptr ? map_->View() : GameUi::View(); }
    void UpdateScrollBars() override {
        if (map_ != nullptr) map_->UpdateScrollBars();
    }
    void RefreshMap() override {
        if (map_ != nullptr) map_->RefreshMap();
    }
    void RedrawHex(int32_t hex) override {
        if (map_ != nullptr) map_->RedrawHex(hex);
    }
    void BlitMapView() override {
        if (map_ != nullptr) map_->BlitMapView();
    }
    void DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) override {
        if (map_ != nullptr) map_->DrawStyledLine(x1, y1, x2, y2, style);
    }
    void ShowBattleDisplay(bool active) override {
        if (map_ != nullptr) {
            map_->ShowBattleDisplay(active);
        } else {
            GameUi::ShowBattleDisplay(active);
        }
    }
    void SetTerrainPanelText(const std::string& text) override { SetTerrainPanelLine(text); }

    void PlaySoundEffect(int32_t id, int32_t mode) override {
        log.push_back("sound " + std::to_string(id));
        WindowsUi::PlaySoundEffect(id, mode);
    }
    void ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) override {
        log.push_back("status " + std::to_string(id));
        WindowsUi::ShowStatusMessage(id, number, noWait, sound);
    }
    void ShowSelection(int32_t unit, int32_t mode) override {
        log.push_back("select " + std::to_string(unit));
        WindowsUi::ShowSelection(unit, mode);
        if (mode == 1 && IsUnitNumber(unit)) {
            ShowUnitInfo(unit);
            ShowHexInfo(Units[unit].hex);
        }
    }

  private:
    std::unique_ptr<MapViewUi> map_;
};
