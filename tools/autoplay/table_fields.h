#pragma once
// Every number of the unit, feature and hex records by name, for the runner's hash and its save and
// load check; `carried` is false for what a load works out anew (detection, the movement range, the
// battalion marks), which a saved game leaves out by design.

#include <cstdint>
#include <span>

#include "model/features.h"
#include "model/hexes.h"
#include "model/units.h"

template <typename Record>
struct NamedField {
    const char* name;
    int32_t (*get)(const Record&);
    bool carried;
};

std::span<const NamedField<UnitRecord>> UnitFields();
std::span<const NamedField<FeatureRecord>> FeatureFields();
std::span<const NamedField<HexRecord>> HexFields();
