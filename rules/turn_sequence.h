#pragma once
// The turn and its segments: one segment per side, FirstSide opening every turn. Segments follow one
// another as a loop, never as nested calls: a segment begins; when the computer plays its side it is
// played and ended, and the next begins; the loop stops when a person's segment begins (End Turn
// enters it again), when the battle stops running, or when the turn report's Cancel Game ends the
// battle display.

#include <cstdint>
#include <functional>

// Opens the segment of SideToMove: the selection, the replay log and the battalion marks cleared, the
// cavalry's leaderless battalions given leaders, the units reset, the panels, map and zoom of the
// computer's or the player's display level, then the village alert and camps (side 1), the rally
// step, resupply (side 2) and the uncontrolled war bands (side 1). A person's segment ends with the
// player in control and the first unit selected. Nothing happens while the battle does not run.
// True when the computer plays the segment just opened.
bool BeginTurnSegment();

// Closes the segment of SideToMove: escapes and crazed attacks, the side switched and, when FirstSide
// moves again, a new turn (the turn report when the computer plays both sides, the turn and the clock
// advanced, the turn statistics restarted unless the battle is played by e-mail); a play-by-e-mail
// battle is then saved and stops. Otherwise the end of the battle is tested and, when it goes on, "The
// Chargers Are Here!!!" is shown once per battle when the side about to move has no active unit,
// unless the computer plays only that side (its own segment shows the box then).
// True when the next segment is to begin. A play-by-e-mail save that fails leaves the battle at the end
// of the segment, and ending it again only tries the save again. Nothing happens once the battle has
// stopped running.
bool EndTurnSegment();

// One pass of the loop: opens the next segment and, when the computer plays it, plays and ends it.
// True when the next segment is to begin at once.
bool RunNextSegment();

// Segments one after the other until a person's segment begins or the loop stops.
void RunSegmentLoop();

// Told between two segments of the loop, after one has ended and before the next begins; answering
// false stops the loop there. For the headless runner's checks; an empty function removes it.
void SetSegmentLoopObserver(std::function<bool()> observer);

// Five minutes more on the clock, 60 minutes making the next hour.
void AdvanceTurnClock();
