#pragma once
// A GameUi for tests: logs every call in order as one line of text and answers from scripts.
// It keeps the headless rules of the base (message pacing, the random sound file) so that what the
// core draws from the generator is the same as with windows.

#include <deque>
#include <string>
#include <vector>

#include "model/game_ui.h"

class RecordingUi : public GameUi {
public:
    RecordingUi();   // installs itself
    ~RecordingUi() override;  // brings back the headless interface

    // Answers, taken from the front; when a script is empty the default answer is given
    // (message box 1, turn report 1, no file chosen).
    std::deque<int32_t> msgBoxAnswers;
    std::deque<int32_t> turnReportAnswers;
    std::deque<std::string> filesToOpen;
    std::deque<std::string> filesToSave;

    std::vector<std::string> calls;

    // The calls whose line starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    bool Called(const std::string& line) const;
    void Clear() { calls.clear(); }

    void ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) override;
    void ShowPanelMessage(const std::string& text, int32_t sound, bool noWait) override;
    void SetUnitPanelText(const std::string& text) override;
    int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                       int32_t picture) override;
    void ShowSystemMessage(const std::string& text, MessageTitle title) override;
    void PlaySoundEffect(int32_t id, int32_t mode) override;
    void PlaySoundFile(const std::string& fileName, int32_t mode) override;
    void WaitMilliseconds(int32_t ms) override;
    void ShowSelection(int32_t unit, int32_t mode) override;
    void DisableUnitCommands() override;
    void EnterFireMode() override;
    void EnableTurnControls(bool enable) override;
    void DisableBattalionControls(bool all) override;
    void DisableBattleControls(bool keepGame) override;
    void SetControlEnabled(const std::string& name, bool enabled) override;
    void ShowRecentGames(const std::vector<std::string>& paths) override;
    void ScrollToUnit(int32_t unit, bool select) override;
    void UpdateScrollBars() override;
    void SetZoomLevel(int32_t level) override;
    void RefreshMap() override;
    void RedrawHex(int32_t hex) override;
    void BlitMapView() override;
    void AnimateFire(int32_t firer, int32_t result, int32_t targetHex) override;
    void SetCursor(CursorKind cursor) override;
    void RepaintMainWindow() override;
    void AnnounceLeaderFallen(int32_t unit, int32_t portrait) override;
    void ShowScore() override;
    void ShowTurnClock() override;
    void SetTurnPanelText(const std::string& text) override;
    void ShowSideTurnPanel() override;
    void SetSidePanelLabels() override;
    void SetCaption(const std::string& text) override;
    void SetTerrainPanelText(const std::string& text) override;
    void SetLoadProgress(int32_t percent, bool visible) override;
    void ShowBattleDisplay(bool active) override;
    int32_t ShowTurnReport() override;
    int32_t ShowVictoryScreen(const std::string& headline, const std::string& text, int32_t sound) override;
    std::string ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder) override;
    std::string ChooseFileToSave(FileDialogKind kind, const std::string& startFolder) override;

private:
    void Log(std::string line) { calls.push_back(std::move(line)); }
};
