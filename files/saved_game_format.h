#pragma once
// The saved-game file (".gme") and the play-by-e-mail file ("QTN2.pbm") share one format. A saved game
// holds only what changes during a battle; everything else is read again from the scenario it names,
// whose stamp it carries so that a changed scenario is noticed. Numbers are FileInt16 unless said.
//
//   1  stamp             the scenario's stamp
//   2  version           one byte, 201. Older files have none: a byte below 200 here is the first
//                        character of the name; 200 or more is a version byte, and only 201 is read.
//   3  scenario name     ZString, a bare file name of the scenarios folder, at most 95 characters
//   4  units 1 .. UnitCount, 37 numbers each (kSavedUnitFields)
//   5  features 1 .. FeatureCount: state, hex, symbol
//   6  hexes 0 .. HexCount - 1: unit, marker, feature
//   7  statistics        for row 0 .. 19, column 0 .. 2: turn, battle, play-by-e-mail (180 numbers);
//                        row 19, columns 1 and 2 of the turn table carry MoraleModifier
//   8  game state        SideToMove, HighlightHex, SelectedUnit, BattleResult, ViewTopLeftHex, ZoomLevel,
//                        SideToMove again, Turn, ComputerSide, FogOfWar, AIStyle, PlayByEmail,
//                        VisibilityAlways, AlertLine, AlertStep
//   9  standing orders   the first nine words of side 1, then of side 2
//  10  reserved words    ten
//  11  scenario options  all 50 slots of SetupOptions
//  12  computer modes    BattalionAIState of groups 0 .. 19
//  13  replay count      0 .. 1499
//  14  replay log        entries 0 .. count (entry 0 the empty one), 7 numbers each
//  15  replay snapshot   hexes 0 .. HexCount - 1, 5 numbers each
//
// The counts of units, features and hexes are those of the scenario, read first. Fields 1 to 15, the
// base layout, leave out some fields that play changes (the men of war bands set at a new battle, the
// move points of bands that left camp, the command range and rating of promoted leaders, the victory
// value of absent bands, the camps' points and marks, mountChanged, the hexes' caltrops, stakes and
// zones), so a file of the base layout alone brings them back at their scenario values. The files this
// game writes carry them after field 15 in an extension block, so that a save and a load give back the
// battle exactly:
//
//   tag              4 bytes "VRMX"
//   block version    one byte, 1
//   payload length   BigEndianLong, the bytes that follow
//   payload          the unit, feature and hex counts (they must be the scenario's), then
//                    per unit 1 .. UnitCount: men, movePoints, commandRange, leaderRating, victoryValue,
//                                             mountChanged
//                    per feature 1 .. FeatureCount: points, fireMark, attackMark
//                    per hex 0 .. HexCount - 1: caltrops, stakes, zoc of side 1, zoc of side 2
//
// A later block version only appends to the payload: this reader takes the values it knows and skips
// the rest by the length. When the bytes after field 15 do not begin with the tag they are ignored, as
// in files of the base layout, and the scenario's values stay; a block that begins with the tag must be
// whole and sound like the rest of the file, and a file that ends inside the tag is refused as cut short.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "rules/replay_log.h"

inline constexpr uint8_t kSavedGameVersion = 201;
inline constexpr int32_t kOlderSavedGameVersion = 100;  // no version byte
inline constexpr size_t kScenarioNameRoom = 96;         // 95 characters and the NUL
inline constexpr std::array<uint8_t, 4> kExtensionTag = {'V', 'R', 'M', 'X'};
inline constexpr uint8_t kExtensionVersion = 1;

// Field 4, in file order.
inline constexpr std::array<int32_t UnitRecord::*, 37> kSavedUnitFields = {
    &UnitRecord::arrivalTurn,      &UnitRecord::hex,
    &UnitRecord::status,           &UnitRecord::menLost,
    &UnitRecord::morale,           &UnitRecord::ammo,
    &UnitRecord::movePointsLeft,   &UnitRecord::moved,
    &UnitRecord::attacked,         &UnitRecord::shotsFired,
    &UnitRecord::posture,          &UnitRecord::supply,
    &UnitRecord::fatigue,          &UnitRecord::chargeMark,
    &UnitRecord::fireMark,         &UnitRecord::rallyTried,
    &UnitRecord::turnStartZoc,     &UnitRecord::turnStartHex,
    &UnitRecord::turnLosses,       &UnitRecord::combatCount,
    &UnitRecord::closeCombatSeen,  &UnitRecord::defenderMark,
    &UnitRecord::aiObjectiveHex,   &UnitRecord::symbol,
    &UnitRecord::isLeader,         &UnitRecord::commandingLeader,
    &UnitRecord::gaveReactionFire, &UnitRecord::drewReactionFire,
    &UnitRecord::holdPosition,     &UnitRecord::uncontrolled,
    &UnitRecord::readiness,        &UnitRecord::startsDisrupted,
    &UnitRecord::combatWeapon,     &UnitRecord::missileWeapon,
    &UnitRecord::unitClass,        &UnitRecord::dismounted,
    &UnitRecord::unitType,
};

// The unit and feature fields of the extension block, in file order.
inline constexpr std::array<int32_t UnitRecord::*, 6> kExtensionUnitFields = {
    &UnitRecord::men,          &UnitRecord::movePoints,   &UnitRecord::commandRange,
    &UnitRecord::leaderRating, &UnitRecord::victoryValue, &UnitRecord::mountChanged,
};
inline constexpr std::array<int32_t FeatureRecord::*, 3> kExtensionFeatureFields = {
    &FeatureRecord::points, &FeatureRecord::fireMark, &FeatureRecord::attackMark};

// The battle state a saved game carries besides the tables: read into this staging copy, then committed
// whole once the file has proved sound.
struct SavedGameState {
    StatisticsTable turnStatistics{};
    StatisticsTable battleStatistics{};
    StatisticsTable pbemStatistics{};
    int32_t sideToMove = 1;
    int32_t highlightHex = NoHex;
    int32_t selectedUnit = 0;
    int32_t battleResult = kResultNone;
    int32_t viewTopLeftHex = 0;
    int32_t zoomLevel = 2;
    int32_t turn = 1;
    int32_t computerSide = kComputerNeither;
    int32_t fogOfWar = 1;
    int32_t aiStyle = kStyleBalanced;
    int32_t playByEmail = 0;
    int32_t visibilityAlways = 0;
    int32_t alertLine = 0;
    int32_t alertStep = 0;
    std::array<StandingOrdersRecord, 3> standingOrders{};  // the nine stored words of sides 1 and 2
    std::array<int32_t, 10> reservedWords{};
    std::array<int32_t, kSetupOptionSlots> setupOptions{};
    std::array<int32_t, kBattalionModeGroups> battalionAIState{};
    std::array<int32_t, 3> moraleModifier{};  // sides 1 and 2, from row 19 of the turn statistics
    int32_t replayLogCount = 0;
    std::array<ReplayLogEntry, kReplayLogSlots> replayLog{};
    std::array<HexSnapshot, kHexCapacity> replaySnapshot{};
};

// Fields 1 to 3.
struct SavedGameHeader {
    int32_t stamp = 0;
    int32_t version = kSavedGameVersion;  // 201, or kOlderSavedGameVersion
    std::string scenarioName;
    size_t bodyOffset = 0;  // where field 4 begins
};

// A name of the scenarios folder and nothing else: not empty, no folder separator or drive, no "..",
// no control character, at most 95 characters. The name comes from outside and becomes a path.
bool IsBareScenarioName(std::string_view name);

// Fields 1 to 3. False with the reason in `error` for a file that ends early, an unknown version,
// or a name that is not a bare scenario name.
bool ParseSavedGameHeader(std::span<const uint8_t> bytes, SavedGameHeader& out, std::string& error);

// Fields 4 to 15 and the extension block, read onto `scenario` (the staged scenario the header names,
// which gives the counts) and into `state`. Every hex, unit, feature, weapon and class number is checked
// against its table. Every field of `state` the file carries is overwritten, and the replay slots past its
// counts are cleared. False with the reason in `error`; both copies are then unspecified.
bool ParseSavedGameBody(std::span<const uint8_t> bytes, const SavedGameHeader& header,
                        ScenarioContents& scenario, SavedGameState& state, std::string& error);

// The state of the battle on show, and its restoring. The commit writes only what the file carries:
// the standing orders' two unstored words, MoraleModifier of column 0 and everything else stay.
void CaptureSavedGameState(SavedGameState& out);
void CommitSavedGameState(const SavedGameState& state);

// The bytes of a saved game of the battle in the tables and `state`: fields 1 to 15, then the
// extension block. `scenarioName` is stored as it is; the caller checks it. Empty when a number to be
// stored lies outside what FileInt16 keeps (-256 .. 65279), since it would load as another value.
std::vector<uint8_t> EncodeSavedGame(std::string_view scenarioName, const SavedGameState& state);
