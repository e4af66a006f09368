#pragma once
// The wave files the game's sound table names, each with the length the game gives its sound.

#include <cstdint>
#include <string>
#include <vector>

struct SoundFileEntry {
    std::string code;  // two digits: the file is "v2" + code + ".wav"
    int32_t lengthMs;  // of the sound that plays it; 0 where the game waits nothing for it
};

// Every code of the table once, in ascending order. A code played by more than one sound number
// takes the longest of their lengths: "42" is sound 42's 1886 ms though sound 39 plays it with 0,
// and sound 2's other files "33", "34" and "35" take its 2316 ms.
std::vector<SoundFileEntry> GameSoundFiles();

// "v2" + code + ".wav", and the recipe "v2" + code + ".snd".
std::string SoundWaveName(const std::string& code);
std::string SoundRecipeName(const std::string& code);
