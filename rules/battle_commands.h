#pragma once
// The state halves of the commands that start, resume and hand on a battle: the windows ask their
// questions and show their dialogs, then call these.

#include <filesystem>

// Start New Battle, once the set-up window has stored the options: loads the scenario and its symbol
// sets (false, with the title picture back, when they fail), sets up the new battle, marks it as
// having no file of its own, enables the turn controls and begins the first segment, in which the
// computer's segments run to the first person's segment or the end.
bool StartNewBattle(const std::filesystem::path& scenarioPath);

// Load PBEM Game, once the file is chosen: loads it (false when it fails or is refused), shows the
// report of the opponent's segment and tests the end of the battle; when it goes on, the score
// baseline of the next report, the clock, the turn statistics when side 2 moves, and the segment of
// the side to move begins.
bool LoadPbemGame(const std::filesystem::path& path);

// End Turn: keeps the player's zoom for the next segment of a person, ends the segment and runs the
// segments that follow.
void EndTurn();

// Turn Report: the report of the current turn so far; its Cancel Game (offered while the computer
// plays both sides) ends the battle display as it does when the report opens a new turn.
void TurnReportCommand();
