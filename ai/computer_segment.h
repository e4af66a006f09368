#pragma once
// The computer's segment: the whole segment of the side to move, played with the battalion orders a
// person gives. The turn sequence calls it with ComputerMoving set, after the steps that open the
// segment, and ends the segment itself when it returns.

// The war bands act as one body: they pursue, fire and attack, or fire, escape and fire again once too
// many bands are lost; with no band out of camp only the encamped ones fire. Each cavalry leader plays
// his battalion by its script or its mode (BattalionAIState of his group, groups 0 .. 19; a leader of a
// higher group does nothing). The side panel is disabled meanwhile; at the end ComputerMoving is 0 and
// the panel enabled again.
void RunComputerSegment();
