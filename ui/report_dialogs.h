#pragma once
// The two windows the battle opens by itself: the turn report and the victory screen. The game
// shows its windows over the main window; tests answer from a script.

#include <cstdint>
#include <string>

class ReportDialogs {
  public:
    virtual ~ReportDialogs() = default;
    // The turn report of DialogParam: 1 Ok or closed by itself, 2 Cancel Game.
    virtual int32_t ShowTurnReport() = 0;
    // The victory screen; its sound plays as it opens. Returns 1 (Ok).
    virtual int32_t ShowVictoryScreen(const std::string& headline, const std::string& text, int32_t sound) = 0;
};
