#pragma once
// The computer's segment: the whole segment of a side the computer commands, played with the same
// orders the player's commands give. The segment loop calls it once the steps that open the segment
// have run, with ComputerMoving set; the loop then ends the segment.

// Plays the segment of SideToMove and clears ComputerMoving at its end.
void RunComputerSegment();
