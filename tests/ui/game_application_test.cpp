// The application object: an exception that escapes an event handler is shown in a box, once, and
// every running event loop ends with the program's exit code 1, instead of the exception unwinding
// through Qt.

#include "ui/game_application.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

class GameApplicationTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void anEscapingExceptionIsShownAndEndsTheLoopsCleanly() {
        auto* app = static_cast<GameApplication*>(QCoreApplication::instance());
        std::vector<std::string> shown;
        app->showError = [&shown](const std::string& text) { shown.push_back(text); };

        // The handler that throws runs inside a nested loop (as a modal window's) inside the main one.
        bool nestedReturned = false;
        bool laterHandlerRan = false;
        QTimer::singleShot(0, [&] {
            QEventLoop nested;
            QTimer::singleShot(0, [] { throw std::runtime_error("the map buffer is gone"); });
            QTimer::singleShot(0, [] { throw std::logic_error("a second error"); });
            nested.exec();
            nestedReturned = true;
            // A loop begun after the end returns at once.
            QEventLoop later;
            QTimer::singleShot(0, [&] { laterHandlerRan = true; });
            later.exec();
        });
        const int code = app->exec();

        QCOMPARE(code, 1);
        QVERIFY(nestedReturned);
        QVERIFY(!laterHandlerRan);
        QVERIFY(app->Failed());
        QCOMPARE(shown.size(), size_t{1});
        QCOMPARE(shown.front(), ErrorEndText("the map buffer is gone"));
        QVERIFY(shown.front().find("will close") != std::string::npos);
    }
};

int main(int argc, char** argv) {
    GameApplication app(argc, argv);
    GameApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "game_application_test.moc"
