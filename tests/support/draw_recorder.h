#pragma once
// Records every draw of the game's generator (below n, the value given) while it lives, so a test
// can pin the order and number of a rule's draws.

#include <cstdint>
#include <vector>

#include "model/random.h"

struct RecordedDraw {
    int32_t below;
    int32_t value;
    bool operator==(const RecordedDraw&) const = default;
};

class DrawRecorder {
public:
    DrawRecorder() {
        SetDrawObserver([this](int32_t below, int32_t value) { draws.push_back({below, value}); });
    }
    ~DrawRecorder() { SetDrawObserver({}); }
    DrawRecorder(const DrawRecorder&) = delete;
    DrawRecorder& operator=(const DrawRecorder&) = delete;

    // The `below` of every draw, in order.
    std::vector<int32_t> Limits() const {
        std::vector<int32_t> limits;
        for (const RecordedDraw& d : draws) limits.push_back(d.below);
        return limits;
    }

    std::vector<RecordedDraw> draws;
};
