#pragma once
// Reads a whole file into memory in one go; the readers then parse it from a bounded ByteReader.

#include <cstdint>
#include <filesystem>
#include <vector>

// No file the game reads comes near this; anything larger is not one of ours.
inline constexpr uintmax_t kLargestReadableFile = 64u * 1024u * 1024u;

// False when the file cannot be opened, cannot be read whole, or is larger than kLargestReadableFile.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out);
