// Builds the game's sound folder: every wave file of the sound table, synthesized from its recipe.
//
//   make_sounds <recipe folder> <sound folder>
//   make_sounds --one <recipe v2XX.snd> <wave file>     one sound, to try a recipe out
//
// Every code of the table needs its recipe "v2XX.snd", whose length must be the table's; a recipe
// the table does not name is refused too, so that a misnamed one cannot go unnoticed. All recipes
// are read before any file is written.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "files/file_bytes.h"
#include "files/safe_write.h"
#include "tools/sounds/sound_mix.h"
#include "tools/sounds/sound_recipe.h"
#include "tools/sounds/sound_table.h"
#include "tools/sounds/sound_wave_file.h"

namespace fs = std::filesystem;

namespace {

struct Job {
    std::string code;
    SoundRecipe recipe;
};

bool ReadRecipe(const fs::path& path, SoundRecipe& recipe) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    std::string error;
    if (!ParseSoundRecipe(std::string(bytes.begin(), bytes.end()), recipe, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool WriteSound(const std::string& code, const SoundRecipe& recipe, const fs::path& path) {
    const std::vector<uint8_t> bytes = EncodeWave(RenderSound(recipe, SoundSeedOfCode(code)));
    if (WriteFileSafely(path, bytes)) return true;
    std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    return false;
}

bool ReadRecipes(const fs::path& folder, std::vector<Job>& jobs) {
    bool ok = true;
    std::set<std::string> expected;
    for (const SoundFileEntry& entry : GameSoundFiles()) {
        const fs::path path = folder / SoundRecipeName(entry.code);
        expected.insert(path.filename().string());
        Job job{entry.code, {}};
        if (!ReadRecipe(path, job.recipe)) {
            ok = false;
            continue;
        }
        if (job.recipe.lengthMs != entry.lengthMs) {
            std::fprintf(stderr, "%s: length %d, but the game's sound table says %d\n", path.c_str(),
                         job.recipe.lengthMs, entry.lengthMs);
            ok = false;
            continue;
        }
        jobs.push_back(std::move(job));
    }
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (item.path().extension() == ".snd" && expected.count(name) == 0) {
            std::fprintf(stderr, "%s: the game's sound table has no such file\n", item.path().c_str());
            ok = false;
        }
    }
    if (error) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), error.message().c_str());
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--one") {
        const fs::path recipePath = argv[2];
        SoundRecipe recipe;
        if (!ReadRecipe(recipePath, recipe)) return 1;
        const std::string stem = recipePath.stem().string();
        const std::string code = stem.rfind("v2", 0) == 0 ? stem.substr(2) : stem;
        return WriteSound(code, recipe, argv[3]) ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: make_sounds <recipe folder> <sound folder>\n"
                     "       make_sounds --one <recipe> <wave file>\n");
        return 2;
    }
    const fs::path recipes = argv[1];
    const fs::path output = argv[2];
    std::vector<Job> jobs;
    if (!ReadRecipes(recipes, jobs)) return 1;
    std::error_code error;
    fs::create_directories(output, error);
    for (const Job& job : jobs) {
        if (!WriteSound(job.code, job.recipe, output / SoundWaveName(job.code))) return 1;
    }
    return 0;
}
