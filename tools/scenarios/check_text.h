#pragma once
// How the scenario checks name what they find wrong, from the loaded tables.

#include <cstdint>
#include <string>

std::string HexText(int32_t hex);          // "hex 1125 (row 13, col 7)"
std::string UnitText(int32_t unit);        // "unit 82 (Regimental Headquarters)"
std::string FeatureText(int32_t feature);  // "camp 3 (Hunkpapa Camp 1)", "herd 90 (...)"
