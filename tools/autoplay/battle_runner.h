#pragma once
// One battle with the computer on both sides, from the set-up window's choices to its end, through
// the commands the windows call, with the seed clock answering from the battle's seed and the segment
// so that the battle replays from its seed and a battle loaded from one of its segment ends plays on
// as the original did.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/autoplay/battle_checks.h"

struct BattleSetup {
    std::string scenario;  // a file of the scenarios folder
    uint64_t seed = 1;
    int32_t style = 1;
    int32_t warriors = 2000;
    int32_t disposition = 1;
    int32_t fog = 1;
    bool check = false;
    std::filesystem::path scratchFile;  // the saved game of the checks
};

struct BattleFailure {
    int32_t segment;  // segments ended before the check, 0 before the first ended
    std::string check;
    std::string detail;
};

struct BattleOutcome {
    bool loaded = false;
    int32_t result = 0;  // BattleResult: 1 side 1, 2 side 2, 3 draw, 0 none
    int32_t vp1 = 0;
    int32_t vp2 = 0;
    int32_t turns = 0;
    int32_t segments = 0;
    uint64_t hash = 0;
    int64_t virtualMs = 0;
    std::vector<BattleFailure> failures;  // empty when every check passed
};

// The program folder and its weapon tables, once per run. False with the reason in `error`.
bool PrepareAutoplay(const std::filesystem::path& folder, std::string& error);

BattleOutcome PlayBattle(const BattleSetup& setup);

// What the seed clock answers in `turn` while `side` moves (side 0 before the first segment).
int64_t SeedClockOf(uint64_t seed, int32_t turn, int32_t side);

// The checks a segment's end passes: the tables, the run flags and, with `saveFile`, the save and
// load. The file's bytes go to `keep` when it is given.
CheckFailures CheckSegmentEnd(const std::filesystem::path* saveFile, std::vector<uint8_t>* keep);
