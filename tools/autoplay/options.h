#pragma once
// The command line of the headless battle runner.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct AutoplayOptions {
    std::filesystem::path folder;  // the program folder the battles are read from
    std::string scenario;          // a file of its scenarios folder
    uint64_t seed = 1;             // battle k (from 0) plays seed + k
    int32_t battles = 1;
    int32_t style = 1;        // AIStyle: 1 Balanced, 2 Aggressive, 3 Cautious
    int32_t warriors = 2000;  // WarriorsInVillage
    int32_t disposition = 1;  // CavalryDisposition
    int32_t fog = 1;          // FogOfWar
    bool check = false;       // the checks after every segment
};

// The most battles one run plays.
inline constexpr int32_t kMostBattles = 1'000'000;

// Parses the arguments after the program's name; `defaultFolder` is the folder when none is given.
// A scenario without a disposition takes the one its name stands for ("ZAR001.k7s" 2) and a
// disposition without a scenario the file it picks, as the set-up window does. False with the reason
// in `error` for an unknown option, a missing or bad value, or one given twice.
bool ParseAutoplayOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultFolder,
                          AutoplayOptions& out, std::string& error);

// The usage text, ending with a newline.
std::string AutoplayUsage();

// The scenario file a disposition picks: 1 "ZAR000.k7s", 2 "ZAR001.k7s", 3 "ZAR002.k7s".
std::string ScenarioOfDisposition(int32_t disposition);
