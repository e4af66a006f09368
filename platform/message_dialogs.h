#pragma once
// The two kinds of box the windows show: the platform's message box for file and memory errors
// (titled "Warning" or "Error", one Ok button) and the program's own box for the battle's
// announcements and questions. The game shows real windows; tests answer from a script.

#include <cstdint>
#include <string>

#include "model/game_ui.h"

class QWidget;

class MessageDialogs {
  public:
    virtual ~MessageDialogs() = default;

    virtual void ShowSystemMessage(const std::string& text, MessageTitle title) = 0;
    // buttons: 1 Ok, 2 Yes and No, other Yes, No and Cancel; sound played as it opens; timeout in ms,
    // 0 none; picture a unit symbol. Returns 1 Ok, Yes or the time-out, 2 No, 3 Cancel.
    virtual int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                               int32_t picture) = 0;
};

// The platform's message box, modal over `parent` (may be null), with one Ok button.
void ShowPlatformMessage(QWidget* parent, const std::string& text, MessageTitle title);
