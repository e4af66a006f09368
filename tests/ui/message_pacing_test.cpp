// The pacing of the unit panel's messages with the windows: the line is shown at once, the sound
// plays to its end, and the rest of the message delay is waited, on a fake clock.

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/paths.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "platform/sound_service.h"
#include "ui/line_panel.h"
#include "ui/picture_panel.h"
#include "ui/windows_ui.h"
#include "window_support/fake_waiter.h"
#include "window_support/scripted_dialogs.h"

namespace {

// A unit panel that counts its paintings.
class CountingPanel : public TMy_Panel {
  public:
    using TMy_Panel::TMy_Panel;
    // Never reset; a test remembers the number and compares it with a later one.
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        TMy_Panel::paintEvent(event);
    }
};

// What the panel showed at each wait, and what the sound service was playing then.
struct WaitSeen {
    int32_t ms;
    std::string line;
    std::string sound;
    // Lets whole lists of waits be compared with ==, which covers the length, the caption and the
    // sound of each wait and their order.
    bool operator==(const WaitSeen&) const = default;
};

}  // namespace

class MessagePacingTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    // A widget held by value: it can be built with the test object only because QTEST_MAIN has
    // made the QApplication by then.
    QWidget infoBar_;
    // Owned by infoBar_ as its child widget, so it is not deleted here.
    CountingPanel* panel_ = nullptr;
    FakeWaiter waiter_;
    std::unique_ptr<QtSoundService> sound_;
    ScriptedDialogs dialogs_;
    // Holds pointers to the waiter, the sound service and the dialogs. It is declared after them
    // and so destroyed before them; keep that order.
    std::unique_ptr<WindowsUi> ui_;
    std::vector<WaitSeen> seen_;

    // Empties the list first, so that seen_ holds the waits of this action alone.
    void Run(const std::function<void()>& action) {
        seen_.clear();
        action();
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        ProgramDir = std::filesystem::path(folder_.path().toStdString());
        std::filesystem::create_directories(ProgramDir / "sounds");
        for (const char* name : {"v208.wav", "v226.wav", "v241.wav", "v213.wav"}) {
            // Four bytes are enough for the file to exist but hold no sound data, so the lengths
            // expected below, such as 850 ms, cannot come from these files.
            std::ofstream(ProgramDir / "sounds" / name) << "RIFF";
        }
        infoBar_.resize(623, kInfoBarHeight);
        panel_ = new CountingPanel(&infoBar_);
        panel_->setObjectName(QStringLiteral("UntPnl"));
        StyleLinePanel(*panel_, 4, 2);
        infoBar_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&infoBar_));

        sound_ = std::make_unique<QtSoundService>(waiter_, false);
        ui_ = std::make_unique<WindowsUi>(UiSeams{&waiter_, sound_.get(), &dialogs_});
        ui_->AttachUnitPanel(panel_, &infoBar_);
        InstallGameUi(ui_.get());
        // Called at each wait in place of real time passing; it notes what a player would see and
        // hear at that moment.
        waiter_.onWait = [this](int32_t ms) {
            seen_.push_back(
                {ms, panel_->Caption().toStdString(), sound_->CurrentSound().filename().string()});
        };
    }

    // Takes the interface out of the program before ui_ is destroyed, so that no pointer to it is
    // left behind.
    void cleanupTestCase() { InstallGameUi(nullptr); }

    // Runs before each test, because the cases below change both settings and leave them changed.
    void init() {
        SoundOn = true;
        MessageDelay = 1000;
    }

    void statusMessagesWaitTheDelayLessTheSound() {
        struct Case {
            const char* what;
            int32_t id, number, sound, delay;
            bool soundOn;
            std::vector<WaitSeen> waits;
        };
        // The first wait is the sound's length, the second what is left of the delay. For 3000 ms
        // and a sound of 850 that is 850 and then 2150; for 1000 ms and a sound of 1875 nothing is
        // left, so there is no second wait. With the sound off the 850 is still taken away, and
        // 1000 gives a single wait of 150.
        const Case kCases[] = {
            {"caltrops: the sound is longer than the delay",
             10,
             12,
             8,
             1000,
             true,
             {{1875, "12 Men Lost to Caltrops!", "v208.wav"}}},
            {"resupplied: the sound, then the rest of the delay",
             46,
             0,
             26,
             3000,
             true,
             {{850, "ReSupplied!", "v226.wav"}, {2150, "ReSupplied!", ""}}},
            {"a long sound and no extra wait",
             41,
             0,
             41,
             1000,
             true,
             {{6687, "EnCampment Destroyed!", "v241.wav"}}},
            {"sound off: the delay is still shortened by the sound",
             46,
             0,
             26,
             1000,
             false,
             {{150, "ReSupplied!", ""}}},
            {"no sound: the whole delay", 17, 0, 0, 2000, true, {{2000, "Rallying Units...", ""}}},
            {"no delay and no sound: shown and cleared at once", 45, 0, 0, 0, true, {}},
        };
        for (const Case& c : kCases) {
            MessageDelay = c.delay;
            SoundOn = c.soundOn;
            Run([&] { Ui().ShowStatusMessage(c.id, c.number, false, c.sound); });
            QVERIFY2(seen_ == c.waits, c.what);
            // The line must be gone once the call returns, even in the case that never waits.
            QVERIFY2(panel_->Caption().isEmpty(), c.what);
        }
    }

    void noWaitLeavesTheLineUntilTheNext() {
        Run([] { Ui().ShowStatusMessage(36, 0, true, 0); });
        QVERIFY(seen_.empty());
        QCOMPARE(panel_->Caption(), QStringLiteral("Searching for Out of Command Units..."));
        Run([] { Ui().ShowStatusMessage(13, 0, true, 13); });
        // The sound of 936 ms is still played to its end, but the remaining 64 ms of the delay are
        // not waited and the line stays.
        QCOMPARE(seen_, (std::vector<WaitSeen>{{936, "Rally Fails.", "v213.wav"}}));
        QCOMPARE(panel_->Caption(), QStringLiteral("Rally Fails."));
        // Removes the line that was left standing, so that the next test starts with an empty
        // panel.
        Ui().SetUnitPanelText("");
    }

    void panelMessagesAreAlwaysCleared() {
        struct Case {
            const char* what;
            int32_t sound;
            bool noWait, soundOn;
            std::vector<WaitSeen> waits;
        };
        // Unlike a status message, a panel message with the sound off waits the full 1000 ms, with
        // nothing taken away for the sound. With noWait the sound is still waited for, and only
        // the remaining 150 ms are dropped.
        const Case kCases[] = {
            {"with a sound", 26, false, true, {{850, "3 Men Lost", "v226.wav"}, {150, "3 Men Lost", ""}}},
            {"sound off waits the whole delay", 26, false, false, {{1000, "3 Men Lost", ""}}},
            {"no wait still plays the sound", 26, true, true, {{850, "3 Men Lost", "v226.wav"}}},
            {"no wait and no sound", 0, true, true, {}},
        };
        for (const Case& c : kCases) {
            SoundOn = c.soundOn;
            // A colour other than the expected one, so that the white found afterwards must have
            // been set by the call.
            panel_->SetFontColor(Qt::yellow);
            Run([&] { Ui().ShowPanelMessage("3 Men Lost", c.sound, c.noWait); });
            QVERIFY2(seen_ == c.waits, c.what);
            QVERIFY2(panel_->Caption().isEmpty(), c.what);
            QCOMPARE(panel_->FontColor(), QColor(Qt::white));
        }
    }

    // The line is painted before the wait starts, without the event loop running.
    void theLineIsPaintedAtOnce() {
        // Stays at -1 if no wait ever happens, which makes the first check below fail instead of
        // passing unnoticed.
        int paintsAtWait = -1;
        const int before = panel_->paints;
        waiter_.onWait = [&](int32_t) { paintsAtWait = panel_->paints; };
        Ui().ShowStatusMessage(17, 0, false, 0);
        QVERIFY(paintsAtWait > before);
        QVERIFY(panel_->paints > paintsAtWait);  // and again once cleared
        // Puts the recording callback back, since the temporary one refers to local variables of
        // this method.
        waiter_.onWait = [this](int32_t ms) {
            seen_.push_back(
                {ms, panel_->Caption().toStdString(), sound_->CurrentSound().filename().string()});
        };
    }
};

QTEST_MAIN(MessagePacingTest)
#include "message_pacing_test.moc"
