#pragma once
// The windows of a battle played without them: nothing is shown, every question gets the default
// answer (Ok, the turn report's Ok), and time is virtual: waits, sounds played to their end and boxes
// that close by themselves move a clock of milliseconds instead of the program sleeping. The map
// view is the headless interface's own: the game's view geometry at a fixed size, so that the
// centring and the fire animation act and draw alike on every machine and as in the windows.

#include <cstdint>

#include "model/game_ui.h"

class AutoplayUi : public GameUi {
  public:
    AutoplayUi();  // installs itself
    ~AutoplayUi() override;

    // The battle time the waits and sounds have taken, in milliseconds.
    int64_t virtualMs = 0;

    void PlaySoundEffect(int32_t id, int32_t mode) override;
    void WaitMilliseconds(int32_t ms) override;
    int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                       int32_t picture) override;
    int32_t ShowTurnReport() override;
};
