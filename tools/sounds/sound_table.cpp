/*
 * Walks every sound number and variant, gathers the file codes in a sorted map so that a shared
 * code appears once, and builds file names from a code.
 */
#include "tools/sounds/sound_table.h"

#include <algorithm>
#include <map>

#include "model/sounds.h"

std::vector<SoundFileEntry> GameSoundFiles() {
    std::map<std::string, int32_t> lengths;
    for (int32_t id = 0; id < kSoundCount; ++id) {
        const int32_t variants = id == kSoundCloseCombat ? 4 : 1;
        for (int32_t variant = 0; variant < variants; ++variant) {
            const char* code = SoundFileCode(id, variant);
            if (code == nullptr) continue;
            // A code met for the first time starts at 0, so the maximum comes out the same in
            // whatever order the sounds name it.
            int32_t& length = lengths[code];
            length = std::max(length, SoundLength(id));
        }
    }
    std::vector<SoundFileEntry> files;
    for (const auto& [code, length] : lengths) files.push_back({code, length});
    return files;
}

std::string SoundWaveName(const std::string& code) {
    return "v2" + code + ".wav";
}

std::string SoundRecipeName(const std::string& code) {
    return "v2" + code + ".snd";
}
