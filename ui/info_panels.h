#pragma once
// The information lines of the main window: the hex line in `TerPnl`, the unit and camp lines in
// `UntPnl`, the target line in `EneLbl` and the unit card in `UntInfPnl`, with fog of war hiding what
// the side to move has not seen. The map mouse and the selection call these; the texts themselves
// are built in ui/info_texts.h.

#include <cstdint>
#include <string>

class QLabel;
class QWidget;
class TMy_Panel;
class UnitCardPanel;

// The panels the lines are written into; any may be null (that line is then not shown).
struct InfoPanelWidgets {
    TMy_Panel* terPnl = nullptr;
    TMy_Panel* untPnl = nullptr;
    QLabel* eneLbl = nullptr;
    UnitCardPanel* card = nullptr;
    QWidget* infoBar = nullptr;  // repainted with the unit panel
};

// Replaces the panels written into and gives `TerPnl` its silver text; the hex line's memory of its
// last text is forgotten.
void AttachInfoPanels(const InfoPanelWidgets& widgets);

// Writes the hex line into `TerPnl` when it differs from the last hex line written there.
void ShowHexInfo(int32_t hex);
// The unit card, then the unit line into `UntPnl`, repainted. A unit the side to move has not seen
// leaves the card as it is and empties the line.
void ShowUnitInfo(int32_t unit);
// The camp line into `UntPnl` in white.
void ShowFeatureInfo(int32_t feature, int32_t hex);
// The target line of the hex into `EneLbl`, shown and repainted: the camp line on a camp or herd,
// else the card and the unit line of a unit in sight; hidden when there is neither.
void ShowTargetInfo(int32_t hex);
// Fills the unit card, unless the unit's hex holds a camp or herd or the unit is not in sight.
void ShowUnitCard(int32_t unit);
// Hides the target line, as the map mouse does when the pointer leaves every target.
void HideTargetInfo();

// Writes a line of the map mouse's own into `UntPnl` and repaints it at once (the camp and herd
// prompts, the empty line).
void ShowUnitPanelLine(const std::string& text);

// Forgets the last hex line, so that the next ShowHexInfo writes `TerPnl` even for the same hex.
// Whatever else writes `TerPnl` calls it (SetTerrainPanelLine does).
void ForgetHexLine();
// Writes a text of its own into `TerPnl` ("Loading Battle...", the cleared line) and repaints it;
// the hex line is forgotten, so it comes back when the pointer rests on the same hex. The main
// window's GameUi::SetTerrainPanelText calls this.
void SetTerrainPanelLine(const std::string& text);
