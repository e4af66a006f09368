#pragma once
// The main window's file dialogs: the open dialogs of saved games and of the play-by-e-mail file and
// the save dialog of saved games. The game shows the platform's dialogs; tests answer from a script.

#include <string>

#include "model/game_ui.h"

class QWidget;

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The chosen file's full path, empty when cancelled.
    virtual std::string ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder) = 0;
    virtual std::string ChooseFileToSave(FileDialogKind kind, const std::string& startFolder) = 0;
};

// The platform's file dialogs, modal over `parent` (may be null).
class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    std::string ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder) override;
    std::string ChooseFileToSave(FileDialogKind kind, const std::string& startFolder) override;

  private:
    QWidget* parent_;
};
