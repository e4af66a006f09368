/*
 * Carries out what the game rules ask of the main window: map drawing goes to the map panel, the
 * score, clock and side texts to the information panels and the unit card, and file choices to the
 * file dialogs. The text functions near the top only build strings, which the methods then put on
 * the panels. Panel pointers may be null, and that part of the work is then skipped. Changes that
 * must be seen at once use repaint, since the caller may run on for a while without returning to
 * the event loop.
 */
#include "ui/main_window_ui.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QWidget>

#include "files/scenario_file.h"
#include "mapview/map_image_widget.h"
#include "model/battle_state.h"
#include "model/sounds.h"
#include "model/unit_queries.h"
#include "platform/file_dialogs.h"
#include "platform/pictures.h"
#include "platform/qt_symbol_bitmaps.h"
#include "ui/info_panels.h"
#include "ui/main_commands.h"
#include "ui/picture_panel.h"
#include "ui/unit_card_panel.h"

namespace {

constexpr int32_t kSide1Emblem = 103;
constexpr int32_t kSide2Emblem = 104;
constexpr int32_t kEmblemZoom = 2;

void SetPanelText(TMy_Panel* panel, const std::string& text) {
    if (panel == nullptr) return;
    panel->SetCaption(QString::fromStdString(text));
    // Shown at once: the rules may wait before the windows get a turn.
    panel->repaint();
}

}  // namespace

std::string ScoreText(int32_t margin) {
    return " Score: " + std::to_string(margin);
}

// The minute is padded to two digits and the hour is not: 9, 5 and 3 give " June 25 1876 9:05
// (Turn:3)". The date is fixed text.
std::string TurnClockText(int32_t hour, int32_t minute, int32_t turn) {
    return " June 25 1876 " + std::to_string(hour) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) +
           " (Turn:" + std::to_string(turn) + ")";
}

SideTurnLines SideTurnPanelLines(int32_t side) {
    const bool warBands = side == kSideWarriors;
    // A side that is neither of the two takes entry 0 of SideName, so the index stays in range;
    // its label is then Morale.
    const size_t index = side == kSideWarriors || side == kSideCavalry ? static_cast<size_t>(side) : 0;
    return {SideName[index], (warBands ? "Medicine: " : "Morale: ") + std::to_string(ArmyMorale(side)),
            " Turn: " + std::to_string(Turn)};
}

MainWindowUi::MainWindowUi(const UiSeams& seams, MapPanel& map, FileDialogs& files)
    : WindowsUi(seams), map_(map), files_(files) {}

ViewState& MainWindowUi::View() {
    return map_.View();
}

void MainWindowUi::UpdateScrollBars() {
    map_.UpdateScrollBars();
    if (Commands() != nullptr) Commands()->UpdateZoomControls();
}

void MainWindowUi::RefreshMap() {
    map_.RefreshMap();
}
void MainWindowUi::RedrawHex(int32_t hex) {
    map_.RedrawHex(hex);
}
void MainWindowUi::BlitMapView() {
    map_.BlitMapView();
}
void MainWindowUi::DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) {
    map_.DrawStyledLine(x1, y1, x2, y2, style);
}

// The menus are touched only when a battle comes on show. With active false this method restores
// the plain caption and leaves the menu states as they are.
void MainWindowUi::ShowBattleDisplay(bool active) {
    map_.ShowBattleDisplay(active);
    SetCaption(active ? "Varrowmark: " + BattleTitle : std::string(kMainCaption));
    if (active && Commands() != nullptr) {
        Commands()->EnableBattleMenus();
        Commands()->UpdateZoomControls();
    }
}

// The margin is seen from the side to move: with 120 points against 150 the panel reads " Score:
// -30". A side to move other than the warriors counts as the cavalry.
void MainWindowUi::ShowScore() {
    const int32_t side = SideToMove == kSideWarriors ? kSideWarriors : kSideCavalry;
    const int32_t other = side == kSideWarriors ? kSideCavalry : kSideWarriors;
    SetPanelText(panels_.scrPnl, ScoreText(VictoryPoints[static_cast<size_t>(side)] -
                                           VictoryPoints[static_cast<size_t>(other)]));
}

void MainWindowUi::ShowTurnClock() {
    SetPanelText(panels_.trnPnl, TurnClockText(ClockHour(), ClockMinute(), Turn));
}

void MainWindowUi::SetTurnPanelText(const std::string& text) {
    SetPanelText(panels_.trnPnl, text);
}

// Borrows the unit card's lines for the side: its name goes in the strength line, its morale in
// the name line and the turn in the group line.
void MainWindowUi::ShowSideTurnPanel() {
    const int32_t side = SideToMove;
    if (UnitCardPanel* card = panels_.untInfPnl) {
        const int32_t emblem = side == kSideWarriors ? kSide1Emblem : kSide2Emblem;
        card->SetPicture(panels_.sheets != nullptr ? UnitSymbolPicture(*panels_.sheets, emblem, kEmblemZoom)
                                                   : QImage());
        const SideTurnLines lines = SideTurnPanelLines(side);
        card->SetStrengthLine(lines.name);
        card->SetNameLine(lines.morale);
        card->SetGroupLine(lines.turn);
        card->repaint();
    }
    // Outside the card's block, so the sound is asked for even when there is no card.
    PlaySoundEffect(side == kSideWarriors ? kSoundSide1Panel : kSoundSide2Panel, kSoundModeToEnd);
}

void MainWindowUi::SetCaption(const std::string& text) {
    if (panels_.mainWindow != nullptr) panels_.mainWindow->setWindowTitle(QString::fromStdString(text));
}

void MainWindowUi::SetTerrainPanelText(const std::string& text) {
    // Through the hex line's panel, which then forgets the last hex line it wrote.
    SetTerrainPanelLine(text);
}

void MainWindowUi::SetLoadProgress(int32_t percent, bool visible) {
    if (panels_.pBar == nullptr) return;
    // The value is set before the bar is shown, so it does not appear with an old percentage.
    panels_.pBar->setValue(percent);
    panels_.pBar->setVisible(visible);
    if (visible) panels_.pBar->repaint();
}

void MainWindowUi::SetCursor(CursorKind cursor) {
    // The hourglass is the screen's; the target cursors are the map image's own.
    switch (cursor) {
        case CursorKind::Wait:
            // Qt keeps override cursors on a stack. Pushing only when there is none keeps repeated
            // Wait requests from piling up.
            if (QGuiApplication::overrideCursor() == nullptr) {
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            }
            break;
        // Empties the whole stack, whoever pushed the cursors, and then drops the image's own
        // cursor, so this also ends Target and NoTarget.
        case CursorKind::Default:
            while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
            map_.Panel().Image().unsetCursor();
            break;
        case CursorKind::Target:
            // An hourglass still set covers this cursor, as an override applies to the whole
            // application.
            map_.Panel().Image().setCursor(Qt::CrossCursor);
            break;
        case CursorKind::NoTarget:
            map_.Panel().Image().setCursor(Qt::ForbiddenCursor);
            break;
    }
}

// Paints before it returns, where update would only queue the painting for the event loop.
void MainWindowUi::RepaintMainWindow() {
    if (panels_.mainWindow != nullptr) panels_.mainWindow->repaint();
}

// An empty result means that nothing was chosen; the load commands stop on it.
std::string MainWindowUi::ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder) {
    const std::string chosen = files_.ChooseFileToOpen(kind, startFolder);
    // The dialog has covered the window; the load that follows may take a while.
    if (!chosen.empty()) RepaintMainWindow();
    return chosen;
}

std::string MainWindowUi::ChooseFileToSave(FileDialogKind kind, const std::string& startFolder) {
    const std::string chosen = files_.ChooseFileToSave(kind, startFolder);
    if (!chosen.empty()) RepaintMainWindow();
    return chosen;
}
