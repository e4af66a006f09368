// Feeds arbitrary bytes to the "game.lst" reader, alone and as the program folder's list
// (LoadRecentGamesList, then AddRecentGame, through the headless interface). What the reader accepts is
// at most five paths within their room, which the writer writes back to the same list; the loaded list
// keeps, in order, those of them whose games can be opened, and a game added after it heads the list
// that the file then holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/file_bytes.h"
#include "files/paths.h"
#include "files/recent_games.h"
#include "fuzz_folder.h"

namespace {

std::vector<std::string> Slots() {
    return std::vector<std::string>(RecentGames.begin() + 1, RecentGames.begin() + 1 + RecentGameCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    static const std::string added = [] {
        const std::string path = (folder.SavedGames() / "added.gme").string();
        FuzzFolder::Write(path, std::vector<uint8_t>{1});
        return path;
    }();

    std::vector<std::string> paths;
    const bool parsed = ParseRecentGames(std::span<const uint8_t>(data, size), paths);
    if (parsed) {
        if (paths.size() > static_cast<size_t>(kRecentGameSlots)) __builtin_trap();
        for (const std::string& path : paths) {
            if (path.size() >= kRecentGamePathRoom) __builtin_trap();
        }
        std::vector<std::string> again;
        if (!ParseRecentGames(EncodeRecentGames(paths), again) || again != paths) __builtin_trap();
    }

    FuzzFolder::Write(RecentGamesFilePath(), {data, size});
    LoadRecentGamesList();
    if (RecentGameCount < 0 || RecentGameCount > kRecentGameSlots) __builtin_trap();
    if (!parsed && RecentGameCount != 0) __builtin_trap();
    size_t next = 0;  // the kept paths are some of the parsed ones, in their order
    for (const std::string& kept : Slots()) {
        while (next < paths.size() && paths[next] != kept) ++next;
        if (next == paths.size() || !FileExists(kept)) __builtin_trap();
        ++next;
    }

    const std::vector<std::string> listed = Slots();
    const bool wasListed = std::find(listed.begin(), listed.end(), added) != listed.end();
    AddRecentGame(added);
    // A game already listed keeps its place; any other heads the list.
    if (RecentGameCount < 1 || (!wasListed && RecentGames[1] != added) || (wasListed && Slots() != listed))
        __builtin_trap();
    std::vector<uint8_t> bytes;
    std::vector<std::string> inFile;
    if (!ReadFileBytes(RecentGamesFilePath(), bytes) || !ParseRecentGames(bytes, inFile) || inFile != Slots())
        __builtin_trap();
    return 0;
}
