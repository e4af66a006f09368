/*
 * Supplies the default behaviour of the game's interface and the access point through which one
 * implementation is reached. The primitives (texts, sound files, waits, drawing) do nothing here,
 * while the composed operations, such as messages, scrolling, zooming and the fire animation, call
 * those primitives through virtual dispatch, so an implementation that overrides only the
 * primitives still gets the full sequences. The composed operations also change shared state: the
 * view's top-left hex, and the random generator through the close-combat sound and the flash
 * pauses.
 */
#include "model/game_ui.h"

#include "mapview/view_geometry.h"
#include "mapview/view_state.h"
#include "mapview/zoom_metrics.h"
#include "model/battle_state.h"
#include "model/combat_display.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/units.h"

namespace {

GameUi headless;
// While this is null, Ui() answers with the headless object above.
GameUi* installed = nullptr;

// The view of every interface that has none of its own.
ViewState MakeHeadlessView() {
    ViewState view;
    view.viewWidth = kHeadlessViewWidth;
    view.viewHeight = kHeadlessViewHeight;
    return view;
}
ViewState headlessView = MakeHeadlessView();

// The middle of a hex in the buffer, where the fire line ends.
PixelPoint FireLineEnd(ViewState& view, int32_t hex) {
    const PixelPoint corner = HexToBufferPixel(view, hex);
    return {corner.x + PitchX(view) / 2, corner.y + PitchY(view) / 2};
}

}  // namespace

GameUi& Ui() { return installed != nullptr ? *installed : headless; }

// Only the pointer is kept, so the object must stay alive until another one or nullptr is
// installed.
void InstallGameUi(GameUi* ui) { installed = ui; }

void GameUi::ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) {
    SetUnitPanelText(StatusMessageLine(id, number));
    if (sound != 0) PlaySoundEffect(sound, kSoundModeToEnd);
    // With noWait the text stays in the panel, because the clearing at the end is skipped.
    if (noWait) return;
    // The wait is shortened by the sound's length even while sound is off.
    const int32_t wait = sound != 0 ? MessageDelay - SoundLength(sound) : MessageDelay;
    // The sound was asked to play to its end, so only the rest of the delay is waited: a delay of
    // 3000 and a sound of 1200 leave 1800, and a sound as long as the delay leaves no wait.
    if (wait > 0) WaitMilliseconds(wait);
    SetUnitPanelText("");
}

void GameUi::ShowPanelMessage(const std::string& text, int32_t sound, bool noWait) {
    SetUnitPanelText(text);
    ShowScore();
    // Unlike a status message, this one waits the full delay when sound is off. The sound's length
    // is subtracted only if it is really played.
    if (sound != 0 && SoundOn) {
        const int32_t wait = MessageDelay - SoundLength(sound);
        PlaySoundEffect(sound, kSoundModeToEnd);
        if (wait > 0 && !noWait) WaitMilliseconds(wait);
    } else if (!noWait) {
        WaitMilliseconds(MessageDelay);
    }
    // Reached with noWait too, so the text is then cleared right after any sound.
    SetUnitPanelText("");
}

void GameUi::SetUnitPanelText(const std::string&) {}

// Answers at once with the default button. The sound argument is ignored, so nothing is played and
// nothing is drawn from the generator.
int32_t GameUi::ShowMsgBox(const std::string&, int32_t, int32_t, int32_t, int32_t) { return 1; }

void GameUi::ShowSystemMessage(const std::string&, MessageTitle) {}

void GameUi::PlaySoundEffect(int32_t id, int32_t mode) {
    if (!SoundOn) return;
    // The draw comes after the SoundOn test, so with sound off a close-combat sound takes no
    // number from the generator. Other sounds use variant 0 and never draw.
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

// Nothing is drawn without windows, so the metrics are taken afresh at each use: they follow the
// loaded terrain set and the zoom as the windows' view does.
ViewState& GameUi::View() {
    InitZoomMetrics(headlessView);
    RecalcViewMetrics(headlessView);
    return headlessView;
}

void GameUi::ScrollToUnit(int32_t unit, bool) {
    // A number that is not a unit's leaves the view alone and skips the redraw as well.
    if (!IsUnitNumber(unit)) return;
    if (!IsUnitOnScreen(unit)) {
        // The scroll bar and redraw calls receive no position, so the new corner has to be stored
        // before they run.
        ViewTopLeftHex = CenterViewOnHex(Units[unit].hex);
        UpdateScrollBars();
    }
    RefreshMap();
}
// The leading :: selects the free function; without it the name would resolve to this one-argument
// member and not compile.
bool GameUi::IsUnitOnScreen(int32_t unit) { return ::IsUnitOnScreen(View(), unit); }
int32_t GameUi::CenterViewOnHex(int32_t hex) { return ::CenterViewOnHex(View(), hex); }
void GameUi::UpdateScrollBars() {}
void GameUi::SetZoomLevel(int32_t level) {
    PlaySoundEffect(kSoundClick, kSoundModeAsync);
    ZoomViewTo(View(), level);
    RefreshMap();
    UpdateScrollBars();
}
void GameUi::RefreshMap() {}
void GameUi::RedrawHex(int32_t) {}
void GameUi::BlitMapView() {}
void GameUi::DrawStyledLine(int32_t, int32_t, int32_t, int32_t, int32_t) {}

void GameUi::AnimateFire(int32_t firer, int32_t result, int32_t targetHex) {
    // Asynchronous, so the text and the view changes below go on while the shot is heard.
    PlaySoundEffect(FireSoundOf(firer, result), kSoundModeAsync);
    SetUnitPanelText(FireAnimationText(firer));
    const int32_t firerHex = IsUnitNumber(firer) ? Units[firer].hex : NoHex;
    bool targetInView = ::IsHexOnScreen(View(), targetHex);
    if (!targetInView) {
        ViewTopLeftHex = CenterViewOnHex(firerHex);
        UpdateScrollBars();
        // Tested again because centring on the firer may have brought a near target into view. In
        // that case there is no pause here and the shot continues with the flashes.
        targetInView = ::IsHexOnScreen(View(), targetHex);
        RefreshMap();
        if (!targetInView) WaitMilliseconds(kFireViewPauseMs);
    }
    // A misfire ends before any flash and so takes no pause from the generator. If the target is
    // still off screen, this wait follows the one above: 500 + 500 ms.
    if (result == 1) {
        WaitMilliseconds(kFireViewPauseMs);
        return;
    }
    // A target too far away to share a view with the firer is shown by itself, with a fixed pause
    // and no random draw.
    if (!targetInView) {
        ViewTopLeftHex = CenterViewOnHex(targetHex);
        UpdateScrollBars();
        RefreshMap();
        WaitMilliseconds(kFireViewPauseMs);
        return;
    }
    // A line from a firer off screen would start outside the view and point at a unit the player
    // may not see; the flashes and their pauses stay.
    const bool firerInView = ::IsHexOnScreen(View(), firerHex);
    for (int32_t flash = 0; flash < kFireLineFlashes; ++flash) {
        if (firerInView) {
            const PixelPoint from = FireLineEnd(View(), firerHex);
            const PixelPoint to = FireLineEnd(View(), targetHex);
            DrawStyledLine(from.x, from.y, to.x, to.y, FireLineStyleOf(firer));
        }
        BlitMapView();
        RefreshMap();
        // The argument is evaluated even where waiting does nothing, so each flash takes one
        // number from the generator with or without windows. Whether the target is in view
        // therefore decides if a shot draws twice or not at all, and with it the later course of
        // the battle.
        WaitMilliseconds(DrawFireFlashPause());
    }
}
void GameUi::SetCursor(CursorKind) {}
void GameUi::RepaintMainWindow() {}

void GameUi::AnnounceLeaderFallen(int32_t unit, int32_t portrait) {
    // The box has only the Ok button, so its answer is ignored.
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
void GameUi::ShowBattleDisplay(bool active) {
    // Hiding the map needs no geometry, so false changes nothing here.
    if (active) RecalcViewGeometry(View());
}

int32_t GameUi::ShowTurnReport() { return 1; }
int32_t GameUi::ShowVictoryScreen(const std::string&, const std::string&, int32_t sound) {
    PlaySoundEffect(sound, kSoundModeAsync);
    return 1;
}
// The empty path is the answer of a cancelled dialog, so without windows no file is ever chosen.
std::string GameUi::ChooseFileToOpen(FileDialogKind, const std::string&) { return {}; }
std::string GameUi::ChooseFileToSave(FileDialogKind, const std::string&) { return {}; }
