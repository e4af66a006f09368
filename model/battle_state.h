#pragma once
// The battle's global scalars and small records: whose segment it is, the turn and clock, the
// selection, the game options, the scenario options block, the standing orders of each side, the
// casualty statistics and the computer's mode per battalion.

#include <array>
#include <cstddef>
#include <cstdint>

// --- Whose segment, turn and clock -------------------------------------------------------------
inline int32_t SideToMove = 1;   // 1, 2; also the side whose view the windows show
inline int32_t FirstSide = 1;    // the side that opens every turn, from the scenario
inline int32_t Turn = 1;         // 1 .. 59
inline int32_t LastTurn = 46;    // the battle's nominal length
inline constexpr int32_t kFinalTurn = 59;  // the battle ends when the turn counter reaches it

inline bool MapActive = false;       // a battle map is loaded and shown
inline bool BattleRunning = false;   // the battle goes on
inline int32_t ComputerMoving = 0;   // 1 while the computer plays the current segment

inline constexpr int32_t kResultNone = 0;
inline constexpr int32_t kResultSide1 = 1;
inline constexpr int32_t kResultSide2 = 2;
inline constexpr int32_t kResultDraw = 3;
inline int32_t BattleResult = kResultNone;

inline std::array<int32_t, 3> VictoryPoints{};  // indexed by side 1, 2

// --- Selection and targeting -------------------------------------------------------------------
inline int32_t SelectedUnit = 0;       // 0 none
inline int32_t HighlightHex = 63000;   // the hex drawn with the highlight symbol, 63000 none
inline int32_t TargetHex = 63000;      // the valid target under the cursor, 63000 none

inline constexpr int32_t kTargetingNone = 0;
inline constexpr int32_t kTargetingCharge = 1;
inline constexpr int32_t kTargetingFire = 2;
inline int32_t TargetingMode = kTargetingNone;

// --- The village alert (a map column and the columns it spreads per side-1 segment) -------------
inline int32_t AlertLine = 0;
inline int32_t AlertStep = 0;

// 1 while the battle has no saved-game file of its own, so that saving it must ask for a name.
inline int32_t NeedsSaveAs = 0;

// The hex drawn at the top-left corner of the map view; read from the scenario, kept in saved games.
inline int32_t ViewTopLeftHex = 0;

// --- Display and pacing settings ---------------------------------------------------------------
inline int32_t MessageDelay = 1000;    // milliseconds
inline bool SoundOn = false;
inline int32_t ZoomLevel = 2;          // 0 .. 2, 2 the largest symbols
inline int32_t AIDisplayLevel = 3;     // zoom level + 1 taken when the computer moves
inline int32_t PlayerDisplayLevel = 3; // zoom level + 1 taken when a person moves
inline int32_t BackColorIndex = 0;     // palette index of the map's background

// --- Display switches of the map (the Display menu toggles the first four) ---------------------
inline bool MapTextOn = true;            // map labels
inline bool MapOverlayOn = false;        // the scenario's overlay symbol on every hex
inline bool ElevationDisplayOn = true;   // symbols raised by elevation; scrolls then redraw fully
inline bool UnitStatusOverlayOn = true;  // status letters on the counters
inline bool MoveMarksOn = true;          // the selected unit's move range; the rules clear it meanwhile

inline std::array<int32_t, 3> MoraleModifier{};  // indexed by side; carried in saved games only

// --- Run flags: raised while an automatic sequence runs, so the map draws no movement marks ----
inline bool SegmentStepsRunning = false;
inline bool BattalionOrderRunning = false;
inline bool ReactionFireRunning = false;
inline bool MoveRunning = false;

// A play-by-e-mail battle whose segment has ended but whose file could not be written: the battle
// waits there, and ending the segment again only tries the save again.
inline bool PbemSavePending = false;

// --- Game options (set-up window) --------------------------------------------------------------
inline constexpr int32_t kComputerSide1 = 1;
inline constexpr int32_t kComputerSide2 = 2;
inline constexpr int32_t kComputerNeither = 3;
inline constexpr int32_t kComputerBoth = 4;

inline constexpr int32_t kStyleBalanced = 1;
inline constexpr int32_t kStyleAggressive = 2;
inline constexpr int32_t kStyleCautious = 3;

inline int32_t ComputerSide = kComputerNeither;
inline int32_t FogOfWar = 1;
inline int32_t AIStyle = kStyleBalanced;
inline int32_t VisibilityAlways = 0;  // 1 Always, 0 Upon Detection
inline int32_t PlayByEmail = 0;

// True when the computer plays `side`.
inline bool ComputerPlays(int32_t side) { return ComputerSide == side || ComputerSide == kComputerBoth; }

// --- Scenario options: a block of 50 slots stored whole in saved games -------------------------
inline constexpr int32_t kSetupOptionSlots = 50;
inline std::array<int32_t, kSetupOptionSlots> SetupOptions{};

enum SetupSlot : int32_t {
    kSlotCavalryDisposition = 0,  // 1, 2, 3: scenario "ZAR000.k7s", "ZAR001.k7s", "ZAR002.k7s"
    kSlotIndianReadiness = 1,     // 100 high, 0 low, 125 random
    kSlotWarriorsInVillage = 2,   // 500 .. 2000 in steps of 500
    kSlotIndianAmmoLevel = 3,     // 1 high, 0 low, 2 random
    kSlotRepeaterPct = 4,
    kSlotCarbinePct = 5,
    kSlotBowPct = 6,
    kSlotCombatWeaponMixPct = 7,
    kSlotCombatWeaponMixRest = 8,
    kSlotCavalryRifle = 9,        // 0 carbine, 1 repeating rifle
    kSlotSabresIssued = 10,
    kSlotGatlingGuns = 11,
    kSlotVisibilityRange = 12,    // 5 .. 20 hundreds of yards
    kSlotChargersShown = 14,      // "The Chargers Are Here!!!" shown in this battle
    kSlotClockHour = 15,
    kSlotClockMinute = 16,
    kSlotGarryOwenShown = 17,     // "To GarryOwen and Glory!" shown in this battle
};

inline int32_t& CavalryDisposition() { return SetupOptions[kSlotCavalryDisposition]; }
inline int32_t& IndianReadiness() { return SetupOptions[kSlotIndianReadiness]; }
inline int32_t& WarriorsInVillage() { return SetupOptions[kSlotWarriorsInVillage]; }
inline int32_t& IndianAmmoLevel() { return SetupOptions[kSlotIndianAmmoLevel]; }
inline int32_t& RepeaterPct() { return SetupOptions[kSlotRepeaterPct]; }
inline int32_t& CarbinePct() { return SetupOptions[kSlotCarbinePct]; }
inline int32_t& BowPct() { return SetupOptions[kSlotBowPct]; }
inline int32_t& CombatWeaponMixPct() { return SetupOptions[kSlotCombatWeaponMixPct]; }
inline int32_t& CombatWeaponMixRest() { return SetupOptions[kSlotCombatWeaponMixRest]; }
inline int32_t& CavalryRifle() { return SetupOptions[kSlotCavalryRifle]; }
inline int32_t& SabresIssued() { return SetupOptions[kSlotSabresIssued]; }
inline int32_t& GatlingGuns() { return SetupOptions[kSlotGatlingGuns]; }
inline int32_t& VisibilityRange() { return SetupOptions[kSlotVisibilityRange]; }
inline int32_t& ChargersShown() { return SetupOptions[kSlotChargersShown]; }
inline int32_t& ClockHour() { return SetupOptions[kSlotClockHour]; }
inline int32_t& ClockMinute() { return SetupOptions[kSlotClockMinute]; }
inline int32_t& GarryOwenShown() { return SetupOptions[kSlotGarryOwenShown]; }

// --- Standing orders, one record per side ------------------------------------------------------
struct StandingOrdersRecord {
    int32_t fireOnlyWithinEffectiveRange;
    int32_t maintainCommandRange;
    int32_t orderWords[6];    // stored in saved games; nothing in the battle reads them
    int32_t attackThreshold;  // the least odds column of assisted attacks and counter-attacks
    int32_t spare[2];         // not stored
};
inline std::array<StandingOrdersRecord, 3> StandingOrdersBySide{};  // indexed by side 1, 2

// The defaults written at every scenario load.
void SetStandingOrderDefaults();

// --- Statistics: per side, rows by category ----------------------------------------------------
inline constexpr int32_t kStatisticsRows = 20;
inline constexpr int32_t kStatMenDestroyed = 1;
inline constexpr int32_t kStatUnitsDestroyed = 2;
inline constexpr int32_t kStatMenEscaped = 3;
inline constexpr int32_t kStatUnitsEscaped = 4;
inline constexpr int32_t kStatStartPoints = 10;     // victory points at the start of the period
inline constexpr int32_t kStatMoraleModifier = 19;  // TurnStatistics in saved games only

using StatisticsTable = std::array<std::array<int32_t, 3>, kStatisticsRows>;  // [row][side]
inline StatisticsTable TurnStatistics{};    // since the start of the current turn
inline StatisticsTable BattleStatistics{};  // the whole battle
inline StatisticsTable PbemStatistics{};    // since the last play-by-e-mail load

// Clears all three tables.
void ClearAllStatistics();

// Adds `amount` to a row of all three tables for `side`.
void CountStatistic(int32_t row, int32_t side, int32_t amount);

// --- Computer battalion modes, by group number below 20 ----------------------------------------
inline constexpr int32_t kBattalionModeGroups = 20;
inline constexpr int32_t kModeScript = 1;
inline constexpr int32_t kModeAttack = 2;
inline constexpr int32_t kModeDefendHighGround = 3;
inline constexpr int32_t kModeHold = 4;
inline std::array<int32_t, kBattalionModeGroups> BattalionAIState{};

// The computer's mode of a battalion by group number; a group from 20 on has no mode (0) and setting
// one does nothing.
inline int32_t BattalionMode(int32_t group) {
    return group >= 0 && group < kBattalionModeGroups ? BattalionAIState[static_cast<size_t>(group)] : 0;
}
inline void SetBattalionMode(int32_t group, int32_t mode) {
    if (group >= 0 && group < kBattalionModeGroups) BattalionAIState[static_cast<size_t>(group)] = mode;
}

// --- Dialog parameter and the reserved words stored in saved games -----------------------------
inline int32_t DialogParam = 0;
inline std::array<int32_t, 10> ReservedWords{};

// The settings the program starts with: the display and pacing settings, LastTurn, the scenario
// options' start values, the morale modifiers, the selection and targeting state, the set-up
// window's first choices of the game options, and sound on.
void SetStartupState();

// The whole scenario options block at its start-up values (slots without a meaning 0).
void SetSetupOptionDefaults();
