#pragma once
// The battle's state besides the unit, feature and hex tables, as one row of numbers in named
// blocks: whose segment, the turn and the clock, the selection, the view, the options, the standing
// orders, the statistics, the computer's modes, the replay log and its snapshot. (The groups' flags
// that a new battle sets are left out: saved games do not carry them and no rule reads them.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct StateNumbers {
    std::vector<int32_t> values;
    struct Block {
        size_t first;  // the index of its first number
        const char* name;
        size_t stride;              // numbers per entry
        const char* const* fields;  // their names, or nullptr
    };
    std::vector<Block> blocks;

    // "Turn", or a block's name and the number's place in it: "SetupOptions[14]", "ReplayLog[3].p1",
    // "TurnStatistics[10][2]".
    std::string NameOf(size_t index) const;
};

StateNumbers CaptureStateNumbers();
