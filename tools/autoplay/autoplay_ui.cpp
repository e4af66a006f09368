#include "tools/autoplay/autoplay_ui.h"

#include "model/battle_state.h"
#include "model/sounds.h"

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
