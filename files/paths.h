#pragma once
// Where the game's files lie: folders under the program folder (the current directory at start-up).
// Names are matched without regard to letter case, as the game's files were named on a system that
// ignores it ("MWEAP.DEF" finds "mweap.def").

#include <filesystem>
#include <string_view>

inline std::filesystem::path ProgramDir;

// dir / name, taking an existing entry whose name differs only in letter case when there is no exact one.
std::filesystem::path FindNoCase(const std::filesystem::path& dir, std::string_view name);

// ProgramDir / folder / file, each part matched without regard to case.
std::filesystem::path ProgramPath(std::string_view folder, std::string_view file);

// True when the path names a regular file that can be opened for reading; a FIFO, a device or a
// folder is no file of the game's, and asking never waits.
bool FileExists(const std::filesystem::path& path);

// True when the two names are equal ignoring ASCII letter case.
bool EqualsNoCase(std::string_view a, std::string_view b);
