// The victory screen: the picture, headline, verdict and sound of every result, the sound played
// before the texts are set, the silent Ok; the screen shown by the end of the battle through the
// windows' interface in a real modal showing, and a screenshot of each result.

#include "ui/victory_screen.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "files/paths.h"
#include "report_test_battle.h"
#include "rules/battle_end.h"
#include "support/recording_ui.h"
#include "ui/picture_panel.h"
#include "ui/ui_pictures.h"
#include "ui/windows_ui.h"
#include "window_support/fake_waiter.h"
#include "window_support/recording_sound_service.h"
#include "window_support/screenshots.h"
#include "window_support/scripted_dialogs.h"

namespace {

// Notes what the headline reads when a sound starts.
class HeadlineAtSound : public RecordingUi {
  public:
    // Null until a test sets it; sounds played before then are recorded but leave heard unchanged.
    QLabel* headline = nullptr;
    QString heard;
    void PlaySoundEffect(int32_t id, int32_t mode) override {
        // The label is read before the call is passed on, so heard holds the text as it stood when
        // the sound was requested. Each new sound overwrites it.
        if (headline != nullptr) heard = headline->text();
        RecordingUi::PlaySoundEffect(id, mode);
    }
};

// The headline, text and sound are handed to SetResult, while the picture is expected to follow
// from BattleResult alone. The shot names the screenshot and plays no part in the checks.
struct ResultCase {
    int32_t result;
    const char* headline;
    const char* text;
    int32_t sound;
    const char* picture;
    const char* shot;
};

// Neighbouring rows need different headlines: the sound-order check tells the old headline from
// the new one by comparing them.
const ResultCase kResults[] = {
    {kResultSide1, "The Sioux-Cheyenne Warriors are Victorious!", "Sioux-Cheyenne Warriors Smash US Cavalry.",
     41, "victory_sioux", "victory_screen_sioux"},
    {kResultSide2, "Dravik and 7th Cavalry are Victorious!", "US Cavalry Destroy Sioux-Cheyenne Warriors.",
     46, "victory_cavalry", "victory_screen_cavalry"},
    {kResultDraw, "Cavalry and Sioux-Cheyenne fight to Bloody Draw", "Cannot be Determined.", 29,
     "victory_draw", "victory_screen_draw"},
};

}  // namespace

// Two of the tests drive one screen directly through SetResult for each row of kResults;
// theEndOfTheBattleShowsTheScreen instead reaches it through DeclareBattleOver and an installed
// WindowsUi.
class VictoryScreenTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls this before each test function, so every test starts from a newly built
    // battle.
    void init() { BuildReportBattle(); }

    void picturesOfTheResults() {
        QCOMPARE(VictoryPictureFor(kResultSide1), QStringLiteral("victory_sioux"));
        QCOMPARE(VictoryPictureFor(kResultSide2), QStringLiteral("victory_cavalry"));
        QCOMPARE(VictoryPictureFor(kResultDraw), QStringLiteral("victory_draw"));
        // A battle without a result shares the picture of a draw.
        QCOMPARE(VictoryPictureFor(kResultNone), QStringLiteral("victory_draw"));
    }

    void everyResultShowsItsPictureTextsAndSound() {
        HeadlineAtSound ui;
        TVictoryScrn screen(nullptr);
        auto* headline = screen.findChild<QLabel*>(QStringLiteral("Panel1"));
        auto* text = screen.findChild<QLabel*>(QStringLiteral("Panel2"));
        auto* picture = screen.findChild<TMy_Panel*>(QStringLiteral("Image2"));
        QVERIFY(headline != nullptr && text != nullptr && picture != nullptr);
        ui.headline = headline;
        // Empty for the first case, since the label must still have no text when the first sound
        // starts.
        QString before;
        for (const ResultCase& c : kResults) {
            // Drops the calls of the preceding case, so the checks below can expect exactly one
            // sound.
            ui.Clear();
            // SetResult is given no picture, so the result has to be in place before the screen is
            // filled and shown.
            BattleResult = c.result;
            screen.SetResult(c.headline, c.text, c.sound);
            screen.show();
            QCOMPARE(screen.size(), QSize(482, 193));
            QCOMPARE(headline->text(), QLatin1String(c.headline));
            QCOMPARE(text->text(), QLatin1String(c.text));
            QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("SplPnl"))->text(),
                     QStringLiteral("Battle at the Little Bighorn"));
            // Checked first because two null pictures could pass the comparison that follows.
            QVERIFY(!picture->Picture().isNull());
            QVERIFY(picture->Picture() == UiPicture(QLatin1String(c.picture)));
            QCOMPARE(ui.CallsStartingWith("PlaySoundEffect"),
                     std::vector<std::string>{"PlaySoundEffect " + std::to_string(c.sound) + " 1"});
            // In the second case, for example, heard must still be the side 1 headline although
            // the label already reads the side 2 one.
            QCOMPARE(ui.heard, before);  // the sound starts before the texts are set
            before = headline->text();
            // Ok closes silently.
            QTest::mouseClick(screen.findChild<QWidget*>(QStringLiteral("oxGraphicButton1")), Qt::LeftButton);
            QCOMPARE(screen.result(), kModalOk);
            // The count is still the one sound from SetResult, so the click added none.
            QCOMPARE(ui.CallsStartingWith("PlaySoundEffect").size(), size_t{1});
        }
    }

    // The end of the battle shows the screen over the main window with the core's result.
    void theEndOfTheBattleShowsTheScreen() {
        // Locals are destroyed in reverse order, so the services and the main window declared here
        // outlive the WindowsUi that points to them.
        FakeWaiter waiter;
        RecordingSoundService sound;
        ScriptedDialogs dialogs;
        QWidget mainWindow;
        WindowsUi windows({&waiter, &sound, &dialogs});
        windows.SetMainWindow(&mainWindow);
        InstallGameUi(&windows);
        SoundOn = true;
        QString headline;
        QString text;
        // Queued before DeclareBattleOver, which does not return while the modal screen is open;
        // the lambda runs inside that wait, copies the texts out and clicks the screen closed.
        QTimer::singleShot(30, &mainWindow, [&] {
            auto* screen = mainWindow.findChild<TVictoryScrn*>(QStringLiteral("VictoryScrn"));
            QVERIFY(screen != nullptr && screen->isVisible());
            headline = screen->findChild<QLabel*>(QStringLiteral("Panel1"))->text();
            text = screen->findChild<QLabel*>(QStringLiteral("Panel2"))->text();
            QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("oxGraphicButton1")),
                              Qt::LeftButton);
        });
        DeclareBattleOver();
        // Uninstalled before the local WindowsUi goes out of scope, so no pointer to it stays
        // behind.
        InstallGameUi(nullptr);
        QCOMPARE(BattleResult, kResultSide1);
        QCOMPARE(headline, QStringLiteral("The Sioux-Cheyenne Warriors are Victorious!"));
        // This verdict differs from the side 1 text in kResults, which shows that it comes from
        // the battle's end and not from the table.
        QCOMPARE(text, QStringLiteral("Sioux-Cheyenne Warriors Outlast Cavalry."));
        QCOMPARE(sound.played.size(), size_t{1});
        QCOMPARE(QString::fromStdString(sound.played[0].file.filename().string()),
                 QStringLiteral("v241.wav"));
    }

    void screenshots() {
        ProgramDir = std::filesystem::path(VARROWMARK_GAME_DIR);
        RecordingUi ui;
        TVictoryScrn screen(nullptr);
        for (const ResultCase& c : kResults) {
            BattleResult = c.result;
            screen.SetResult(c.headline, c.text, c.sound);
            screen.show();
            // Waits until the window system has exposed the window, so that the screenshot is
            // taken of a window already on screen.
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            QVERIFY(WriteScreenshot(screen, QLatin1String(c.shot)));
            // Closes the screen so that the next case shows the same object afresh.
            screen.done(1);
        }
    }
};

QTEST_MAIN(VictoryScreenTest)
#include "victory_screen_test.moc"
