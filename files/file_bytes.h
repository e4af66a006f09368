#pragma once
// Reads a whole file into memory in one go; the readers then parse it from a bounded ByteReader.
// Only regular files are read: a FIFO, a device or a folder named where a game file is expected (in
// "game.lst", say) is refused at once, and the open never waits for a writer that may never come.

#include <cstdint>
#include <filesystem>
#include <vector>

// No file the game reads comes near this; anything larger is not one of ours.
inline constexpr uintmax_t kLargestReadableFile = 64u * 1024u * 1024u;

// False when the file is not a regular file, cannot be opened, cannot be read whole, or is larger than
// kLargestReadableFile.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out);

// True when `path` is a regular file that can be opened for reading (found without waiting).
bool IsReadableRegularFile(const std::filesystem::path& path);
