#pragma once
// The windows of a battle played without them: nothing is shown, every question gets the default
// answer (Ok, the turn report's Ok), and time is virtual: waits, sounds played to their end and boxes
// that close by themselves move a clock of milliseconds instead of the program sleeping. The map
// view is one of fixed size (view_geometry.h), so that the centring and the fire animation act and
// draw alike on every machine.

#include <cstdint>

#include "model/game_ui.h"
#include "tools/autoplay/view_geometry.h"

class AutoplayUi : public GameUi {
  public:
    AutoplayUi();  // installs itself
    ~AutoplayUi() override;

    // The battle time the waits and sounds have taken, in milliseconds.
    int64_t virtualMs = 0;
    // Fits the view when the battle display comes on; a battle resumed from the runner's own
    // checkpoint keeps the view the original had.
    bool fitOnActivation = true;

    void PlaySoundEffect(int32_t id, int32_t mode) override;
    void WaitMilliseconds(int32_t ms) override;
    int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                       int32_t picture) override;
    int32_t ShowTurnReport() override;

    void ScrollToUnit(int32_t unit, bool select) override;
    bool IsUnitOnScreen(int32_t unit) override;
    int32_t CenterViewOnHex(int32_t hex) override;
    void SetZoomLevel(int32_t level) override;
    void AnimateFire(int32_t firer, int32_t result, int32_t targetHex) override;
    void ShowBattleDisplay(bool active) override;

  private:
    ViewGeometry view_;
};
