/*
 * Writes the starting values of the battle's globals and keeps its casualty counts.
 * SetStartupState also resets the scenario options, but leaves standing orders and statistics to
 * their own functions.
 */
#include "model/battle_state.h"

// Record 0 stays untouched, since sides count from 1.
void SetStandingOrderDefaults() {
    StandingOrdersBySide[1] = {1, 0, {1, 1, 1, 1, 0, 0}, 8, {0, 0}};
    StandingOrdersBySide[2] = {1, 1, {1, 0, 1, 1, 0, 0}, 8, {0, 0}};
}

void ClearAllStatistics() {
    TurnStatistics = {};
    BattleStatistics = {};
    PbemStatistics = {};
}

void CountStatistic(int32_t row, int32_t side, int32_t amount) {
    // A row outside 0 .. 19 or a side other than 1 or 2 is ignored, leaving all three tables
    // unchanged.
    if (row < 0 || row >= kStatisticsRows || side < 1 || side > 2) return;
    TurnStatistics[row][side] += amount;
    BattleStatistics[row][side] += amount;
    PbemStatistics[row][side] += amount;
}

void SetSetupOptionDefaults() {
    // Clearing first zeroes the slots that have no accessor, such as 13; the accessors then write
    // into this same block by reference.
    SetupOptions = {};
    CavalryDisposition() = 1;
    IndianReadiness() = 0;
    WarriorsInVillage() = 2000;
    IndianAmmoLevel() = 0;
    RepeaterPct() = 30;
    CarbinePct() = 20;
    BowPct() = 50;
    CombatWeaponMixPct() = 50;
    CombatWeaponMixRest() = 50;
    CavalryRifle() = 0;
    SabresIssued() = 0;
    GatlingGuns() = 0;
    VisibilityRange() = 10;
    ChargersShown() = 0;
    ClockHour() = 3;
    ClockMinute() = 15;
    GarryOwenShown() = 0;
}

void SetStartupState() {
    SetSetupOptionDefaults();

    // Display levels are one above the zoom index, so 3 matches ZoomLevel 2 below.
    AIDisplayLevel = 3;
    PlayerDisplayLevel = 3;
    MessageDelay = 1000;
    LastTurn = 46;
    ZoomLevel = 2;
    SoundOn = true;
    // Indexed by side: side 1 gets 30, side 2 gets 0.
    MoraleModifier = {0, 30, 0};
    MapTextOn = true;
    MapOverlayOn = false;
    ElevationDisplayOn = true;
    UnitStatusOverlayOn = true;
    MoveMarksOn = true;

    DialogParam = 0;
    TargetingMode = kTargetingNone;
    MapActive = false;
    BattleRunning = false;
    ComputerMoving = 0;
    HighlightHex = 63000;
    TargetHex = 63000;
    SelectedUnit = 0;

    ComputerSide = kComputerNeither;
    FogOfWar = 1;
    AIStyle = kStyleBalanced;
    VisibilityAlways = 0;
    PlayByEmail = 0;

    SegmentStepsRunning = false;
    BattalionOrderRunning = false;
    ReactionFireRunning = false;
    MoveRunning = false;
    PbemSavePending = false;
}
