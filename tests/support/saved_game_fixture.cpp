/*
 * Gives each test a program folder in the temp directory, points ProgramDir at it, writes the
 * scenario there and loads it back through LoadNewBattle. The battle lives in globals, so SetUp
 * resets several that an earlier test may have changed, and PlayABit edits them directly instead
 * of playing turns. SaveAs then writes the result out through SaveGameAs. PlayABit counts on the
 * unit, feature and hex numbers of MakeTestScenario, so the two change together.
 */
#include "support/saved_game_fixture.h"

#include <fstream>
#include <iterator>

#include "files/paths.h"
#include "files/recent_games.h"
#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "rules/replay_log.h"
#include "rules/zones_of_control.h"
#include "support/test_scenario.h"

namespace fs = std::filesystem;

void SavedGameTest::SetUp() {
    BattleTest::SetUp();
    // Process id and test name keep test processes running side by side out of each other's
    // folders; remove_all clears what an earlier run with the same id left.
    folder = fs::temp_directory_path() / ("varrowmark-saved-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "scenarios");
    fs::create_directories(folder / "saved games");
    ProgramDir = folder;
    SymbolSetsLoaded = true;  // the sets of the run are in: these tests are about the saved game
    SaveGamePath.clear();
    RecentGames = {};
    RecentGameCount = 0;
    ClearReplayLog();
    ReplaySnapshot = {};
    AlertLine = 0;
    AlertStep = 0;
    ReservedWords = {};
    NeedsSaveAs = 1;

    WriteBytes(ScenarioFile(), WriteScenario(*MakeTestScenario()));
    ASSERT_TRUE(LoadNewBattle(ScenarioFile()));
    // Cleared last, so that a test does not find what the load left in the interface among its own
    // calls.
    ui->Clear();
}

void SavedGameTest::TearDown() {
    fs::remove_all(folder);
    ProgramDir.clear();
    BattleTest::TearDown();
}

void SavedGameTest::PlayABit() {
    // The log is emptied and the snapshot taken before the first change, so the events appended
    // below start from the battle as it stood.
    ClearReplayLog();
    TakeReplaySnapshot();

    // The new battle: band 2 absent from the village, band 1 given its warriors, band 3 out of camp.
    UnitRecord& absent = Units[2];
    // A hex and its unit point at each other: the hex is cleared through absent.hex first, because
    // the NoHex set below loses the way back.
    Hexes[absent.hex].unit = 0;
    Hexes[absent.hex].feature = 0;
    Features[2].hex = NoHex;
    Features[2].points = 0;
    absent.status = kStatusAbsent;
    absent.hex = NoHex;
    absent.victoryValue = 0;
    absent.readiness = 0;
    Units[1].men = 240;
    Units[1].readiness = 25;
    Features[1].symbol = 68;
    Features[1].points = 3;
    Features[3].state = kFeatureDestroyed;
    Features[3].attackMark = 1;
    Features[3].fireMark = -1;
    Units[3].movePoints = 9;
    Units[3].readiness = 75;

    // Company A's leader promoted, Company B moved two hexes east and fought, C destroyed.
    UnitRecord& leader = Units[4];
    leader.commandRange = 6;
    leader.leaderRating = 1;
    UnitRecord& b = Units[5];
    // Company B starts on hex 3 * 12 + 9 = 45, so it ends on 47, the last column of the same row.
    // The old hex must let go of unit 5 and the new one take it, or map and unit list disagree.
    const int32_t from = b.hex;
    AppendReplayEvent(5, kReplayMove, from + 2);
    Hexes[from].unit = 0;
    b.hex = from + 2;
    Hexes[b.hex].unit = 5;
    b.turnStartHex = from;
    b.movePointsLeft = 3;
    b.moved = 1;
    b.attacked = 1;
    b.shotsFired = 2;
    b.menLost = 9;
    b.morale = 41;
    b.ammo = 1;
    b.status = kStatusDisrupted;
    b.posture = 0;
    b.fatigue = 3;
    b.chargeMark = 1;
    b.fireMark = -1;
    b.rallyTried = 1;
    b.turnStartZoc = 3;
    b.turnLosses = 9;
    b.combatCount = 2;
    b.closeCombatSeen = 1;
    b.defenderMark = 1;
    b.aiObjectiveHex = 61;
    b.symbol = 21 ^ 1;  // turned about
    b.commandingLeader = 4;
    b.gaveReactionFire = 1;
    b.drewReactionFire = 1;
    b.holdPosition = 1;
    b.uncontrolled = 1;
    b.combatWeapon = 5;
    b.missileWeapon = 2;
    b.unitClass = kClassCrack;
    b.dismounted = 1;
    b.unitType = kTypeInfantry;
    b.mountChanged = 1;
    b.supply = 4;
    b.startsDisrupted = 0;
    AppendReplayEvent(5, kReplayFire, Units[3].hex, 3, 6, 0, 1);
    UnitRecord& c = Units[6];
    AppendReplayEvent(4, kReplayCloseCombat, NoHex, 6, 60, 3, 1);
    // Logged and marked while c.hex still holds 5 * 12 + 10 = 70; setting it to 0 below loses the
    // place. A destroyed unit takes hex 0 here, the absent band above NoHex.
    LogUnitDestroyed(6, c.hex);
    Hexes[c.hex].unit = 0;
    Hexes[c.hex].marker = kMarkerUnitDestroyed;
    c.status = kStatusDestroyed;
    c.hex = 0;
    c.morale = 0;
    c.menLost = 60;
    Hexes[8 * kTestWidth + 8].caltrops = 0;  // struck
    // Zones as the rules leave them: the selection that a load makes again rebuilds them from the units.
    ComputeZonesOfControl();
    Units[3].isLeader = 1;

    SideToMove = 2;
    HighlightHex = b.hex;
    SelectedUnit = 5;
    BattleResult = kResultNone;
    ViewTopLeftHex = 13;
    ZoomLevel = 1;
    Turn = 17;
    ComputerSide = kComputerSide1;
    FogOfWar = 0;
    AIStyle = kStyleCautious;
    PlayByEmail = 0;
    VisibilityAlways = 1;
    AlertLine = 7;
    AlertStep = 2;
    StandingOrdersBySide[1] = {0, 1, {0, 1, 0, 1, 1, 0}, 5, {0, 0}};
    StandingOrdersBySide[2].attackThreshold = 3;
    // Each slot gets its own value, 100 to 109, so two swapped words would show.
    for (int32_t i = 0; i < 10; ++i) ReservedWords[i] = 100 + i;
    ClockHour() = 4;
    ClockMinute() = 35;
    ChargersShown() = 1;
    GarryOwenShown() = 1;
    CavalryDisposition() = 2;
    for (int32_t g = 0; g < kBattalionModeGroups; ++g) BattalionAIState[g] = 1 + g % 4;
    CountStatistic(kStatMenDestroyed, 2, 60);
    CountStatistic(kStatUnitsDestroyed, 2, 1);
    CountStatistic(kStatMenDestroyed, 1, 9);
    TurnStatistics[kStatStartPoints][1] = 12;
    BattleStatistics[kStatStartPoints][2] = 7;
    PbemStatistics[kStatStartPoints][2] = -4;
    MoraleModifier = {0, 15, 70};
}

fs::path SavedGameTest::SaveAs(const std::string& name) {
    const fs::path path = InSavedGames(name);
    // Queued before the call, as SaveGameAs gets the path from the interface. A failed save is
    // noted by EXPECT_TRUE, and the path is returned all the same.
    ui->filesToSave.push_back(path.string());
    EXPECT_TRUE(SaveGameAs());
    return path;
}

void SavedGameTest::WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> SavedGameTest::ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty vector, not as an error.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
