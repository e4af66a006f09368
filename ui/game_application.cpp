/*
 * Wraps Qt's delivery of events so that an exception from a handler stops here, is reported once
 * through showError and ends the event loops.
 */
#include "ui/game_application.h"

#include <exception>

#include "platform/message_dialogs.h"

std::string ErrorEndText(const std::string& what) {
    return "Varrowmark 2.0 met an error it cannot recover from and will close:\n" + what;
}

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Varrowmark 2.0"));
    showError = [](const std::string& text) { ShowPlatformMessage(nullptr, text, MessageTitle::Error); };
}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("an unknown error");
    }
    // Tells Qt that the event was not handled.
    return false;
}

void GameApplication::Fail(const std::string& what) {
    if (failed_) return;
    // Set before the box opens: a box that runs its own event loop can deliver events that throw
    // again, and those must not open a second box.
    failed_ = true;
    if (showError) showError(ErrorEndText(what));
    // Every running loop returns, and any begun after this returns at once.
    exit(1);
}
