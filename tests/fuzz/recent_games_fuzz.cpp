// Feeds arbitrary bytes to the "game.lst" reader. What it accepts is at most five paths within their
// room, which the writer writes back to the same list.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/recent_games.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> paths;
    if (!ParseRecentGames(std::span<const uint8_t>(data, size), paths)) return 0;
    if (paths.size() > static_cast<size_t>(kRecentGameSlots)) __builtin_trap();
    for (const std::string& path : paths) {
        if (path.size() >= kRecentGamePathRoom) __builtin_trap();
    }
    std::vector<std::string> again;
    if (!ParseRecentGames(EncodeRecentGames(paths), again) || again != paths) __builtin_trap();
    return 0;
}
