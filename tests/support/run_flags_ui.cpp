/*
 * Logs three global run flags whenever a selection or status message is shown, then hands the call
 * on to RecordingUi; an action set beforehand runs ahead of the log entry, so what it does to the
 * flags shows there.
 */
#include "support/run_flags_ui.h"

#include <ostream>
#include <utility>

#include "model/battle_state.h"

void PrintTo(const RunFlags& flags, std::ostream* os) {
    *os << "{order " << flags.battalionOrder << ", steps " << flags.segmentSteps << ", marks "
        << flags.moveMarks << "}";
}

RunFlags CurrentRunFlags() {
    return {BattalionOrderRunning, SegmentStepsRunning, MoveMarksOn};
}

void RunFlagsUi::AtFirstSelectionOf(int32_t unit, std::function<void()> action) {
    actionUnit_ = unit;
    action_ = std::move(action);
}

void RunFlagsUi::ShowSelection(int32_t unit, int32_t mode) {
    if (action_ && unit == actionUnit_) {
        // Taken out and cleared before the call, so an action that shows this unit again does not
        // run twice, and a new one it sets is kept.
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        action();
    }
    seen.push_back({unit, CurrentRunFlags()});
    RecordingUi::ShowSelection(unit, mode);
}

void RunFlagsUi::ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) {
    seen.push_back({-1, CurrentRunFlags()});
    RecordingUi::ShowStatusMessage(id, number, noWait, sound);
}
