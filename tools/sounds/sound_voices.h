#pragma once
// Renders one sounding of a voice of a recipe into samples at kSoundSampleRate, scaled so that its
// loudest sample is 1: a voice's gain in the recipe is then its own peak.

#include <cstdint>
#include <vector>

#include "tools/sounds/sound_recipe.h"

// How long one sounding lasts, in ms: a brass voice its notes and their last release, the others
// `len`, or attack + hold + decay.
double VoiceLengthMs(const SoundVoice& voice);

// `pitch` multiplies every frequency of the voice (its detune for this sounding); `seed` feeds its noise.
std::vector<double> RenderVoiceOnce(const SoundVoice& voice, double pitch, uint64_t seed);
