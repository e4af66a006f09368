#pragma once
// The program's application object: an exception that escapes an event handler is shown in a box
// and ends the program through the message loop, instead of unwinding through Qt.

#include <QApplication>
#include <functional>
#include <string>

class GameApplication : public QApplication {
    Q_OBJECT

  public:
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the program's end after an error; the platform's box unless replaced (tests).
    std::function<void(const std::string& text)> showError;

    // Shows the error once and asks every event loop to end, the program's with exit code 1.
    void Fail(const std::string& what);
    bool Failed() const { return failed_; }

  private:
    bool failed_ = false;
};

// The box's text for an exception's message.
std::string ErrorEndText(const std::string& what);
