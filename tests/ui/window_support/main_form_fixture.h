#pragma once
// A main window on fakes: a clock that moves only when waited on, a sound service that records, boxes
// and file dialogs that answer from scripts, and a display of the size asked for; it runs in the
// program folder given.

#include <QDir>
#include <QFile>
#include <QString>
#include <filesystem>
#include <memory>

#include "platform/display_info.h"
#include "ui/main_form.h"
#include "window_support/fake_waiter.h"
#include "window_support/recording_sound_service.h"
#include "window_support/scripted_dialogs.h"
#include "window_support/scripted_file_dialogs.h"
#include "window_support/scripted_reports.h"

struct MainFormFakes {
    FakeWaiter waiter;
    RecordingSoundService sound;
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    ScriptedReports reports;
    int startupWindowsShown = 0;

    MainFormSeams Seams(const std::filesystem::path& programDir, DisplayInfo display = {}) {
        MainFormSeams seams;
        seams.waiter = &waiter;
        seams.sound = &sound;
        seams.dialogs = &dialogs;
        seams.files = &files;
        seams.reports = &reports;
        seams.startupWindows = [this](QWidget*) { ++startupWindowsShown; };
        seams.display = display;
        seams.programDir = programDir;
        return seams;
    }

    // The sound numbers' files played, as "v210.wav/1".
    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> out;
        for (const PlayedSound& s : sound.played)
            out.push_back(s.file.filename().string() + "/" + std::to_string(s.mode));
        return out;
    }
};

// Copies a folder and everything in it; false on the first failure.
inline bool CopyFolder(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::copy(std::filesystem::path(QFile::encodeName(from).constData()),
                          std::filesystem::path(QFile::encodeName(to).constData()),
                          std::filesystem::copy_options::recursive, error);
    return !error;
}
