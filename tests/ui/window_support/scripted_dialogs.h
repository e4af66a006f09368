#pragma once
// Message boxes that show nothing: they keep what was asked and answer from a script (1 when it is
// empty), so a window test never blocks on a box.

#include <deque>
#include <string>
#include <vector>

#include "platform/message_dialogs.h"

class ScriptedDialogs : public MessageDialogs {
  public:
    void ShowSystemMessage(const std::string& text, MessageTitle title) override {
        systemMessages.push_back((title == MessageTitle::Warning ? "Warning|" : "Error|") + text);
    }
    int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                       int32_t picture) override {
        msgBoxes.push_back(text + "|" + std::to_string(buttons) + " " + std::to_string(sound) + " " +
                           std::to_string(timeoutMs) + " " + std::to_string(picture));
        if (answers.empty()) return 1;
        const int32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<int32_t> answers;
    std::vector<std::string> systemMessages;
    std::vector<std::string> msgBoxes;
};
