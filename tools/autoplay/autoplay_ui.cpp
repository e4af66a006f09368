#include "tools/autoplay/autoplay_ui.h"

#include "model/battle_state.h"
#include "model/combat_display.h"
#include "model/sounds.h"
#include "model/units.h"

namespace {

// The turn report closes by itself after this long while the computer plays both sides.
constexpr int32_t kTurnReportTimeoutMs = 8000;

}  // namespace

AutoplayUi::AutoplayUi() {
    InstallGameUi(this);
}

AutoplayUi::~AutoplayUi() {
    InstallGameUi(nullptr);
}

void AutoplayUi::PlaySoundEffect(int32_t id, int32_t mode) {
    // The base keeps the draw of the close-combat sound.
    GameUi::PlaySoundEffect(id, mode);
    if (SoundOn && mode == kSoundModeToEnd) virtualMs += SoundLength(id);
}

void AutoplayUi::WaitMilliseconds(int32_t ms) {
    if (ms > 0) virtualMs += ms;
}

int32_t AutoplayUi::ShowMsgBox(const std::string&, int32_t, int32_t sound, int32_t timeoutMs, int32_t) {
    if (sound != 0) PlaySoundEffect(sound, kSoundModeAsync);
    if (timeoutMs > 0) virtualMs += timeoutMs;
    return 1;
}

int32_t AutoplayUi::ShowTurnReport() {
    PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
    virtualMs += kTurnReportTimeoutMs;
    PlaySoundEffect(kSoundClick, kSoundModeAsync);
    return 1;
}

void AutoplayUi::ScrollToUnit(int32_t unit, bool) {
    if (!IsUnitOnScreen(unit)) ViewTopLeftHex = CenterViewOnHex(Units[unit].hex);
}

bool AutoplayUi::IsUnitOnScreen(int32_t unit) {
    return IsUnitNumber(unit) && IsHexOnScreen(view_, Units[unit].hex);
}

int32_t AutoplayUi::CenterViewOnHex(int32_t hex) {
    return CenteredTopLeft(view_, hex);
}

void AutoplayUi::SetZoomLevel(int32_t level) {
    PlaySoundEffect(kSoundClick, kSoundModeAsync);
    ZoomView(view_, level);
}

void AutoplayUi::AnimateFire(int32_t firer, int32_t result, int32_t targetHex) {
    PlaySoundEffect(FireSoundOf(firer, result), kSoundModeAsync);
    SetUnitPanelText(FireAnimationText(firer));
    bool inSight = IsHexOnScreen(view_, targetHex);
    if (!inSight) {
        if (IsUnitNumber(firer)) ViewTopLeftHex = CenterViewOnHex(Units[firer].hex);
        inSight = IsHexOnScreen(view_, targetHex);
        if (!inSight) WaitMilliseconds(kFireViewPauseMs);
    }
    if (result == 1) {
        WaitMilliseconds(kFireViewPauseMs);
        return;
    }
    if (!inSight) {
        ViewTopLeftHex = CenterViewOnHex(targetHex);
        WaitMilliseconds(kFireViewPauseMs);
        return;
    }
    for (int32_t flash = 0; flash < kFireLineFlashes; ++flash) WaitMilliseconds(DrawFireFlashPause());
}

void AutoplayUi::ShowBattleDisplay(bool active) {
    if (!active) return;
    view_ = ViewOfLoadedSymbols();
    if (fitOnActivation) FitView(view_);
}
