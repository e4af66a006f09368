// The program's message box: its buttons by kind, its answers, its time-out and the timer stopped
// on every close, the sound as it opens and the unit picture; real modal showings driven by timers,
// and screenshots for a person to look at.

#include "ui/message_box.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "platform/qt_symbol_bitmaps.h"
#include "support/recording_ui.h"
#include "ui/graphic_button.h"
#include "window_support/screenshots.h"

namespace {

// Searches the box's children at any depth for one with both this type and this object name, and
// gives null when either does not match. Click checks the result. Most other callers use it
// directly, so a renamed control crashes the test there.
template <typename T>
T* Find(QWidget& box, const char* name) {
    return box.findChild<T*>(QLatin1String(name));
}

// A failed check returns from this helper only: the test is marked as failed, but its caller
// carries on with the next line. The check comes first because mouseClick needs an existing
// button.
void Click(QWidget& box, const char* name) {
    QAbstractButton* button = Find<QAbstractButton>(box, name);
    QVERIFY2(button != nullptr && button->isVisible(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks a button of the box once it is shown by its own modal loop.
void ClickWhenShown(TOLTMsgBox& box, const char* name, int afterMs) {
    // The box is the timer's context, so the click is dropped if the box is destroyed first. The
    // lambda keeps the bare name pointer, so pass a string literal or something else that outlives
    // the wait.
    QTimer::singleShot(afterMs, &box, [&box, name] {
        QVERIFY(box.isVisible());
        Click(box, name);
    });
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    // Installed by address for the whole program in initTestCase, so cleanupTestCase has to take
    // it out again before this member is destroyed.
    QtSymbolBitmaps sheets_;

  private Q_SLOTS:
    // The unit sheets of the program folder, for the pictures (the load writes masks beside them).
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const QString scenarios = QStringLiteral(VARROWMARK_GAME_DIR "/scenarios/");
        for (const char* set : {"qtnt", "qtnu"}) {
            const QString stem = QString::fromLatin1(set);
            // The sheet files carry the last letter of their set: "qtnt" gives qtnt.set and
            // qtnt-t1.bmp to qtnt-t3.bmp, "qtnu" gives qtnu.set and qtnu-u1.bmp to qtnu-u3.bmp.
            const QString letter =
                stem == QLatin1String("qtnt") ? QStringLiteral("-t") : QStringLiteral("-u");
            QStringList files = {stem + QStringLiteral(".set")};
            for (int digit = 1; digit <= 3; ++digit) files << stem + letter + QString::number(digit) + ".bmp";
            for (const QString& f : files) QVERIFY(QFile::copy(scenarios + f, folder_.filePath(f)));
        }
        // LoadSymbolSets takes no arguments, so the bitmaps, the folder and the two set names are
        // put in place before it is called.
        ClearSymbolSets();
        InstallSymbolBitmaps(&sheets_);
        SymbolSetDir = std::filesystem::path(folder_.path().toStdString());
        NoteScenarioSymbolSets("qtnt", "qtnu");
        RecordingUi quiet;
        QVERIFY(LoadSymbolSets());
    }

    void cleanupTestCase() {
        InstallSymbolBitmaps(nullptr);
        ClearSymbolSets();
    }

    void buttonsByKind() {
        struct Case {
            int32_t kind;
            const char* yes;
            bool no, cancel;
        };
        // Kinds 0 and 7 stand for values outside 1 to 3: they get the same three buttons as kind
        // 3. One box serves all the cases, so each kind must also bring back buttons that the one
        // before it had hidden.
        const Case kCases[] = {
            {1, "Ok", false, false}, {2, "Yes", true, false}, {3, "Yes", true, true},
            {0, "Yes", true, true},  {7, "Yes", true, true},
        };
        TOLTMsgBox box(nullptr);
        for (const Case& c : kCases) {
            RecordingUi ui;
            box.SetMessage("Save Battle In Progress?", c.kind, 13, 0, 116);
            box.show();
            const QString what = QStringLiteral("kind %1").arg(c.kind);
            GraphicButton* yes = Find<GraphicButton>(box, "yesbtn");
            QCOMPARE(yes->text(), QString::fromLatin1(c.yes));
            QVERIFY2(yes->isVisible(), qPrintable(what));
            QCOMPARE(Find<GraphicButton>(box, "nobtn")->isVisible(), c.no);
            QCOMPARE(Find<GraphicButton>(box, "CanBtn")->isVisible(), c.cancel);
            // Fixed places: with two buttons the gap where Cancel would be stays empty.
            QCOMPARE(yes->geometry(), QRect(436, 44, 53, 18));
            // The buttons stand 56 pixels apart, 53 of width and a gap of 3, from Yes at 436
            // through No at 380 to Cancel at 324.
            QCOMPARE(Find<GraphicButton>(box, "nobtn")->geometry(), QRect(380, 44, 53, 18));
            QCOMPARE(Find<GraphicButton>(box, "CanBtn")->geometry(), QRect(324, 44, 53, 18));
            // Closes the box so that the next case starts from a hidden one and goes through a
            // full showing.
            box.done(1);
        }
    }

    void answersAndTheTimerStoppedOnEveryClose() {
        struct Case {
            const char* button;
            int32_t timeoutMs;
            int result;
        };
        // Yes, No and Cancel answer 1, 2 and 3, with or without a time-out. The time-outs are
        // seconds long so that the click comes well before the timer could close the box with an
        // answer of its own.
        const Case kCases[] = {{"yesbtn", 0, 1},    {"nobtn", 0, 2},    {"CanBtn", 0, 3},
                               {"yesbtn", 3000, 1}, {"nobtn", 4000, 2}, {"CanBtn", 3000, 3}};
        TOLTMsgBox box(nullptr);
        QTimer* timer = Find<QTimer>(box, "Timer1");
        QVERIFY(timer != nullptr);
        for (const Case& c : kCases) {
            RecordingUi ui;
            box.SetMessage("Save Battle In Progress?", 3, 13, c.timeoutMs, 116);
            box.show();
            // A time-out of 0 means the timer is not started at all, so the interval is compared
            // only for the other cases.
            QCOMPARE(timer->isActive(), c.timeoutMs != 0);
            if (c.timeoutMs != 0) QCOMPARE(timer->interval(), c.timeoutMs);
            Click(box, c.button);
            QCOMPARE(box.result(), c.result);
            QVERIFY(!box.isVisible());
            QVERIFY(!timer->isActive());
        }
    }

    void showsItsTextAndPlaysItsSound() {
        TOLTMsgBox box(nullptr);
        RecordingUi ui;
        // Set before the showing, because the sound is played as the box opens.
        SoundOn = true;
        box.SetMessage("The Chargers Are Here!!!", 1, 41, 3000, 114);
        box.show();
        QLabel* label = Find<QLabel>(box, "Label1");
        QCOMPARE(label->text(), QStringLiteral("The Chargers Are Here!!!"));
        QCOMPARE(label->pos(), QPoint(64, 28));
        QCOMPARE(label->size(), label->sizeHint());
        // The sound is recorded twice, once as the effect number and once as the file it leads to:
        // 41 becomes v241.wav.
        QCOMPARE(ui.CallsStartingWith("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect 41 1"});
        QCOMPARE(ui.CallsStartingWith("PlaySoundFile"), std::vector<std::string>{"PlaySoundFile v241.wav 1"});
        box.done(1);

        SoundOn = false;  // opens silently
        // Forgets the first showing's calls; otherwise its PlaySoundFile entry would make the
        // check below fail.
        ui.Clear();
        box.SetMessage("PBEM File Saved.", 1, 13, 0, 116);
        box.show();
        QVERIFY(ui.CallsStartingWith("PlaySoundFile").empty());
        box.done(1);
        SoundOn = true;
    }

    // The symbol's rectangle of the largest zoom, copied 1:1 to the picture's top-left corner; no
    // sheets, or a symbol the set does not have, shows black.
    void showsTheUnitPicture() {
        RecordingUi ui;
        TOLTMsgBox box(nullptr);
        box.SetSymbolSheets(&sheets_);
        box.SetMessage("Save Battle In Progress?", 3, 13, 0, 116);
        box.show();
        QLabel* image = Find<QLabel>(box, "UntImg");
        QCOMPARE(image->geometry(), QRect(2, 2, 50, 50));
        const SymbolRecord& s = UnitSymbols.at(116);
        // Both images are brought to the same pixel format, so that the comparison sees colours
        // and not differences in storage.
        const QImage sheet = sheets_.Sheet(SymbolSheetKind::Unit, 2).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The rectangle's edges are inclusive, hence the 1: edges 0 and 49 make a width of 50. A
        // larger symbol is cut to the 50 pixels of the picture.
        const int w = std::min(50, s.right[2] - s.left[2] + 1);
        const int h = std::min(50, s.bottom[2] - s.top[2] + 1);
        // Keeps the test from passing on nothing: with an empty rectangle the loops below would
        // compare no pixels and find no difference.
        QVERIFY(w > 40 && h > 40);
        int differing = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (drawn.pixel(x, y) != sheet.pixel(s.left[2] + x, s.top[2] + y)) ++differing;
            }
        }
        QCOMPARE(differing, 0);
        box.done(1);

        for (const int32_t picture : {-1, 100000}) {
            box.SetMessage("Save Battle In Progress?", 3, 13, 0, picture);
            box.show();
            const QImage black = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < 50; ++y) {
                for (int x = 0; x < 50; ++x) QCOMPARE(black.pixel(x, y), qRgb(0, 0, 0));
            }
            box.done(1);
        }
        box.SetSymbolSheets(nullptr);
        box.show();
        QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(25, 25), qRgb(0, 0, 0));
        box.done(1);
    }

    // The real modal loop: a button pressed by a timer, a box that closes by itself, and a box
    // closed before its time-out that does not close the next box early.
    void modalShowings() {
        RecordingUi ui;
        TOLTMsgBox box(nullptr);
        // Armed before the call, since ShowMsgBox does not return until the box is closed; the
        // click is delivered by the event loop running inside it.
        ClickWhenShown(box, "nobtn", 30);
        QCOMPARE(box.ShowMsgBox("Save Battle In Progress?", 3, 13, 0, 116), 2);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(box.ShowMsgBox("The Chargers Are Here!!!", 1, 41, 150, 114), 1);
        // The limit is well under the 150 ms asked for, because Qt's timers may fire a little
        // early.
        QVERIFY(clock.elapsed() >= 100);  // closed by its timer, not at once

        // This box is answered after 20 ms of its 200. Were its timer left running, it would fire
        // about 180 ms into the next box, long before the click at 400 ms, and the answer there
        // would not be the 3 of Cancel.
        ClickWhenShown(box, "yesbtn", 20);
        QCOMPARE(box.ShowMsgBox("To GarryOwen and Glory!", 1, 46, 200, 116), 1);
        ClickWhenShown(box, "CanBtn", 400);
        QCOMPARE(box.ShowMsgBox("Save Battle In Progress?", 3, 13, 0, 116), 3);
    }

    // One box at a time: asked again while open, it shows nothing more and answers 1.
    void oneBoxAtATime() {
        RecordingUi ui;
        TOLTMsgBox box(nullptr);
        int inner = 0;
        QTimer::singleShot(20, &box, [&] {
            // Called from inside the outer box's loop, so it has to return at once for the next
            // line to run. The No button must still be there to click: had this message of kind 1
            // replaced the open one, the button would be hidden.
            inner = box.ShowMsgBox("PBEM File Saved.", 1, 13, 0, 116);
            Click(box, "nobtn");
        });
        QCOMPARE(box.ShowMsgBox("Save Battle In Progress?", 3, 13, 0, 116), 2);
        QCOMPARE(inner, 1);
        // One sound for two requests: the refused one turns back before it gets as far as opening.
        QCOMPARE(ui.CallsStartingWith("PlaySoundEffect").size(), size_t{1});
    }

    void screenshots() {
        RecordingUi ui;
        TOLTMsgBox box(nullptr);
        box.SetSymbolSheets(&sheets_);
        const struct {
            const char* text;
            int32_t buttons, picture;
            const char* name;
        } kShots[] = {
            {"Save Battle In Progress?", 3, 116, "message_box_save_question"},
            {"The Chargers Are Here!!!", 1, 114, "message_box_chargers"},
            {"Scouting Battalion Staff Has Fallen!", 1, 102, "message_box_leader_fallen"},
            {"Save Battle In Progress?", 2, 116, "message_box_yes_no"},
        };
        for (const auto& shot : kShots) {
            // The two zeros are the sound and the time-out: the box stays open until it is closed
            // below, however long the picture takes.
            box.SetMessage(shot.text, shot.buttons, 0, 0, shot.picture);
            box.show();
            // Waits until the window system has really put the box on the screen before it is
            // captured.
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QVERIFY(WriteScreenshot(box, QString::fromLatin1(shot.name)));
            box.done(1);
        }
    }
};

// Creates the QApplication first and the test object after it. The moc file is included below
// because a Q_OBJECT class declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
