#pragma once
// The runner's check of the saved game at a segment's end: the battle is saved to a file, loaded into
// fresh tables, and everything the save carries must come back exactly. The battle then goes on from
// the loaded tables with what a load works out anew (detection, the movement range, the battalion
// marks) as it was.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/autoplay/battle_checks.h"

// `keep`, when given, receives the file's bytes.
CheckFailures CheckSaveAndLoad(const std::filesystem::path& file, std::vector<uint8_t>* keep);
