// The standing-orders, message-delay and about windows: the orders read and written for each side,
// the threshold's odds and bounds, the delay's arrows and limits, the sounds; a real modal showing of
// each driven by a timer, and screenshots.

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "files/paths.h"
#include "model/battle_state.h"
#include "report_test_battle.h"
#include "support/recording_ui.h"
#include "ui/about_window.h"
#include "ui/arrow_pair.h"
#include "ui/message_delay_window.h"
#include "ui/standing_orders_window.h"
#include "window_support/screenshots.h"

namespace {

// Drives three dialogs with simulated mouse input on their child widgets, then checks the label
// texts, the calls logged by a RecordingUi and globals such as StandingOrdersBySide and
// MessageDelay. Those globals outlive a window, so init resets them and makes a new recorder
// before each test function. Tests of the standing-orders window set SideToMove before showing it,
// because the side decides which orders it reads. Where ShowModal is used, the clicks are queued
// on a timer first, since that call blocks until the window closes. Widgets are found by object
// name, and an unknown name ends the program through qFatal.
template <typename T = QWidget>
T* W(QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(QLatin1String(name));
    if (widget == nullptr) qFatal("no control %s", name);
    return widget;
}

// A press on the top (up) or bottom (down) arrow of an upright arrow pair.
void Arrow(QWidget& window, const char* name, bool up) {
    ArrowPair* pair = W<ArrowPair>(window, name);
    // Clicks three pixels in from the edge, on the middle column: with a height of 20, y is 3 for
    // up and 16 for down, the last row being 19.
    QTest::mouseClick(pair, Qt::LeftButton, {}, QPoint(pair->width() / 2, up ? 3 : pair->height() - 4));
}

void Click(QWidget& window, const char* name) {
    QTest::mouseClick(W(window, name), Qt::LeftButton);
}

// Clicks a button once the window is shown by its own modal loop.
void ClickWhenShown(QWidget& window, const char* name) {
    // The timer fires only once an event loop runs, so call this before ShowModal. The lambda
    // keeps the bare name pointer, so the text must still exist then, as a string literal does.
    QTimer::singleShot(30, &window, [&window, name] {
        QVERIFY(window.isVisible());
        Click(window, name);
    });
}

QString Text(QWidget& window, const char* name) {
    return W<QLabel>(window, name)->text();
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs init before and cleanup after
// each test function.
class SmallDialogsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<RecordingUi> ui_;

    // Counts by prefix, so the argument must hold enough of the logged call to tell one sound
    // number from another.
    size_t Sounds(const char* call) { return ui_->CallsStartingWith(call).size(); }

  private Q_SLOTS:
    void init() {
        // The tests count on the values set here, among them a threshold of 8 for both sides and a
        // MessageDelay of 1000.
        ResetBattleState();
        ui_ = std::make_unique<RecordingUi>();
    }

    // Frees the recorder before the next init; make_unique would otherwise build the new one while
    // the old one was still alive.
    void cleanup() { ui_.reset(); }

    void thresholdOdds() {
        const char* kOdds[] = {"5/1", "1/4", "1/3", "1/2", "3/4", "1/1",
                               "3/2", "2/1", "3/1", "4/1", "5/1", "5/1"};
        for (int32_t threshold = 0; threshold <= 11; ++threshold) {
            QCOMPARE(QLatin1String(AttackThresholdOdds(threshold)), QLatin1String(kOdds[threshold]));
        }
        // Values outside 1 to 10 read as "5/1" too, the same text as 10.
        QCOMPARE(QLatin1String(AttackThresholdOdds(-3)), QLatin1String("5/1"));
    }

    void theThresholdStaysWithinItsBoundsAndIsStoredAtOnce() {
        SideToMove = kSideCavalry;
        TStandingOrders window(nullptr);
        window.show();
        QCOMPARE(window.size(), QSize(353, 234));
        QCOMPARE(StandingOrdersBySide[2].attackThreshold, 8);
        QCOMPARE(Text(window, "Label2"), QStringLiteral("3/1+"));
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect 7 1"});
        // Starting from 8, two clicks reach 10 and the other eight change nothing.
        for (int i = 0; i < 10; ++i) Arrow(window, "UpDown1", true);
        QCOMPARE(Text(window, "Label2"), QStringLiteral("5/1+"));
        QCOMPARE(StandingOrdersBySide[2].attackThreshold, 10);
        // Nine clicks go from 10 down to 1; the last two meet the lower bound.
        for (int i = 0; i < 11; ++i) Arrow(window, "UpDown1", false);
        QCOMPARE(Text(window, "Label2"), QStringLiteral("1/4+"));
        QCOMPARE(StandingOrdersBySide[2].attackThreshold, 1);
        Arrow(window, "UpDown1", true);
        QCOMPARE(Text(window, "Label2"), QStringLiteral("1/3+"));
        // 10 up, 11 down and 1 up make 22.
        QCOMPARE(Sounds("PlaySoundEffect 6 1"), size_t{22});   // every click sounds, also at a bound
        QCOMPARE(StandingOrdersBySide[1].attackThreshold, 8);  // the other side's own
        window.done(1);
    }

    void theBoxesAreReadAndWrittenByOk() {
        // fire and command are stored before the window is shown, commandEnabled and commandShown
        // are the expected look of CmRngBox, and the last pair is what must be stored after Ok. In
        // the second case one click unticks the fire box, so fire goes from 1 to 0 while command
        // stays 1.
        struct Case {
            int32_t side, fire, command;
            bool commandEnabled, commandShown;
            bool clickFire, clickCommand;
            int32_t fireAfter, commandAfter;
        };
        const Case kCases[] = {
            {2, 0, 0, true, false, true, true, 1, 1},
            {2, 1, 1, true, true, true, false, 0, 1},
            {2, 1, 0, true, false, false, false, 1, 0},
            // Side 1 cannot keep to a command range: the box is off and Ok stores 0.
            {1, 0, 1, false, false, true, true, 1, 0},
            {1, 1, 1, false, false, false, false, 1, 0},
        };
        // One window serves all the cases, which also proves that each show() reads the side and
        // its orders afresh.
        TStandingOrders window(nullptr);
        for (const Case& c : kCases) {
            SideToMove = c.side;
            // A reference into the global array, so the later comparisons see what the window
            // itself wrote.
            StandingOrdersRecord& orders = StandingOrdersBySide[static_cast<size_t>(c.side)];
            orders.fireOnlyWithinEffectiveRange = c.fire;
            orders.maintainCommandRange = c.command;
            window.show();
            QCheckBox* fire = W<QCheckBox>(window, "FrRngBox");
            QCheckBox* command = W<QCheckBox>(window, "CmRngBox");
            QCOMPARE(fire->isChecked(), c.fire == 1);
            QCOMPARE(command->isEnabled(), c.commandEnabled);
            QCOMPARE(command->isChecked(), c.commandShown);
            if (c.clickFire) Click(window, "FrRngBox");
            // For side 1 the box is disabled and Qt ignores the click, so it stays unticked.
            if (c.clickCommand) Click(window, "CmRngBox");
            // The boxes take effect only through Ok.
            QCOMPARE(orders.fireOnlyWithinEffectiveRange, c.fire);
            // CanBtn is the Ok button here: it stores the boxes and closes with kModalOk.
            Click(window, "CanBtn");
            QCOMPARE(window.result(), kModalOk);
            QCOMPARE(orders.fireOnlyWithinEffectiveRange, c.fireAfter);
            QCOMPARE(orders.maintainCommandRange, c.commandAfter);
        }
        QCOMPARE(W<QCheckBox>(window, "CmRngBox")->text(),
                 QStringLiteral("Units Attempt  to Maintain Command Range"));
        QCOMPARE(W<QCheckBox>(window, "FrRngBox")->text(),
                 QStringLiteral("Fire only within effective Range"));
    }

    void messageDelayArrowsAndLimits() {
        QCOMPARE(MessageDelay, 1000);
        TMesDelay window(nullptr);
        window.show();
        QCOMPARE(window.size(), QSize(289, 65));
        QCOMPARE(Text(window, "oxLabel2"), QStringLiteral("Message Delay"));
        QCOMPARE(Text(window, "Label2"), QStringLiteral("1 Second(s)"));
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect 7 1"});
        // One arrow click moves the delay by 1000, which the label shows as one second.
        Arrow(window, "UpDown1", false);
        QCOMPARE(MessageDelay, 0);
        QCOMPARE(Text(window, "Label2"), QStringLiteral("0 Second(s)"));
        Arrow(window, "UpDown1", false);  // no lower than 0
        QCOMPARE(MessageDelay, 0);
        QCOMPARE(Text(window, "Label2"), QStringLiteral("0 Second(s)"));
        MessageDelay = 1000;
        // The clicks must build on the value just assigned: 1000 + 20 * 1000 = 21000. A window
        // counting from its own earlier 0 would end at 20000.
        for (int i = 0; i < 20; ++i) Arrow(window, "UpDown1", true);
        QCOMPARE(MessageDelay, 21000);
        QCOMPARE(Text(window, "Label2"), QStringLiteral("21 Second(s)"));
        for (int i = 0; i < 80; ++i) Arrow(window, "UpDown1", true);  // no upper limit
        QCOMPARE(Text(window, "Label2"), QStringLiteral("101 Second(s)"));
        // 2 down, 20 up and 80 up make 102, including the click that was held at 0.
        QCOMPARE(Sounds("PlaySoundEffect 6 1"), size_t{102});
        Click(window, "CanBtn");
        QCOMPARE(window.result(), kModalOk);
        QCOMPARE(MessageDelay, 101000);

        // A delay of a part of a second shows its whole seconds.
        MessageDelay = 2500;
        QCOMPARE(MessageDelayText(), std::string("2 Second(s)"));
    }

    void modalShowings() {
        SideToMove = kSideCavalry;
        TStandingOrders orders(nullptr);
        // Queued before ShowModal, and the click on CanBtn comes last because it ends the modal
        // loop.
        QTimer::singleShot(30, &orders, [&orders] {
            Arrow(orders, "UpDown1", false);
            Click(orders, "FrRngBox");
            Click(orders, "CanBtn");
        });
        QCOMPARE(orders.ShowModal(), kModalOk);
        QCOMPARE(StandingOrdersBySide[2].attackThreshold, 7);
        QCOMPARE(StandingOrdersBySide[2].fireOnlyWithinEffectiveRange, 0);  // the default 1, unchecked

        TMesDelay delay(nullptr);
        QTimer::singleShot(30, &delay, [&delay] {
            Arrow(delay, "UpDown1", true);
            Click(delay, "CanBtn");
        });
        QCOMPARE(delay.ShowModal(), kModalOk);
        QCOMPARE(MessageDelay, 2000);

        // Drops the calls logged by the two windows above, so that the full list compared below
        // holds the about window's sounds alone.
        ui_->Clear();
        TAboutMBld about(nullptr);
        ClickWhenShown(about, "ExitBtn");
        QCOMPARE(about.ShowModal(), kModalOk);
        QCOMPARE(about.size(), QSize(601, 362));
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"),
                 (std::vector<std::string>{"PlaySoundEffect 7 1", "PlaySoundEffect 6 1"}));
        QCOMPARE(Text(about, "VersionLbl"), QStringLiteral(" Version 2.00 Bld :06"));
        QCOMPARE(Text(about, "CreditHeading1"),
                 QStringLiteral("Game Design, Programming, Art, Sound, and Scenario Design:"));
        QCOMPARE(Text(about, "CreditHeading2"), QStringLiteral("Historical Essays:"));
        QCOMPARE(Text(about, "CreditHeading3"), QStringLiteral("Additional Development:"));
        // The strips and the text lie beside the picture, not over it.
        const QRect picture = W(about, "Image1")->geometry();
        for (const char* name : {"My_Panel2", "My_Panel3", "TitleLbl", "CreditHeading1"}) {
            QVERIFY2(!W(about, name)->geometry().intersects(picture), name);
            // QRect::right() is left + width - 1, the last column covered, so being below the
            // window's width means that no column is cut off.
            QVERIFY2(W(about, name)->geometry().right() < about.width(), name);
        }
    }

    void screenshots() {
        ProgramDir = std::filesystem::path(VARROWMARK_GAME_DIR);
        SideToMove = kSideCavalry;
        TStandingOrders orders(nullptr);
        orders.show();
        // show() merely asks for the window; this waits until the window system has exposed it,
        // before the picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(&orders));
        QVERIFY(WriteScreenshot(orders, QStringLiteral("standing_orders")));
        orders.done(1);
        // The side is changed while the window is closed, so the next show() picks up side 1.
        SideToMove = kSideWarriors;
        orders.show();
        QVERIFY(WriteScreenshot(orders, QStringLiteral("standing_orders_side1")));
        orders.done(1);

        TMesDelay delay(nullptr);
        delay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&delay));
        QVERIFY(WriteScreenshot(delay, QStringLiteral("message_delay")));
        delay.done(1);

        TAboutMBld about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(WriteScreenshot(about, QStringLiteral("about")));
        about.done(1);
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SmallDialogsTest)
#include "small_dialogs_test.moc"
