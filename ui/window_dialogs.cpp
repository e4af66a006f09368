/*
 * Passes each request on unchanged, system messages to the platform's box over the main window and
 * the rest to the program's own box.
 */
#include "ui/window_dialogs.h"

#include "ui/message_box.h"

void WindowDialogs::ShowSystemMessage(const std::string& text, MessageTitle title) {
    ShowPlatformMessage(mainWindow_, text, title);
}

int32_t WindowDialogs::ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                                  int32_t picture) {
    return msgBox_.ShowMsgBox(text, buttons, sound, timeoutMs, picture);
}
