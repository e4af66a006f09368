// The battle set-up window: what each showing selects, the computer-side choices and play by
// e-mail, the arrow pairs and their bounds, Historical SetUp, what Start writes and Cancel keeps;
// a real modal showing driven by a timer and a screenshot for a person to look at.

#include "ui/new_game_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "files/paths.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "support/recording_ui.h"
#include "ui/arrow_pair.h"
#include "window_support/screenshots.h"

namespace {

// Makes a scenario file in which only the version, the title and the side names are filled in;
// that is enough for the window to read the names.
void WriteScenarioWithSides(const std::filesystem::path& path, const char* side1, const char* side2) {
    auto contents = std::make_unique<ScenarioContents>();
    contents->version = 201;
    contents->title = "Test";
    // Sides are numbered from 1, so entry 0 is left blank.
    contents->sideNames = {"", side1, side2};
    const std::vector<uint8_t> bytes = WriteScenario(*contents);
    // Binary mode keeps the bytes from being altered on the way. The stream is a temporary, so the
    // file is complete and closed at the end of the statement.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Each test gets its own window, recorder and scenario folder from init and cleanup. The options
// themselves are program-wide variables, which SetStartupState sets back before the window is
// built.
class NewGameWindowTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    std::unique_ptr<TNewGame> window_;
    std::unique_ptr<RecordingUi> ui_;

    // A missing control ends the whole program through qFatal, so callers can use the result
    // without a check.
    template <typename T = QWidget>
    T* W(const char* name) {
        T* widget = window_->findChild<T*>(QLatin1String(name));
        if (widget == nullptr) qFatal("no control %s", name);
        return widget;
    }
    bool Checked(const char* name) { return W<QAbstractButton>(name)->isChecked(); }
    QString Text(const char* name) { return W<QLabel>(name)->text(); }
    void Click(const char* name) { QTest::mouseClick(W(name), Qt::LeftButton); }
    // A press on the right (up) or left (down) arrow of an arrow pair.
    void Arrow(const char* name, bool up) {
        ArrowPair* pair = W<ArrowPair>(name);
        // The click lands 3 pixels from the left edge or 4 from the right one, at half height,
        // well inside the arrow meant.
        QTest::mouseClick(pair, Qt::LeftButton, {}, QPoint(up ? pair->width() - 4 : 3, pair->height() / 2));
    }
    // Shows the window anew, as the Start New Battle command does.
    void Activate() {
        // The window takes up the current options when it is shown, and show() does nothing to a
        // window already visible, so it is hidden first. The recorder is emptied in between, so
        // that the records begin with this showing.
        window_->hide();
        ui_->Clear();
        window_->show();
    }
    // Counts the click sound, number 6. The sound of the window opening is number 7 and is not
    // included.
    size_t ClickSounds() { return ui_->CallsStartingWith("PlaySoundEffect 6 1").size(); }
    std::array<int32_t, 3> Rifles() { return {RepeaterPct(), CarbinePct(), BowPct()}; }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        std::filesystem::create_directories(std::filesystem::path(folder_.path().toStdString()) /
                                            "scenarios");
    }

    void init() {
        ProgramDir = std::filesystem::path(folder_.path().toStdString());
        // Tests add, rename or remove scenario files, so the folder is made anew with a single
        // known scenario.
        std::filesystem::remove_all(ProgramDir / "scenarios");
        std::filesystem::create_directories(ProgramDir / "scenarios");
        WriteScenarioWithSides(ProgramDir / "scenarios" / "ZAR000.k7s", "War Bands", "Cavalry Regiment");
        // Comes before the window is built and shown, so that neither meets options left by an
        // earlier test.
        SetStartupState();
        ui_ = std::make_unique<RecordingUi>();
        window_ = std::make_unique<TNewGame>(nullptr);
    }

    void cleanup() {
        // The window goes first, while the recorder it reports to still exists.
        window_.reset();
        ui_.reset();
    }

    void firstShowingWithoutABattle() {
        window_->show();
        for (const char* name : {"CmpNone", "FogOn", "AIBal", "S2D", "RdyLo", "IAmoLo", "CavDiv", "CavRf1"}) {
            QVERIFY2(Checked(name), name);
        }
        QVERIFY(!Checked("SabreBox"));
        QVERIFY(!Checked("GatBox"));
        QVERIFY(!Checked("PBEMBox"));
        QVERIFY(W("PBEMBox")->isEnabled());
        QCOMPARE(Text("WarriorLbl"), QStringLiteral("2000"));
        QCOMPARE(Text("IR1Lbl"), QStringLiteral("Repeater: 30%"));
        QCOMPARE(Text("IR2Lbl"), QStringLiteral("Carbine: 20%"));
        QCOMPARE(Text("IR3Lbl"), QStringLiteral("Bow: 50%"));
        QCOMPARE(Text("RngLbl"), QStringLiteral("Range: 1000 Yrds"));
        QCOMPARE(ComputerSide, kComputerNeither);
        // The window opens with its sound; setting its own controls makes no click.
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect 7 1"});
        QCOMPARE(window_->size(), QSize(635, 393));
        QVERIFY(window_->windowFlags() & Qt::FramelessWindowHint);
    }

    // Without a battle the disposition, weapon, sabres and Gatling guns show the stored options, the
    // rest the historical values.
    void storedOptionsWithoutABattle() {
        CavalryDisposition() = 3;
        CavalryRifle() = 1;
        SabresIssued() = 1;
        GatlingGuns() = 1;
        // Differs from the historical 2000 on purpose: the label must show 2000 all the same, as
        // must the ammunition choice below, stored as 1 but shown as low.
        WarriorsInVillage() = 500;
        IndianAmmoLevel() = 1;
        window_->show();
        QVERIFY(Checked("Add2Cav"));
        QVERIFY(Checked("CavRf2"));
        QVERIFY(Checked("SabreBox"));
        QVERIFY(Checked("GatBox"));
        QCOMPARE(Text("WarriorLbl"), QStringLiteral("2000"));
        QVERIFY(Checked("IAmoLo"));
    }

    void sideNamesComeFromTheFirstScenario() {
        // Sorts before the ZAR000.k7s that init wrote, so its names are the ones expected. The
        // capitals in the extension show that letter case does not matter in the search.
        WriteScenarioWithSides(ProgramDir / "scenarios" / "AAA.K7S", "First Side", "Second Side");
        window_->show();
        QCOMPARE(W<QRadioButton>("CmpSideA")->text(), QStringLiteral("First Side"));
        QCOMPARE(W<QRadioButton>("CmpSideB")->text(), QStringLiteral("Second Side"));
        // Reading a scenario also replaces this label; the design text, seen when no scenario
        // opens, ends in a colon.
        QCOMPARE(Text("S2V"), QStringLiteral("Visibility"));
        QVERIFY(ui_->CallsStartingWith("ShowSystemMessage").empty());

        // Without a scenario file the names stay as they were, after a warning.
        std::filesystem::remove_all(ProgramDir / "scenarios");
        // The same window is shown again, so the names it read the first time are still in its
        // controls.
        Activate();
        QCOMPARE(ui_->CallsStartingWith("ShowSystemMessage"),
                 std::vector<std::string>{"ShowSystemMessage Warning|Could not open default file."});
        QCOMPARE(W<QRadioButton>("CmpSideA")->text(), QStringLiteral("First Side"));
    }

    void aNewWindowShowsTheDesignNamesWhenNoScenarioOpens() {
        // Removed before the first showing, so this window has never read any names and falls back
        // on those of its design.
        std::filesystem::remove_all(ProgramDir / "scenarios");
        window_->show();
        QCOMPARE(W<QRadioButton>("CmpSideA")->text(), QStringLiteral("Sioux-Cheyenne"));
        QCOMPARE(W<QRadioButton>("CmpSideB")->text(), QStringLiteral("US Cavalry"));
        QCOMPARE(Text("S2V"), QStringLiteral("Visibility:"));
    }

    void aRunningBattleShowsItsOptions() {
        window_->show();
        // Clicked but never confirmed with Start; the choice is still expected after the window is
        // hidden and shown again below.
        Click("S2A");
        BattleRunning = true;
        ComputerSide = kComputerSide2;
        AIStyle = kStyleAggressive;
        FogOfWar = 0;
        // Level 2 selects the random ammunition choice and readiness 125 the random readiness
        // choice.
        IndianAmmoLevel() = 2;
        IndianReadiness() = 125;
        WarriorsInVillage() = 1000;
        // The range is stored in hundreds of yards: 7 is shown as 700.
        VisibilityRange() = 7;
        RepeaterPct() = 60;
        CarbinePct() = 40;
        BowPct() = 0;
        Activate();
        for (const char* name : {"CmpSideB", "AIAgr", "FogOff", "IAmoRnd", "RdyRnd", "S2A"}) {
            QVERIFY2(Checked(name), name);
        }
        QCOMPARE(Text("WarriorLbl"), QStringLiteral("1000"));
        QCOMPARE(Text("RngLbl"), QStringLiteral("Range: 700 Yrds"));
        QCOMPARE(Text("IR1Lbl"), QStringLiteral("Repeater: 60%"));
        QVERIFY(!W("PBEMBox")->isEnabled());

        // A computer side the window has no choice for selects none.
        ComputerSide = 0;
        Activate();
        for (const char* name : {"CmpSideA", "CmpSideB", "CmpBoth", "CmpNone"})
            QVERIFY2(!Checked(name), name);
        // Showing the window leaves the odd value as it is; it is not replaced by one of the four
        // choices.
        QCOMPARE(ComputerSide, 0);
    }

    void playByEmailOnlyWhileTheComputerPlaysNeither() {
        window_->show();
        Click("PBEMBox");
        QVERIFY(Checked("PBEMBox"));
        Click("CmpSideB");
        // The computer side is written at the click itself and does not wait for Start, unlike the
        // other options.
        QCOMPARE(ComputerSide, kComputerSide2);
        QVERIFY(!Checked("PBEMBox"));
        QVERIFY(!W("PBEMBox")->isEnabled());
        Click("CmpBoth");
        QCOMPARE(ComputerSide, kComputerBoth);
        Click("CmpNone");
        QCOMPARE(ComputerSide, kComputerNeither);
        QVERIFY(W("PBEMBox")->isEnabled());
        // The box can be used again, but the tick lost when a computer side was chosen does not
        // come back.
        QVERIFY(!Checked("PBEMBox"));
        // Three changes of the computer side make three clicks; the click on PBEMBox has added
        // none.
        QCOMPARE(ClickSounds(), size_t{3});
        // A click on the choice already selected does nothing.
        Click("CmpNone");
        QCOMPARE(ClickSounds(), size_t{3});
    }

    void cancelKeepsTheComputerSideClicks() {
        window_->show();
        // A copy taken before the clicks, to compare with after Cancel.
        const auto options = SetupOptions;
        Click("CmpBoth");
        Click("FogOff");
        Arrow("WarriorUD", false);
        Click("XGame");
        QCOMPARE(window_->result(), 2);
        QCOMPARE(ComputerSide, kComputerBoth);
        // Only the control in the window was changed by the click on FogOff; the stored option is
        // untouched.
        QCOMPARE(FogOfWar, 1);
        QVERIFY(SetupOptions == options);
        QVERIFY(window_->ScenarioToLoad().empty());
    }

    void rifleSharesKeepTheirSum() {
        struct Case {
            std::array<int32_t, 3> start;
            const char* arrows;
            bool up;
            std::array<int32_t, 3> after;
        };
        // Each press moves 10 between the share pressed and one of the other two. An increase
        // takes from the larger: with 30, 20, 50 and Carbine up, Bow gives the 10 and the result
        // is 30, 30, 40. A decrease gives to the smaller: with 30, 30, 40 and Repeater down,
        // Carbine gets it and the result is 20, 40, 40. The sum stays 100.
        const Case kCases[] = {
            {{100, 0, 0}, "IRf1", true, {100, 0, 0}},   // at the top: nothing
            {{100, 0, 0}, "IRf1", false, {90, 10, 0}},  // the tie gives to the first other
            {{30, 20, 50}, "IRf2", true, {30, 30, 40}},
            {{30, 30, 40}, "IRf1", false, {20, 40, 40}},
            {{20, 40, 40}, "IRf3", true, {20, 30, 50}},
            {{40, 30, 30}, "IRf1", true, {50, 30, 20}},  // the tie takes from the second
            {{0, 50, 50}, "IRf1", false, {0, 50, 50}},   // at the bottom: nothing
        };
        // Without a battle the window would show the historical shares, and the starting values of
        // the cases would be ignored.
        BattleRunning = true;
        for (const Case& c : kCases) {
            RepeaterPct() = c.start[0];
            CarbinePct() = c.start[1];
            BowPct() = c.start[2];
            Activate();
            Arrow(c.arrows, c.up);
            QCOMPARE(ClickSounds(), size_t{1});  // sounding even when nothing changes
            // The arrows change only what the window holds; Start writes the shares to the
            // variables that Rifles reads.
            Click("StartBtn");
            QCOMPARE(Rifles(), c.after);
        }
        QCOMPARE(Text("IR1Lbl"), QStringLiteral("Repeater: 0%"));
        QCOMPARE(Text("IR2Lbl"), QStringLiteral("Carbine: 50%"));
    }

    void warriorsAndRangeStayWithinTheirBounds() {
        window_->show();
        Arrow("WarriorUD", true);  // 2000 is the top
        QCOMPARE(Text("WarriorLbl"), QStringLiteral("2000"));
        // The step is 500, so three presses go from 2000 to 500 and the fourth finds the lower
        // bound.
        for (int i = 0; i < 4; ++i) Arrow("WarriorUD", false);
        QCOMPARE(Text("WarriorLbl"), QStringLiteral("500"));
        // Five steps of 100 lead from 1000 to 500 and the sixth changes nothing. Going up, 15
        // steps reach 2000 and the sixteenth changes nothing.
        for (int i = 0; i < 6; ++i) Arrow("VisUD", false);
        QCOMPARE(Text("RngLbl"), QStringLiteral("Range: 500 Yrds"));
        for (int i = 0; i < 16; ++i) Arrow("VisUD", true);
        QCOMPARE(Text("RngLbl"), QStringLiteral("Range: 2000 Yrds"));
        // All 27 presses sound, including those made at a bound.
        QCOMPARE(ClickSounds(), size_t{1 + 4 + 6 + 16});
        Click("StartBtn");
        QCOMPARE(WarriorsInVillage(), 500);
        QCOMPARE(VisibilityRange(), 20);
    }

    void historicalSetUp() {
        window_->show();
        Click("CmpSideA");
        Click("AIDef");
        Click("S2A");
        Click("FogOff");
        Click("CavUnt");
        Click("CavRf2");
        Click("SabreBox");
        Click("GatBox");
        Click("IAmoHi");
        Click("RdyRnd");
        Arrow("WarriorUD", false);
        Arrow("VisUD", true);
        // Bow goes from 50 to 60 and Repeater, the larger of the other two, from 30 to 20, so the
        // button has shares to put back.
        Arrow("IRf3", true);
        ui_->Clear();
        Click("HistSetUp");
        // Only a minimum, since the controls that the button changes may sound as well.
        QVERIFY(ClickSounds() >= 1);
        // The first four are put back to the historical values. The last four are the choices
        // clicked above, which the button leaves alone: computer side, style, visibility and fog.
        for (const char* name :
             {"CavDiv", "CavRf1", "IAmoLo", "RdyLo", "CmpSideA", "AIDef", "S2A", "FogOff"}) {
            QVERIFY2(Checked(name), name);
        }
        QVERIFY(!Checked("SabreBox"));
        QVERIFY(!Checked("GatBox"));
        QCOMPARE(Text("WarriorLbl"), QStringLiteral("2000"));
        QCOMPARE(Text("RngLbl"), QStringLiteral("Range: 1000 Yrds"));
        QCOMPARE(Text("IR3Lbl"), QStringLiteral("Bow: 50%"));
        // Set after the button was pressed, so the 50 and 50 found below must have been written by
        // Start.
        CombatWeaponMixPct() = 70;
        CombatWeaponMixRest() = 30;
        Click("StartBtn");
        QCOMPARE(CombatWeaponMixPct(), 50);
        QCOMPARE(CombatWeaponMixRest(), 50);
        QCOMPARE(IndianReadiness(), 0);
        QCOMPARE(IndianAmmoLevel(), 0);
    }

    void startWritesTheOptions() {
        window_->show();
        ChargersShown() = 1;
        // Marks values that the window has no control for. Entry 13 and ChargersShown must come
        // through Start unchanged, while the reserved word and the last two morale modifiers must
        // be cleared to 0.
        SetupOptions[13] = 77;
        ReservedWords[1] = 9;
        MoraleModifier = {5, 30, 20};
        Click("CmpNone");
        Click("PBEMBox");
        Click("AIAgr");
        Click("S2A");
        Click("FogOff");
        Click("Add2Cav");
        Click("CavRf2");
        Click("SabreBox");
        Click("GatBox");
        Click("IAmoRnd");
        Click("RdyHi");
        Arrow("WarriorUD", false);
        Arrow("VisUD", false);
        Arrow("IRf1", true);
        Click("StartBtn");
        QCOMPARE(window_->result(), 1);
        QCOMPARE(ComputerSide, kComputerNeither);
        QCOMPARE(PlayByEmail, 1);
        QCOMPARE(AIStyle, kStyleAggressive);
        QCOMPARE(VisibilityAlways, 1);
        QCOMPARE(FogOfWar, 0);
        QCOMPARE(CavalryDisposition(), 3);
        QCOMPARE(CavalryRifle(), 1);
        QCOMPARE(SabresIssued(), 1);
        QCOMPARE(GatlingGuns(), 1);
        QCOMPARE(IndianAmmoLevel(), 2);
        QCOMPARE(IndianReadiness(), 100);
        // One step down from the historical 2000; the range likewise goes from 10 to 9.
        QCOMPARE(WarriorsInVillage(), 1500);
        QCOMPARE(VisibilityRange(), 9);
        // From 30, 20, 50 the press on Repeater takes 10 from Bow, the larger of the other two.
        QCOMPARE(Rifles(), (std::array<int32_t, 3>{40, 20, 40}));
        QCOMPARE(SetupOptions[13], 77);
        QCOMPARE(ChargersShown(), 1);
        QCOMPARE(ReservedWords[1], 0);
        QCOMPARE(MoraleModifier[1], 0);
        QCOMPARE(MoraleModifier[2], 0);
        QCOMPARE(window_->ScenarioToLoad(), ProgramDir / "scenarios" / "ZAR002.k7s");
    }

    void theDispositionNamesTheScenario() {
        struct Case {
            const char* choice;
            const char* file;
        };
        // Only ZAR000.k7s is in the folder, so for the other two choices the window names a file
        // that is not there.
        const Case kCases[] = {{"CavDiv", "ZAR000.k7s"}, {"CavUnt", "ZAR001.k7s"}, {"Add2Cav", "ZAR002.k7s"}};
        window_->show();
        for (const Case& c : kCases) {
            Activate();
            Click(c.choice);
            Click("StartBtn");
            QCOMPARE(window_->ScenarioToLoad().filename().string(), std::string(c.file));
        }
        // In whatever letter case the folder holds it.
        std::filesystem::rename(ProgramDir / "scenarios", ProgramDir / "Scenarios");
        // Folder and file both change their letter case. The path expected below is the spelling
        // on the disk, not the one the window would make up itself.
        std::filesystem::rename(ProgramDir / "Scenarios" / "ZAR000.k7s",
                                ProgramDir / "Scenarios" / "zar000.K7S");
        Activate();
        Click("CavDiv");
        Click("StartBtn");
        QCOMPARE(window_->ScenarioToLoad(), ProgramDir / "Scenarios" / "zar000.K7S");
    }

    void aModalShowingEndsWithStart() {
        TNewGame& window = *window_;
        // Armed before ShowModal, which returns only when the window closes; the timer fires in
        // the event loop inside it.
        QTimer::singleShot(50, &window, [&window] {
            QVERIFY(window.isVisible());
            QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("StartBtn")), Qt::LeftButton);
        });
        QCOMPARE(window.ShowModal(), 1);
        QVERIFY(!window.isVisible());
        QTimer::singleShot(50, &window, [&window] {
            QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("XGame")), Qt::LeftButton);
        });
        // The same window can be shown again after it was closed, and leaving with XGame answers 2
        // where Start answered 1.
        QCOMPARE(window.ShowModal(), 2);
    }

    void screenshot() {
        // Uses the real game folder, so that the picture shows the side names of its own
        // scenarios; init sets the temporary folder again for each test.
        ProgramDir = std::filesystem::path(VARROWMARK_GAME_DIR);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(WriteScreenshot(*window_, QStringLiteral("new_game_window")));

        // A running battle's options, with play by e-mail disabled.
        BattleRunning = true;
        ComputerSide = kComputerSide2;
        AIStyle = kStyleCautious;
        CavalryDisposition() = 3;
        CavalryRifle() = 1;
        GatlingGuns() = 1;
        IndianReadiness() = 125;
        IndianAmmoLevel() = 1;
        WarriorsInVillage() = 1500;
        RepeaterPct() = 100;
        CarbinePct() = 0;
        BowPct() = 0;
        VisibilityRange() = 20;
        // The changed options reach the controls only with a new showing.
        Activate();
        QVERIFY(WriteScreenshot(*window_, QStringLiteral("new_game_window_battle")));
    }
};

QTEST_MAIN(NewGameWindowTest)
#include "new_game_window_test.moc"
