/*
 * Collects draws through an observer that points back at the recorder, so the observer must be
 * removed before the recorder is gone.
 */
#include "support/draw_recorder.h"

#include "model/random.h"

void PrintTo(const RecordedDraw& draw, std::ostream* os) { *os << draw.value << "/" << draw.below; }

DrawRecorder::DrawRecorder() {
    SetDrawObserver([this](int32_t below, int32_t value) { draws.push_back({below, value}); });
}

DrawRecorder::~DrawRecorder() { SetDrawObserver({}); }

std::vector<int32_t> DrawRecorder::Belows() const {
    std::vector<int32_t> belows;
    for (const RecordedDraw& d : draws) belows.push_back(d.below);
    return belows;
}
