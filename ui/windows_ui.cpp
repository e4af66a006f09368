/*
 * Connects the game's interface calls to the actual windows, sound, clock and commands. Services
 * come from the seams given at construction, while the unit panel, the main window and the
 * commands may be absent, and calls that need them then do nothing or skip that step. After a
 * modal window closes, the main window is repainted at once. The report windows are made on first
 * use and kept for later showings.
 */
#include "ui/windows_ui.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include "files/paths.h"
#include "model/sounds.h"
#include "platform/message_dialogs.h"
#include "platform/sound_service.h"
#include "platform/waiter.h"
#include "ui/main_commands.h"
#include "ui/picture_panel.h"
#include "ui/report_dialogs.h"
#include "ui/turn_report_window.h"
#include "ui/victory_screen.h"

// The dialogs, sound and waiter seams are used without a test, so they must be set before the
// calls that need them. The reports seam may be null, which selects the real windows.
WindowsUi::WindowsUi(const UiSeams& seams) : seams_(seams) {}

void WindowsUi::AttachUnitPanel(TMy_Panel* untPnl, QWidget* infoBar) {
    // Both are plain pointers that this class does not delete, so they have to outlive its use of
    // them.
    unitPanel_ = untPnl;
    infoBar_ = infoBar;
}

void WindowsUi::ShowPanelMessage(const std::string& text, int32_t sound, bool noWait) {
    // White is set both before and after the base call, so the message starts in white and the
    // panel is left white whatever colour the base call uses in between.
    if (unitPanel_ != nullptr) unitPanel_->SetFontColor(Qt::white);
    GameUi::ShowPanelMessage(text, sound, noWait);
    if (unitPanel_ != nullptr) unitPanel_->SetFontColor(Qt::white);
}

void WindowsUi::SetUnitPanelText(const std::string& text) {
    if (unitPanel_ == nullptr) return;
    unitPanel_->SetCaption(QString::fromStdString(text));
    // Shown at once: the wait that follows may be long.
    if (infoBar_ != nullptr) {
        // Repainting the bar is preferred when there is one; otherwise the panel repaints itself.
        infoBar_->repaint();
    } else {
        unitPanel_->repaint();
    }
}

int32_t WindowsUi::ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                              int32_t picture) {
    const int32_t result = seams_.dialogs->ShowMsgBox(text, buttons, sound, timeoutMs, picture);
    // Clears away the area the box covered without waiting for the event loop, as the game may go
    // straight on computing.
    if (mainWindow_ != nullptr) mainWindow_->repaint();
    return result;
}

void WindowsUi::ShowSystemMessage(const std::string& text, MessageTitle title) {
    seams_.dialogs->ShowSystemMessage(text, title);
}

void WindowsUi::PlaySoundEffect(int32_t id, int32_t mode) {
    // Remembers the id for the length of the base call, because PlaySoundFile is given only a file
    // name but needs the id to look up the sound's length. Resetting it to 0 afterwards keeps a
    // file played directly from taking the length of an earlier effect.
    soundId_ = id;
    GameUi::PlaySoundEffect(id, mode);
    soundId_ = 0;
}

void WindowsUi::PlaySoundFile(const std::string& fileName, int32_t mode) {
    seams_.sound->Play(ProgramPath("sounds", fileName), mode, SoundLength(soundId_));
}

void WindowsUi::WaitMilliseconds(int32_t ms) {
    seams_.waiter->Wait(ms);
}

void WindowsUi::ShowSelection(int32_t unit, int32_t mode) {
    // Without attached commands the request is dropped, not kept for later; the same holds for the
    // forwarding methods below.
    if (commands_ != nullptr) commands_->ShowSelection(unit, mode);
}

void WindowsUi::DisableUnitCommands() {
    if (commands_ != nullptr) commands_->DisableUnitCommands();
}

void WindowsUi::EnterFireMode() {
    if (commands_ != nullptr) commands_->EnterFireMode();
}

void WindowsUi::EnableTurnControls(bool enable) {
    if (commands_ != nullptr) commands_->EnableTurnControls(enable);
}

void WindowsUi::DisableBattalionControls(bool all) {
    if (commands_ != nullptr) commands_->DisableBattalionControls(all);
}

void WindowsUi::DisableBattleControls(bool keepGame) {
    if (commands_ != nullptr) commands_->DisableBattleControls(keepGame);
}

void WindowsUi::SetControlEnabled(const std::string& name, bool enabled) {
    if (commands_ != nullptr) commands_->SetControlEnabled(name, enabled);
}

void WindowsUi::ShowRecentGames(const std::vector<std::string>& paths) {
    if (commands_ != nullptr) commands_->ShowRecentGames(paths);
}

void WindowsUi::SetSidePanelLabels() {
    if (commands_ != nullptr) commands_->SetSidePanelLabels();
}

// --- The turn report and the victory screen -------------------------------------------------------

namespace {

// A window without the main window as parent belongs to the interface.
template <typename Window>
void DeleteUnowned(QPointer<Window>& window) {
    // A window with a parent is left for Qt to delete along with that parent. The QPointer turns
    // null when its window is destroyed elsewhere, so nothing is deleted twice.
    if (window != nullptr && window->parent() == nullptr) delete window.data();
}

}  // namespace

WindowsUi::~WindowsUi() {
    DeleteUnowned(turnReport_);
    DeleteUnowned(victoryScreen_);
}

int32_t WindowsUi::ShowTurnReport() {
    int32_t result = 0;
    // A reports seam replaces the window entirely, and no TTrnRpt is created then.
    if (seams_.reports != nullptr) {
        result = seams_.reports->ShowTurnReport();
    } else {
        // Made again only if none exists yet or the earlier one was destroyed, which the QPointer
        // shows as null.
        if (turnReport_ == nullptr) turnReport_ = new TTrnRpt(mainWindow_);
        // Opens the form directly and not through ShowReport, so DialogParam keeps its present
        // value and the caller must have set it beforehand.
        result = turnReport_->ShowModal();
    }
    if (mainWindow_ != nullptr) mainWindow_->repaint();
    return result;
}

int32_t WindowsUi::ShowVictoryScreen(const std::string& headline, const std::string& text, int32_t sound) {
    int32_t result = 0;
    if (seams_.reports != nullptr) {
        result = seams_.reports->ShowVictoryScreen(headline, text, sound);
    } else {
        // Follows the same pattern as the turn report, but the headline, text and sound are handed
        // over anew at each showing.
        if (victoryScreen_ == nullptr) victoryScreen_ = new TVictoryScrn(mainWindow_);
        result = victoryScreen_->ShowResult(headline, text, sound);
    }
    if (mainWindow_ != nullptr) mainWindow_->repaint();
    return result;
}
