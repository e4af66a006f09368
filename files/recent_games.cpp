/*
 * Keeps the recent saved games in step between the file on disk and the slots in memory. Loading
 * parses the file, drops paths that no longer open and hands the rest to the menu. Adding starts
 * from the slots, writes the list out and loads it again, so the slots are filled in one place
 * only. LoadRecentGamesList therefore has to run before the first AddRecentGame, or the file would
 * be rewritten without its earlier entries.
 */
#include "files/recent_games.h"

#include <algorithm>

#include "files/byte_io.h"
#include "files/file_bytes.h"
#include "files/paths.h"
#include "files/safe_write.h"
#include "model/game_ui.h"

namespace {

bool FitsItsRoom(std::string_view path) {
    // The limit is strict because the NUL takes one of the 256 bytes: 255 characters fit, 256 do
    // not.
    return path.size() < kRecentGamePathRoom && path.find('\0') == std::string_view::npos;
}

}  // namespace

std::filesystem::path RecentGamesFilePath() {
    return FindNoCase(ProgramDir, kRecentGamesFileName);
}

bool ParseRecentGames(std::span<const uint8_t> bytes, std::vector<std::string>& out) {
    out.clear();
    ByteReader in(bytes);
    uint8_t count = 0;
    if (!in.ReadByte(count)) return false;
    // Only five can be shown; the paths after them are never read, whatever they hold.
    const int32_t wanted = std::min<int32_t>(count, kRecentGameSlots);
    for (int32_t i = 0; i < wanted; ++i) {
        std::string path;
        if (!in.ReadZString(path, kRecentGamePathRoom)) {
            out.clear();
            return false;
        }
        out.push_back(std::move(path));
    }
    return true;
}

std::vector<uint8_t> EncodeRecentGames(std::span<const std::string> paths) {
    ByteWriter w;
    w.WriteByte(static_cast<uint8_t>(paths.size()));
    for (const std::string& path : paths) w.WriteZString(path);
    return w.Bytes();
}

void LoadRecentGamesList() {
    RecentGames = {};
    RecentGameCount = 0;
    std::vector<uint8_t> bytes;
    std::vector<std::string> paths;
    if (ReadFileBytes(RecentGamesFilePath(), bytes) && ParseRecentGames(bytes, paths)) {
        for (const std::string& path : paths) {
            // Slot 0 stays empty: the count is raised before it serves as the index, and the
            // parser's limit of five keeps it inside the array.
            if (FileExists(path)) RecentGames[++RecentGameCount] = path;
        }
    }
    Ui().ShowRecentGames(
        std::vector<std::string>(RecentGames.begin() + 1, RecentGames.begin() + 1 + RecentGameCount));
}

void AddRecentGame(const std::string& path) {
    std::vector<std::string> list(RecentGames.begin() + 1, RecentGames.begin() + 1 + RecentGameCount);
    if (FitsItsRoom(path) && std::find(list.begin(), list.end(), path) == list.end()) {
        list.insert(list.begin(), path);
        if (list.size() > static_cast<size_t>(kRecentGameSlots)) list.resize(kRecentGameSlots);
    }
    // Written even when unchanged, so that the file drops the entries whose games have gone.
    (void)WriteFileSafely(RecentGamesFilePath(), EncodeRecentGames(list));
    // If the write failed, this puts the slots back in line with what the file still holds.
    LoadRecentGamesList();
}
