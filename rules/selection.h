#pragma once
// Selecting a unit: the state half (the selected unit, the targeting mode, its move range, the
// highlight of centring and the once-per-battle greeting of the cavalry); the windows then show the
// selection through GameUi::ShowSelection (panels and commands) and GameUi::ScrollToUnit (the view).

#include <cstdint>

// mode 0 selects silently (no panel, no centring), 1 shows and centres, 2 shows the unit as crazed and
// centres. Nothing happens while the battle does not run, nor for an encamped war band; unit 0 or a
// unit that is not living clears the selection.
void SelectUnit(int32_t unit, int32_t mode);

// Brings a unit on the map into view; with `select` it also becomes the selected unit and its hex
// HighlightHex (without the rest of the selection's work).
void CenterOnUnit(int32_t unit, bool select);
