#pragma once
// Saving the battle in progress, to a file of its own or to the play-by-e-mail file, and loading a
// saved game back (the format is in files/saved_game_format.h). A load is read whole into staging
// copies of the scenario and the battle state and committed only once every part has proved sound,
// so a file that cannot be loaded never disturbs the battle on show.

#include <filesystem>

// The file being written or read; after a normal save or load, the battle's own file for Save Game.
inline std::filesystem::path SaveGamePath;

inline constexpr char kPbemFileName[] = "QTN2.pbm";

enum class SavedGameRead {
    Loaded,
    NotOpened,  // the saved game or its scenario could not be opened
    Refused,    // damaged, from a changed scenario, naming no scenario of ours, or its symbol sets failed
};

// The folder the file dialogs open in, and the one play-by-e-mail file in it.
std::filesystem::path SavedGamesFolder();
std::filesystem::path PbemFilePath();

// Writes the battle to SaveGamePath without ever losing the file already there. A battle whose file the
// reader would refuse, or holding a number a saved game cannot carry, is not written: a save that
// succeeds always loads. On failure shows "Could not write selected file." and returns false; the old
// file is then as it was.
bool WriteSavedGame();

// Reads SaveGamePath: its scenario from the scenarios folder, the stamp check, the saved fields and
// the symbol sets, then commits all of it. A failure has shown its "Warning" box and changed nothing.
SavedGameRead ReadSavedGame();

// pbem false: writes the battle's own file, puts it at the head of the recent games and makes it the
// file Save Game writes. pbem true: writes the play-by-e-mail file, and nothing else changes. A failed
// save changes nothing but the message it shows.
// An ended battle is not saved (false, without a message).
bool SaveGame(bool pbem);

// File > "Save Game As...": the save dialog, then the save under the chosen name. False when cancelled
// or not written.
bool SaveGameAs();

// Loads a saved game and resumes the battle in its segment; pbem true for Load PBEM Game, which does
// not reselect the saved selection. True when loaded.
bool LoadGameFile(const std::filesystem::path& path, bool pbem);

// The end of a segment of a play-by-e-mail battle: the save, then the battle stops with the map on
// show. A failed save has shown its message and the battle goes on.
void SavePBEMAndStop();
