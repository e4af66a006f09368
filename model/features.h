#pragma once
// Camps and horse herds of the village: one table numbered from 1, record 0 unused.

#include <array>
#include <cstdint>

inline constexpr int32_t kFeatureCapacity = 500;
inline constexpr int32_t kFeatureNameRoom = 28;

inline constexpr int32_t kFeatureCamp = 1;
inline constexpr int32_t kFeatureHerd = 2;

inline constexpr int32_t kFeatureOnMap = 0;
inline constexpr int32_t kFeatureEmptied = 1;  // a camp whose band has taken the field
inline constexpr int32_t kFeatureDestroyed = 2;

struct FeatureRecord {
    char name[kFeatureNameRoom];
    int32_t symbol;   // terrain symbol; a camp's follows the readiness of its band
    int32_t side;
    int32_t kind;     // kFeatureCamp, kFeatureHerd
    int32_t state;    // kFeatureOnMap, kFeatureEmptied, kFeatureDestroyed
    int32_t points;   // victory points side 2 scores once it is destroyed
    int32_t hex;      // 63000 once destroyed or removed
    int32_t spareA;
    int32_t defense;
    int32_t spareB;
    int32_t fireMark;
    int32_t detected;
    int32_t shown;
    int32_t attackMark;
};

inline std::array<FeatureRecord, kFeatureCapacity + 1> Features{};
inline int32_t FeatureCount = 0;

inline bool IsFeatureNumber(int32_t feature) { return feature >= 1 && feature <= FeatureCount; }
