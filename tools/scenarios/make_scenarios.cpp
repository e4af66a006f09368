// Builds the battle's three scenario files into the program folder from the readable sources:
//   make_scenarios <data folder> <scenarios folder>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "files/safe_write.h"
#include "tools/scenarios/scenario_builder.h"
#include "tools/scenarios/source_tables.h"

// Returns 2 for a wrong argument count, 1 when reading, building or writing fails, and 0 once the
// loop has written its files.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_scenarios <data folder> <scenarios folder>\n");
        return 2;
    }
    const std::filesystem::path dataDir = argv[1];
    const std::filesystem::path outDir = argv[2];
    try {
        // The sources are read before the output folder is made, so an exception from a bad source
        // leaves the output untouched.
        const BattleSources sources = ReadBattleSources(dataDir);
        std::filesystem::create_directories(outDir);
        for (const DispositionSource& d : sources.dispositions) {
            const std::unique_ptr<ScenarioContents> scenario = BuildScenario(sources, d.number);
            const std::vector<uint8_t> bytes = WriteScenario(*scenario);
            // The first failed write ends the run. Files written earlier in the loop stay, so the
            // folder can then hold new scenarios beside old ones.
            if (!WriteFileSafely(outDir / d.fileName, bytes)) {
                std::fprintf(stderr, "make_scenarios: cannot write %s\n",
                             (outDir / d.fileName).string().c_str());
                return 1;
            }
            std::printf("%s: %s, %d units, %d camps and herds, stamp %d\n", d.fileName.c_str(),
                        d.choiceName.c_str(), scenario->unitCount, scenario->featureCount, scenario->stamp);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_scenarios: %s\n", e.what());
        return 1;
    }
    return 0;
}
