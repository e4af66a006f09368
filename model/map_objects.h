#pragma once
// Objectives and the texts written on the map, both numbered from 1.

#include <array>
#include <cstdint>

inline constexpr int32_t kObjectiveCapacity = 5;
inline constexpr int32_t kMapLabelCapacity = 50;
inline constexpr int32_t kObjectiveNameRoom = 28;
// A label text or font name holds up to 25 characters; one more byte keeps it terminated.
inline constexpr int32_t kLabelTextRoom = 26;

struct ObjectiveRecord {
    int32_t hex;
    char name[kObjectiveNameRoom];
    int32_t spare;
    int32_t value;
};

// Label style bits.
inline constexpr uint8_t kLabelBold = 16;
inline constexpr uint8_t kLabelItalic = 32;
inline constexpr uint8_t kLabelUnderline = 64;

struct MapLabelRecord {
    int32_t hex;
    char text[kLabelTextRoom];
    char fontName[kLabelTextRoom];
    uint32_t color;        // red in the low byte
    uint8_t size[3];       // per zoom level; below 6 not drawn at that level
    uint8_t placement[3];  // per zoom level: 1 below .. 8 right, other values not drawn
    uint8_t style;
};

inline std::array<ObjectiveRecord, kObjectiveCapacity + 1> Objectives{};
inline int32_t ObjectiveCount = 0;

inline std::array<MapLabelRecord, kMapLabelCapacity + 1> MapLabels{};
inline int32_t MapLabelCount = 0;
