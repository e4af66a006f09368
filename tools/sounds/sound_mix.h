#pragma once
// Turns a recipe into the samples of its wave file: each voice at each of its soundings, the drive,
// the echo, then a cut of any DC, short fades at both ends and a scale that puts the loudest sample at the
// recipe's peak. Deterministic: the noise seeds come from the sound's code.

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/sounds/sound_recipe.h"

// The seed a sound's voices derive theirs from.
uint64_t SoundSeedOfCode(std::string_view code);

// Exactly FramesForMs(RecipeFileMs(recipe)) samples; all zero when the recipe has no voices.
std::vector<int16_t> RenderSound(const SoundRecipe& recipe, uint64_t seed);
