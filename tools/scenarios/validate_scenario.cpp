// Checks the battle's scenario files against what the rules rely on, as CI does after every build:
//   validate_scenario <unit symbols file> <weapon definitions folder> <scenario file>...
// The dispositions are known by their file names (ZAR000, ZAR001, ZAR002); given all three, they are
// also checked against each other. Prints every problem found and fails when there is one.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "files/file_bytes.h"
#include "files/paths.h"
#include "files/weapon_definitions.h"
#include "tools/scenarios/scenario_checks.h"
#include "tools/scenarios/source_tables.h"
#include "tools/scenarios/village_draw.h"

namespace {

namespace fs = std::filesystem;

// 1 .. 3 for the files the set-up window loads, 0 for any other name.
int32_t DispositionOf(const fs::path& file) {
    const std::string stem = file.stem().string();
    for (int32_t d = 1; d <= kDispositionCount; ++d) {
        if (EqualsNoCase(stem, "ZAR00" + std::to_string(d - 1))) return d;
    }
    return 0;
}

bool LoadWeapons(const fs::path& folder) {
    std::ifstream missile(folder / "MWEAP.DEF");
    std::ifstream combat(folder / "CWEAP.DEF");
    if (!missile || !combat) return false;
    ReadMissileWeapons(missile);
    ReadCombatWeapons(combat);
    return true;
}

void Print(const fs::path& file, const Problems& problems) {
    for (const Problem& p : problems) {
        std::printf("%s: %s\n", file.filename().string().c_str(), p.text.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: validate_scenario <unit symbols file> <weapon definitions folder> <scenario>...\n");
        return 2;
    }
    std::vector<UnitSymbolRow> symbols;
    try {
        symbols = ReadUnitSymbols(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "validate_scenario: %s\n", e.what());
        return 2;
    }
    if (!LoadWeapons(argv[2])) {
        std::fprintf(stderr, "validate_scenario: no weapon definitions in %s\n", argv[2]);
        return 2;
    }
    bool sound = true;
    std::map<int32_t, std::unique_ptr<ScenarioContents>> byDisposition;
    for (int i = 3; i < argc; ++i) {
        const fs::path file = argv[i];
        const int32_t disposition = DispositionOf(file);
        std::vector<uint8_t> bytes;
        auto contents = std::make_unique<ScenarioContents>();
        std::string error;
        if (disposition == 0) {
            std::printf("%s: not one of the battle's scenario files\n", file.string().c_str());
            sound = false;
            continue;
        }
        if (!ReadFileBytes(file, bytes) || !ParseScenario(bytes, *contents, error)) {
            std::printf("%s: cannot be read%s%s\n", file.string().c_str(), error.empty() ? "" : ": ",
                        error.c_str());
            sound = false;
            continue;
        }
        const Problems problems = CheckScenario(*contents, disposition, symbols);
        Print(file, problems);
        sound &= problems.empty();
        // The tables now hold this file's village: say how the draw meets each setting.
        for (const int32_t warriors : kWarriorSettings) {
            const SettingReach r = MeasureSetting(warriors, 300, 1);
            std::printf("%s: %4d warriors: %.0f on average, met after %.1f attempts (at worst %d)\n",
                        file.filename().string().c_str(), warriors, r.meanWarriors, r.meanAttempts,
                        r.worstAttempts);
        }
        byDisposition[disposition] = std::move(contents);
    }
    if (byDisposition.size() == kDispositionCount) {
        Problems problems;
        CheckDispositionsAgree({byDisposition[1].get(), byDisposition[2].get(), byDisposition[3].get()},
                               problems);
        Print("the dispositions", problems);
        sound &= problems.empty();
    }
    std::printf(sound ? "every scenario is sound\n" : "problems found\n");
    return sound ? 0 : 1;
}
