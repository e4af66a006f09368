#pragma once
// Records every draw of the game's generator while it lives, so that a test can compare a rule's draws
// (what each was drawn below, and in which order) with the sequence the rules give.

#include <cstdint>
#include <ostream>
#include <vector>

struct RecordedDraw {
    int32_t below;
    int32_t value;
    bool operator==(const RecordedDraw&) const = default;
};

void PrintTo(const RecordedDraw& draw, std::ostream* os);

class DrawRecorder {
  public:
    DrawRecorder();   // starts recording
    ~DrawRecorder();  // stops
    DrawRecorder(const DrawRecorder&) = delete;
    DrawRecorder& operator=(const DrawRecorder&) = delete;

    // What each draw was taken below, in order.
    std::vector<int32_t> Belows() const;

    std::vector<RecordedDraw> draws;
};
