#pragma once
// The message boxes of the game: the platform's message box over the main window and the
// program's own box.

#include "platform/message_dialogs.h"

class TOLTMsgBox;

class WindowDialogs : public MessageDialogs {
  public:
    WindowDialogs(TOLTMsgBox& msgBox, QWidget* mainWindow) : msgBox_(msgBox), mainWindow_(mainWindow) {}

    void ShowSystemMessage(const std::string& text, MessageTitle title) override;
    int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                       int32_t picture) override;

  private:
    TOLTMsgBox& msgBox_;
    QWidget* mainWindow_;
};
