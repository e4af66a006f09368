#pragma once
// The saved games written most recently, up to five, offered by the File menu. They are kept from run
// to run in "game.lst" in the program folder: one byte N, then N full paths as ZStrings, the most
// recent first. The list changes only when a game is saved under a name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int32_t kRecentGameSlots = 5;
inline constexpr size_t kRecentGamePathRoom = 256;  // 255 characters and the NUL
inline constexpr char kRecentGamesFileName[] = "game.lst";

inline std::array<std::string, kRecentGameSlots + 1> RecentGames;  // slots 1 .. 5, slot 1 the most recent
inline int32_t RecentGameCount = 0;                                // slots in use

std::filesystem::path RecentGamesFilePath();

// The paths of a "game.lst", at most the first five, whether or not their files exist. False for a
// file that ends early or holds a path longer than its room: such a list is not used at all.
bool ParseRecentGames(std::span<const uint8_t> bytes, std::vector<std::string>& out);

// The bytes of a "game.lst" holding `paths`, which the caller keeps within five and within their room.
std::vector<uint8_t> EncodeRecentGames(std::span<const std::string> paths);

// Reads the file into the slots, keeping the paths whose saved game can still be opened, and shows them
// in the File menu. A missing or damaged file gives an empty list, without a message.
void LoadRecentGamesList();

// Puts a saved game's full path at the head of the list unless it is there already (letter case
// counts), dropping the oldest of five, rewrites the file without ever losing the old one, and reads
// it back. A path longer than its room is not listed. A file that cannot be written shows no message.
void AddRecentGame(const std::string& path);
