/*
 * Replaces the game's user interface during a test: calls from the core become text lines in
 * `calls`, and questions are answered from queues that the test fills beforehand. Creating the
 * object makes it the current interface, and destroying it removes it. Most methods just log, but
 * a few also run the GameUi version so that its side effects still happen. The log line comes
 * first, so whatever the base version calls on this object is listed after it.
 */
#include "support/recording_ui.h"

namespace {

std::string Num(int32_t v) { return std::to_string(v); }
std::string Flag(bool v) { return v ? "1" : "0"; }

// Each answer is used once. With msgBoxAnswers holding 2 and 0, three message boxes return 2, 0
// and then the fallback 1. The value is copied before pop_front destroys the element.
template <typename T>
T TakeFront(std::deque<T>& script, T fallback) {
    if (script.empty()) return fallback;
    T value = script.front();
    script.pop_front();
    return value;
}

}  // namespace

RecordingUi::RecordingUi() { InstallGameUi(this); }

// Installs nullptr rather than the interface that was there before, so two of these objects should
// not overlap: the end of one also uninstalls the other.
RecordingUi::~RecordingUi() { InstallGameUi(nullptr); }

std::vector<std::string> RecordingUi::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : calls) {
        // A prefix can match longer numbers too: "RedrawHex 4" also finds "RedrawHex 42". Called()
        // compares the whole line and tells them apart.
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

bool RecordingUi::Called(const std::string& line) const {
    for (const std::string& c : calls) {
        if (c == line) return true;
    }
    return false;
}

void RecordingUi::ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) {
    Log("ShowStatusMessage " + Num(id) + " " + Num(number) + " " + Flag(noWait) + " " + Num(sound));
    // The base version must still run, as its message pacing can draw from the random generator.
    // Without it the later random results would differ from those of a normal game.
    GameUi::ShowStatusMessage(id, number, noWait, sound);
}

void RecordingUi::ShowPanelMessage(const std::string& text, int32_t sound, bool noWait) {
    // The "|" marks where the free text ends and the numbers begin, as the text may itself contain
    // spaces.
    Log("ShowPanelMessage " + text + "|" + Num(sound) + " " + Flag(noWait));
    GameUi::ShowPanelMessage(text, sound, noWait);
}

void RecordingUi::SetUnitPanelText(const std::string& text) { Log("SetUnitPanelText " + text); }

int32_t RecordingUi::ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                                int32_t picture) {
    Log("ShowMsgBox " + text + "|" + Num(buttons) + " " + Num(sound) + " " + Num(timeoutMs) + " " + Num(picture));
    // The answer does not depend on `buttons`, so a test must queue values that fit the box being
    // shown.
    return TakeFront(msgBoxAnswers, 1);
}

void RecordingUi::ShowSystemMessage(const std::string& text, MessageTitle title) {
    // Any title other than Warning is logged as "Error".
    Log(std::string("ShowSystemMessage ") + (title == MessageTitle::Warning ? "Warning" : "Error") + "|" + text);
}

void RecordingUi::PlaySoundEffect(int32_t id, int32_t mode) {
    Log("PlaySoundEffect " + Num(id) + " " + Num(mode));
    // Forwarded for the same reason as the messages: the base may pick a random sound file, and
    // that draw has to happen here too.
    GameUi::PlaySoundEffect(id, mode);
}

void RecordingUi::PlaySoundFile(const std::string& fileName, int32_t mode) {
    Log("PlaySoundFile " + fileName + " " + Num(mode));
}

// Returns at once, so timed sequences take no real time in a test.
void RecordingUi::WaitMilliseconds(int32_t ms) { Log("WaitMilliseconds " + Num(ms)); }

void RecordingUi::ShowSelection(int32_t unit, int32_t mode) { Log("ShowSelection " + Num(unit) + " " + Num(mode)); }
void RecordingUi::DisableUnitCommands() { Log("DisableUnitCommands"); }
void RecordingUi::EnterFireMode() { Log("EnterFireMode"); }
void RecordingUi::EnableTurnControls(bool enable) { Log("EnableTurnControls " + Flag(enable)); }
void RecordingUi::DisableBattalionControls(bool all) { Log("DisableBattalionControls " + Flag(all)); }
void RecordingUi::DisableBattleControls(bool keepGame) { Log("DisableBattleControls " + Flag(keepGame)); }

void RecordingUi::SetControlEnabled(const std::string& name, bool enabled) {
    Log("SetControlEnabled " + name + " " + Flag(enabled));
}

void RecordingUi::ShowRecentGames(const std::vector<std::string>& paths) {
    std::string line = "ShowRecentGames";
    // Paths are joined with single spaces in the order given, and an empty list logs the bare
    // name.
    for (const std::string& p : paths) line += " " + p;
    Log(line);
}

void RecordingUi::ScrollToUnit(int32_t unit, bool select) { Log("ScrollToUnit " + Num(unit) + " " + Flag(select)); }
void RecordingUi::UpdateScrollBars() { Log("UpdateScrollBars"); }
void RecordingUi::SetZoomLevel(int32_t level) { Log("SetZoomLevel " + Num(level)); }
void RecordingUi::RefreshMap() { Log("RefreshMap"); }
void RecordingUi::RedrawHex(int32_t hex) { Log("RedrawHex " + Num(hex)); }
void RecordingUi::BlitMapView() { Log("BlitMapView"); }

void RecordingUi::AnimateFire(int32_t firer, int32_t result, int32_t targetHex) {
    Log("AnimateFire " + Num(firer) + " " + Num(result) + " " + Num(targetHex));
    // Passed on to the base after logging, unlike the map drawing calls above, which end with
    // their log line.
    GameUi::AnimateFire(firer, result, targetHex);
}

// Logged as the enumerator's number, so reordering CursorKind changes the expected lines.
void RecordingUi::SetCursor(CursorKind cursor) { Log("SetCursor " + Num(static_cast<int32_t>(cursor))); }
void RecordingUi::RepaintMainWindow() { Log("RepaintMainWindow"); }

void RecordingUi::AnnounceLeaderFallen(int32_t unit, int32_t portrait) {
    Log("AnnounceLeaderFallen " + Num(unit) + " " + Num(portrait));
}

void RecordingUi::ShowScore() { Log("ShowScore"); }
void RecordingUi::ShowTurnClock() { Log("ShowTurnClock"); }
void RecordingUi::SetTurnPanelText(const std::string& text) { Log("SetTurnPanelText " + text); }
void RecordingUi::ShowSideTurnPanel() { Log("ShowSideTurnPanel"); }
void RecordingUi::SetSidePanelLabels() { Log("SetSidePanelLabels"); }
void RecordingUi::SetCaption(const std::string& text) { Log("SetCaption " + text); }
void RecordingUi::SetTerrainPanelText(const std::string& text) { Log("SetTerrainPanelText " + text); }

void RecordingUi::SetLoadProgress(int32_t percent, bool visible) {
    Log("SetLoadProgress " + Num(percent) + " " + Flag(visible));
}

void RecordingUi::ShowBattleDisplay(bool active) { Log("ShowBattleDisplay " + Flag(active)); }

int32_t RecordingUi::ShowTurnReport() {
    Log("ShowTurnReport");
    // Has its own queue, so message box answers and turn report answers cannot use each other up.
    return TakeFront(turnReportAnswers, 1);
}

int32_t RecordingUi::ShowVictoryScreen(const std::string& headline, const std::string& text, int32_t sound) {
    Log("ShowVictoryScreen " + headline + "|" + text + "|" + Num(sound));
    // The result comes from the base version, and no script can change it.
    return GameUi::ShowVictoryScreen(headline, text, sound);
}

std::string RecordingUi::ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder) {
    Log("ChooseFileToOpen " + Num(static_cast<int32_t>(kind)) + " " + startFolder);
    // One queue serves every FileDialogKind, so names must be queued in the order in which the
    // dialogs open. The kind appears in the log as a number.
    return TakeFront(filesToOpen, std::string());
}

std::string RecordingUi::ChooseFileToSave(FileDialogKind kind, const std::string& startFolder) {
    Log("ChooseFileToSave " + Num(static_cast<int32_t>(kind)) + " " + startFolder);
    // Taken from a separate queue, so save dialogs do not disturb the order of the names to open.
    return TakeFront(filesToSave, std::string());
}
