#pragma once
// A recording interface that notes the run flags at every selection shown and every status message,
// and may act at a chosen selection, so that a test can see what an order had raised while it ran and
// make something happen to the battle in the middle of an order (as reaction fire or a retreat would).

#include <cstdint>
#include <functional>
#include <vector>

#include "support/recording_ui.h"

struct RunFlags {
    bool battalionOrder;
    bool segmentSteps;
    bool moveMarks;
    bool operator==(const RunFlags&) const = default;
};

void PrintTo(const RunFlags& flags, std::ostream* os);

RunFlags CurrentRunFlags();

class RunFlagsUi : public RecordingUi {
  public:
    struct Seen {
        int32_t unit;  // the unit shown selected; -1 for a status message
        RunFlags flags;
    };
    std::vector<Seen> seen;

    // Called once, at the first selection of `unit` shown, before it is logged.
    void AtFirstSelectionOf(int32_t unit, std::function<void()> action);

    void ShowSelection(int32_t unit, int32_t mode) override;
    void ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound) override;

  private:
    int32_t actionUnit_ = 0;
    std::function<void()> action_;
};
