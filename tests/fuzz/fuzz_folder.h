#pragma once
// A program folder of its own for a fuzz target, so that inputs go through the game's own loaders as
// files: "scenarios" with the two fuzz battles and the test symbol sets (sets and sheets), "sysdefs"
// with weapon files, and "saved games". Made once per run in the temporary folder and removed at exit.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "files/paths.h"
#include "files/scenario_file.h"
#include "fuzz_battle.h"
#include "support/test_symbol_sets.h"

class FuzzFolder {
public:
    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varrowmark-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        std::filesystem::create_directories(Scenarios());
        std::filesystem::create_directories(root_ / "sysdefs");
        std::filesystem::create_directories(root_ / "saved games");
        WriteTestSymbolSets(Scenarios(), kFuzzUnitSetName);
        Write(Scenarios() / kFuzzScenarioName, WriteScenario(*MakeFuzzScenario()));
        Write(Scenarios() / kFullFuzzScenarioName, WriteScenario(*MakeFullFuzzScenario()));
        ProgramDir = root_;
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Scenarios() const { return root_ / "scenarios"; }
    std::filesystem::path SavedGames() const { return root_ / "saved games"; }

    // A new file each time: writing over one in place makes some file systems flush it at once.
    static void Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) std::abort();
    }

private:
    std::filesystem::path root_;
};
