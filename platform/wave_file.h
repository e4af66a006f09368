#pragma once
// The check a sound file passes before the sound service hands it to Qt Multimedia, whose wave
// reader waits for ever on a file that ends inside its headers (and then holds the program at exit).

#include <filesystem>

// True for a RIFF "WAVE" file of plain PCM (1 or 2 channels, 8 or 16 bits) whose "fmt " chunk comes
// before a "data" chunk of some samples that lies wholly inside the file.
bool IsPlayableWaveFile(const std::filesystem::path& path);
