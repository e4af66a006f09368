#pragma once
// The end of the battle: the test after every segment, the end itself (also the Withdraw command) and
// what an ended battle leaves behind.

#include <cstdint>
#include <string>

// Ends the battle (and returns 1) when a side has no living unit, when the turn counter has reached
// 59, or when the computer plays the war bands, their segment is about to begin, the valley is clear
// and none is encamped, and their army morale is below the threshold of AIStyle (Balanced 40,
// Aggressive 30, Cautious 50). Otherwise 0.
int32_t CheckBattleOver();

// The war bands' army morale below which a computer-played village gives up, by AIStyle.
int32_t WarBandsCollapseMorale(int32_t style);

// Ends the battle with the current points: BattleResult set, the victory screen, every unit revealed,
// the battle's commands off (Save Game among them, so an ended battle is never saved to run again),
// Turn lowered to LastTurn, and the result in the turn panel.
void DeclareBattleOver();

// A loaded battle whose result is already set: it stays on show as it ended, with every unit revealed,
// its commands off (Save Game and Save Game As among them), its result in the turn panel, and it does
// not run.
void ShowLoadedEndedBattle();

// True once the battle has ended: a result is set and the battle no longer runs. Such a battle is not
// saved.
bool BattleHasEnded();

// BattleResult of the victory points: draw on equal points, else the side with more.
int32_t ResultOfVictoryPoints();

// The turn panel's text after the end: "Result: Draw", or the winner's side name and " Victory".
std::string BattleResultText();

// What the victory screen shows for a result.
struct VictoryScreenLines {
    const char* headline;
    int32_t sound;
};
VictoryScreenLines VictoryScreenFor(int32_t result);
