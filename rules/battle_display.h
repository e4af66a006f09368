#pragma once
// Switching the main window between an activated battle and the title picture, and the score.

// ok: after a successful load, shows the battle and sets it running; otherwise brings back the
// title picture with every battle command off (BattleRunning is then left as it was).
void ActivateBattle(bool ok);

// Recomputes the victory points and shows them.
void ShowScore();
