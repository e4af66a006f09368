#include "model/game_ui.h"

#include "model/battle_state.h"
#include "model/combat_display.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/status_messages.h"

namespace {

GameUi headless;
GameUi* installed = nullptr;

}  // namespace

GameUi& Ui() { return installed != nullptr ? *installed : headless; }

void InstallGameUi(GameUi* ui) { installed = ui; }

void GameUi::ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) {
    SetUnitPanelText(StatusMessageLine(id, number));
    if (sound != 0) PlaySoundEffect(sound, kSoundModeToEnd);
    if (noWait) return;
    // The wait is shortened by the sound's length even while sound is off.
    const int32_t wait = sound != 0 ? MessageDelay - SoundLength(sound) : MessageDelay;
    if (wait > 0) WaitMilliseconds(wait);
    SetUnitPanelText("");
}

void GameUi::ShowPanelMessage(const std::string& text, int32_t sound, bool noWait) {
    SetUnitPanelText(text);
    ShowScore();
    if (sound != 0 && SoundOn) {
        const int32_t wait = MessageDelay - SoundLength(sound);
        PlaySoundEffect(sound, kSoundModeToEnd);
        if (wait > 0 && !noWait) WaitMilliseconds(wait);
    } else if (!noWait) {
        WaitMilliseconds(MessageDelay);
    }
    SetUnitPanelText("");
}

void GameUi::SetUnitPanelText(const std::string&) {}

int32_t GameUi::ShowMsgBox(const std::string&, int32_t, int32_t, int32_t, int32_t) { return 1; }

void GameUi::ShowSystemMessage(const std::string&, MessageTitle) {}

void GameUi::PlaySoundEffect(int32_t id, int32_t mode) {
    if (!SoundOn) return;
    const int32_t variant = id == kSoundCloseCombat ? RandomBelow(4) : 0;
    const std::string file = SoundFileName(id, variant);
    if (!file.empty()) PlaySoundFile(file, mode);
}

void GameUi::PlaySoundFile(const std::string&, int32_t) {}

void GameUi::PlayMoveSound(int32_t unit) { PlaySoundEffect(MoveSoundOf(unit), kSoundModeAsync); }

void GameUi::WaitMilliseconds(int32_t) {}

void GameUi::ShowSelection(int32_t, int32_t) {}
void GameUi::DisableUnitCommands() {}
void GameUi::EnterFireMode() {}
void GameUi::EnableTurnControls(bool) {}
void GameUi::DisableBattalionControls(bool) {}
void GameUi::DisableBattleControls(bool) {}
void GameUi::SetControlEnabled(const std::string&, bool) {}
void GameUi::ShowRecentGames(const std::vector<std::string>&) {}

void GameUi::ScrollToUnit(int32_t, bool) {}
bool GameUi::IsUnitOnScreen(int32_t) { return true; }
int32_t GameUi::CenterViewOnHex(int32_t hex) { return hex; }
void GameUi::UpdateScrollBars() {}
void GameUi::SetZoomLevel(int32_t) {}
void GameUi::RefreshMap() {}
void GameUi::RedrawHex(int32_t) {}
void GameUi::BlitMapView() {}
// Without a view the target is always in sight, so a shot that fires flashes its line and draws
// both pauses, as the windows do for a target on screen.
void GameUi::AnimateFire(int32_t firer, int32_t result, int32_t) {
    PlaySoundEffect(FireSoundOf(firer, result), kSoundModeAsync);
    SetUnitPanelText(FireAnimationText(firer));
    if (result == 1) {
        WaitMilliseconds(kFireViewPauseMs);
        return;
    }
    for (int32_t flash = 0; flash < kFireLineFlashes; ++flash) {
        BlitMapView();
        RefreshMap();
        WaitMilliseconds(DrawFireFlashPause());
    }
}
void GameUi::SetCursor(CursorKind) {}
void GameUi::RepaintMainWindow() {}

void GameUi::AnnounceLeaderFallen(int32_t unit, int32_t portrait) {
    ShowMsgBox(LeaderFallenText(unit), 1, LeaderFallenSound(unit), kLeaderFallenTimeoutMs, portrait);
}
void GameUi::ShowScore() {}
void GameUi::ShowTurnClock() {}
void GameUi::SetTurnPanelText(const std::string&) {}
void GameUi::ShowSideTurnPanel() {}
void GameUi::SetSidePanelLabels() {}
void GameUi::SetCaption(const std::string&) {}
void GameUi::SetTerrainPanelText(const std::string&) {}
void GameUi::SetLoadProgress(int32_t, bool) {}
void GameUi::ShowBattleDisplay(bool) {}

int32_t GameUi::ShowTurnReport() { return 1; }
int32_t GameUi::ShowVictoryScreen(const std::string&, const std::string&, int32_t sound) {
    PlaySoundEffect(sound, kSoundModeAsync);
    return 1;
}
std::string GameUi::ChooseFileToOpen(FileDialogKind, const std::string&) { return {}; }
std::string GameUi::ChooseFileToSave(FileDialogKind, const std::string&) { return {}; }
