#pragma once
// File dialogs that show nothing: they keep what was asked and answer from a script (cancelled when
// it is empty), so a window test never blocks on a dialog.

#include <deque>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"

class ScriptedFileDialogs : public FileDialogs {
  public:
    std::string ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder) override {
        return Answer("open", kind, startFolder);
    }
    std::string ChooseFileToSave(FileDialogKind kind, const std::string& startFolder) override {
        return Answer("save", kind, startFolder);
    }

    std::deque<std::string> answers;  // "" cancels
    std::vector<std::string> asked;   // "open 0 <folder>", "save 1 <folder>"

  private:
    std::string Answer(const char* what, FileDialogKind kind, const std::string& folder) {
        asked.push_back(std::string(what) + " " + std::to_string(static_cast<int>(kind)) + " " + folder);
        if (answers.empty()) return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
