#pragma once
// The facing step at the end of the computer's segment.

// Every Ready or Disrupted active unit of the side to move, in unit order, turns (ChangeFacing, logged
// and at its price) when its nearest enemy stands behind it. On the cavalry's side the units of a
// battalion still following its script keep their facing; a group from 20 on has no script state, so
// its units turn like those of a battalion in a mode.
void AutoFaceEnemies();
