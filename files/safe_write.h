#pragma once
// Writing a whole file so that a failure never costs the previous one: the bytes go to a temporary
// file in the same folder, which is flushed to the disk and only then renamed over the old file.
// A crash or a full disk at any moment leaves either the old file or the new one, never a torn one.
// A save that was killed leaves its temporary file; the next save of the same file removes it.

#include <cstdint>
#include <filesystem>
#include <span>

// True once `bytes` are the whole of `path` and on the disk. False when the folder cannot take a new
// file, a write falls short, the flush fails or the rename fails: the old file is then as it was and
// no temporary file is left behind. A file written over keeps its permissions. Temporary files of the
// same target left by a process that is gone (or by this one) are removed first.
bool WriteFileSafely(const std::filesystem::path& path, std::span<const uint8_t> bytes);
