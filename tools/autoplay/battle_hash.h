#pragma once
// A fingerprint of the battle as it stands: FNV-1a (64 bits) over every number of the unit, feature
// and hex tables, the names, the battle state and the replay log with its snapshot. Two battles that
// played alike give the same hash on any machine.

#include <cstdint>
#include <string>

uint64_t HashBattle();

// 16 hexadecimal digits.
std::string HashText(uint64_t hash);
