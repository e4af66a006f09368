// The information lines and the unit card character for character: the hex line with its memory, the
// unit line, the camp line and the target line, fog of war's "?" and the units the cavalry has not
// seen, the card's picture and lines, and the box of a fallen leader.

#include "ui/info_panels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "files/paths.h"
#include "files/weapon_definitions.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/units.h"
#include "platform/pictures.h"
#include "platform/qt_symbol_bitmaps.h"
#include "ui/line_panel.h"
#include "ui/map_test_battle.h"
#include "ui/mouse_test_battle.h"
#include "ui/picture_panel.h"
#include "ui/unit_card_panel.h"
#include "window_support/fake_waiter.h"
#include "window_support/recording_sound_service.h"
#include "window_support/scripted_dialogs.h"

using namespace mouse_battle;

namespace {

// Compares, as exact strings, what the Show functions write into the panels of a small test
// window. initTestCase loads a battle, builds the window and attaches its panels once; init then
// rebuilds the mouse battle, empties the panels and drops the remembered hex line before each
// slot. A case changes global state such as Units, Hexes, Features or FogOfWar, calls a Show
// function and reads the panel back. That state outlives a case, so the loops that arrange their
// cases rebuild the battle before each one.
const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);

// One row of a table: arrange changes the freshly built battle, then the text shown for subject
// must equal line, blanks included. The name in what serves only the failure message.
struct LineCase {
    const char* what;
    std::function<void()> arrange;
    int32_t subject;  // the hex or unit the line is of
    std::string line;
};

}  // namespace

class InfoPanelsTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    QtSymbolBitmaps bitmaps_;
    FakeWaiter waiter_;
    RecordingSoundService sound_;
    ScriptedDialogs dialogs_;
    // Declared after the waiter, the sounds and the dialogs whose addresses it is given, so it is
    // destroyed before them.
    std::unique_ptr<MouseTestUi> ui_;
    QWidget window_;
    // The bar, the target label and the card are created as children of window_, which deletes
    // them; these pointers own nothing.
    QWidget* infoBar_ = nullptr;
    TMy_Panel* terPnl_ = nullptr;
    TMy_Panel* untPnl_ = nullptr;
    QLabel* eneLbl_ = nullptr;
    UnitCardPanel* card_ = nullptr;

    std::string Ter() const { return terPnl_->Caption().toStdString(); }
    std::string Unt() const { return untPnl_->Caption().toStdString(); }
    std::string Ene() const { return eneLbl_->text().toStdString(); }

    // Clears what the previous slot left behind. It writes straight to the widgets, which does not
    // reset the remembered hex line, so init has to call ForgetHexLine as well.
    void Blank() {
        terPnl_->SetCaption({});
        untPnl_->SetCaption({});
        eneLbl_->setText({});
        eneLbl_->hide();
        card_->SetPicture(QImage());
        card_->SetNameLine("");
        card_->SetGroupLine("");
        card_->SetStrengthLine("");
    }

  private Q_SLOTS:
    void initTestCase() {
        // QtTest runs no test slot after a failure in initTestCase, so the slots may count on
        // everything set up here.
        QVERIFY(folder_.isValid());
        // The battle is loaded from this copy, while ProgramDir points at the game folder itself.
        QVERIFY(CopyScenarios(kGameDir, folder_.path()));
        ProgramDir = PathOf(kGameDir);
        SetStartupState();
        InstallSymbolBitmaps(&bitmaps_);
        ui_ = std::make_unique<MouseTestUi>(UiSeams{&waiter_, &sound_, &dialogs_}, nullptr);
        InstallGameUi(ui_.get());
        QVERIFY(LoadWeaponDefinitions());
        QVERIFY(LoadTestBattle(folder_.path(), QStringLiteral("ZAR000.k7s")));

        window_.resize(760, 160);
        infoBar_ = new QWidget(&window_);
        infoBar_->setGeometry(0, 120, 623, kInfoBarHeight);
        untPnl_ = MakeUnitPanel(infoBar_);
        terPnl_ = MakeTerrainPanel(infoBar_);
        eneLbl_ = new QLabel(&window_);
        eneLbl_->setObjectName(QStringLiteral("EneLbl"));
        eneLbl_->move(4, 4);
        eneLbl_->hide();
        card_ = new UnitCardPanel(&window_);
        card_->move(630, 4);
        // The Show functions take no panel as argument and write to the ones attached here, so
        // this has to come before the first of them is called.
        AttachInfoPanels({terPnl_, untPnl_, eneLbl_, card_, infoBar_});
        ui_->AttachUnitPanel(untPnl_, infoBar_);
        // A child widget counts as visible only while its window is shown too; theTargetLine
        // relies on that when it asks eneLbl_.
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    // Takes back the pointers handed out in initTestCase while their targets still exist: the
    // panels first, then the installed ui, which is deleted only after it has been uninstalled.
    void cleanupTestCase() {
        AttachInfoPanels({});
        InstallGameUi(nullptr);
        InstallSymbolBitmaps(nullptr);
        ui_.reset();
    }

    // QtTest calls this before every test slot, so a slot starts from the same battle whatever the
    // one before it changed.
    void init() {
        BuildMouseBattle();
        Blank();
        ForgetHexLine();
    }

    void theHexLine() {
        // The hex number is row then column, so HexAt(5, 12) reads 0512. In Elv the first figure
        // follows layer 0 and the second adds what lies on it: woods turn 1/1 into 1/3 and a camp
        // into 1/2, while a hill in layer 0 gives 3/3. A pathCost of 5 takes the place of the
        // terrain's own cost in Cpm. The text is not cut at 50 characters: 47 of them plus "
        // Dist:3" make 54.
        const LineCase kCases[] = {
            {"the valley floor", [] {}, HexAt(4, 4), "Hex:0404  Type:Valley Elv:1/1 Cpm:1 Def:0 Zoc:-"},
            {"row 5, column 12", [] {}, HexAt(5, 12), "Hex:0512  Type:Valley Elv:1/1 Cpm:1 Def:0 Zoc:-"},
            {"no counting terrain layer: two blanks before Type",
             [] { Hexes[HexAt(3, 7)].layers[0] = NoHex; }, HexAt(3, 7),
             "Hex:0307  Type:? Elv:1/1 Cpm:- Def:0 Zoc:-"},
            {"woods over the valley", [] { Hexes[HexAt(5, 8)].layers[1] = kTerrainWoods; }, HexAt(5, 8),
             "Hex:0508  Type:Woods Elv:1/3 Cpm:2 Def:1 Zoc:-"},
            {"a hill", [] { Hexes[HexAt(6, 3)].layers[0] = kTerrainHill; }, HexAt(6, 3),
             "Hex:0603  Type:Hill Elv:3/3 Cpm:2 Def:1 Zoc:-"},
            {"an impassable cliff costs nothing shown", [] { Hexes[HexAt(6, 3)].layers[1] = kTerrainCliff; },
             HexAt(6, 3), "Hex:0603  Type:Cliff Elv:1/5 Cpm:- Def:3 Zoc:-"},
            {"a border hex: no cost", [] {}, HexAt(0, 5), "Hex:0005  Type:Valley Elv:1/1 Cpm:- Def:0 Zoc:-"},
            {"the path cost of the range", [] { Hexes[HexAt(4, 4)].pathCost = 5; }, HexAt(4, 4),
             "Hex:0404  Type:Valley Elv:1/1 Cpm:5 Def:0 Zoc:-"},
            {"a camp raises the height; the cavalry's zone", [] {}, CampHex(),
             "Hex:0111  Type:Valley Elv:1/2 Cpm:1 Def:0 Zoc:Cav"},
            {"the war bands' zone", [] {}, HexAt(4, 5), "Hex:0405  Type:Valley Elv:1/1 Cpm:1 Def:0 Zoc:Ind"},
            {"both zones",
             [] {
                 // zoc holds a unit for each side. With both entries set the line reads I-C, where
                 // a single one gives Ind or Cav.
                 Hexes[HexAt(4, 4)].zoc[kSideWarriors] = kFarBand;
                 Hexes[HexAt(4, 4)].zoc[kSideCavalry] = kFirer;
             },
             HexAt(4, 4), "Hex:0404  Type:Valley Elv:1/1 Cpm:1 Def:0 Zoc:I-C"},
            {"a unit selected: the distance, past 50 characters", [] { SelectedUnit = kFirer; }, HexAt(4, 6),
             "Hex:0406  Type:Valley Elv:1/1 Cpm:1 Def:0 Zoc:- Dist:3"},
            {"the computer moves: 50 blanks", [] { ComputerMoving = 1; }, HexAt(4, 4), std::string(50, ' ')},
        };
        for (const LineCase& c : kCases) {
            BuildMouseBattle();
            // With the memory dropped, ShowHexInfo can't skip the write, so the caption read below
            // comes from this call and not from an earlier case.
            ForgetHexLine();
            c.arrange();
            ShowHexInfo(c.subject);
            // QVERIFY2 is used instead of QCOMPARE so that the message names the row along with
            // the text found.
            QVERIFY2(Ter() == c.line, (std::string(c.what) + ": " + Ter()).c_str());
        }
    }

    // The line is written only when it changes; any other text written into the panel makes it forget
    // the last line, so the same hex shows again.
    void theHexLineComesBackAfterAnotherText() {
        ShowHexInfo(HexAt(4, 4));
        const std::string line = Ter();
        // This goes past the functions that drop the memory, so the line of hex 0404 still counts
        // as shown and the next call leaves the panel alone.
        terPnl_->SetCaption(QStringLiteral("scribbled"));
        ShowHexInfo(HexAt(4, 4));
        QCOMPARE(Ter(), std::string("scribbled"));  // the same line is not written twice

        // Both this call and SetTerrainPanelLine further down drop the remembered line, so the
        // same hex is written again after each.
        Ui().SetTerrainPanelText("Loading Battle...");
        QCOMPARE(Ter(), std::string("Loading Battle..."));
        ShowHexInfo(HexAt(4, 4));
        QCOMPARE(Ter(), line);

        SetTerrainPanelLine("");
        ShowHexInfo(HexAt(4, 4));
        QCOMPARE(Ter(), line);

        // Asked after the other texts have passed through the panel, so none of them may leave a
        // different colour behind.
        QCOMPARE(terPnl_->FontColor(), QColor(192, 192, 192));

        // Attaching the panels anew forgets it too.
        terPnl_->SetCaption({});
        AttachInfoPanels({terPnl_, untPnl_, eneLbl_, card_, infoBar_});
        ShowHexInfo(HexAt(4, 4));
        QCOMPARE(Ter(), line);
    }

    void theUnitLine() {
        // The tail shared by the cases that leave the company's points, ammunition, fatigue and
        // value alone and have it out of command.
        const std::string kRest = " MPs: 8 Amo:H Ftg: 0% Val:6 Ldr:X";
        // Amo goes by the rounds: 0 is X, 1 is 1, 2 is L and 4 is H+, while the untouched company
        // shows H. A fatigue of 2 reads 50%. Sts has a word for ready, disrupted, routed and
        // broken, and stays empty for any other status. Ldr:X means out of command, which also
        // covers a negative leader number and a unit that names itself without being a leader.
        const LineCase kCases[] = {
            {"a cavalry company", [] {}, kFirer,
             "Company A Cls: Avg  Sts:Rdy  Men:60  Mor:70  Com:16 Fire:8" + kRest},
            {"disrupted, low on ammunition, tired",
             [] {
                 Units[kFirer].status = kStatusDisrupted;
                 Units[kFirer].ammo = 2;
                 Units[kFirer].fatigue = 2;
             },
             kFirer,
             "Company A Cls: Avg  Sts:Dsrpt  Men:60  Mor:70  Com:16 Fire:8 MPs: 8 Amo:L Ftg: 50% Val:6 "
             "Ldr:X"},
            {"routed, one round, losses and spent points",
             [] {
                 // Nine lost of 60 leave Men:51, and MPs shows movePointsLeft as it stands, 3 in
                 // place of 8.
                 Units[kFirer].status = kStatusRouted;
                 Units[kFirer].ammo = 1;
                 Units[kFirer].menLost = 9;
                 Units[kFirer].movePointsLeft = 3;
             },
             kFirer,
             "Company A Cls: Avg  Sts:Rout  Men:51  Mor:70  Com:13 Fire:7 MPs: 3 Amo:1 Ftg: 0% Val:6 Ldr:X"},
            {"broken and out of ammunition",
             [] {
                 // Fire drops to 0 with the ammunition while Com keeps 5. theUnitCard has the same
                 // 5 for a company with no ammunition whose status is left alone.
                 Units[kFirer].status = kStatusBroken;
                 Units[kFirer].ammo = 0;
             },
             kFirer,
             "Company A Cls: Avg  Sts:Brkn  Men:60  Mor:70  Com:5 Fire:0 MPs: 8 Amo:X Ftg: 0% Val:6 Ldr:X"},
            {"more ammunition than the scale", [] { Units[kFirer].ammo = 4; }, kFirer,
             "Company A Cls: Avg  Sts:Rdy  Men:60  Mor:70  Com:16 Fire:8 MPs: 8 Amo:H+ Ftg: 0% Val:6 Ldr:X"},
            {"a status outside the four: nothing after Sts:", [] { Units[kFirer].status = kStatusDestroyed; },
             kFirer, "Company A Cls: Avg  Sts:  Men:60  Mor:70  Com:16 Fire:8" + kRest},
            {"a dismounted supply unit",
             [] {
                 // XMnt needs both the supply type and the flag; the next case sets the flag alone
                 // and expects no mark.
                 Units[kFirer].unitType = kTypeSupply;
                 Units[kFirer].dismounted = 1;
             },
             kFirer, "Company A Cls: Avg  Sts:Rdy XMnt  Men:60  Mor:70  Com:16 Fire:8" + kRest},
            {"a dismounted cavalry unit: no XMnt", [] { Units[kFirer].dismounted = 1; }, kFirer,
             "Company A Cls: Avg  Sts:Rdy  Men:60  Mor:70  Com:16 Fire:8" + kRest},
            {"no missile weapon: no Fire",
             [] {
                 // Without a missile weapon the Fire field is left out altogether, whereas a
                 // company merely out of ammunition still shows Fire:0.
                 Units[kFirer].missileWeapon = kMissileNone;
                 Units[kFirer].unitClass = kClassCrack;
             },
             kFirer, "Company A Cls: Crack  Sts:Rdy  Men:60  Mor:70  Com:16" + kRest},
            {"a hidden enemy shows its men and ? for the rest", [] { FogOfWar = 1; }, kFarBand,
             "Oglala Band 4 Cls: ?  Sts:Rdy  Men:90  Mor:?  Com:? Fire:? MPs: 8 Amo:? Ftg: 0% Val:0 Ldr:X"},
            {"an enemy that fought a close combat is no longer hidden",
             [] {
                 // FogOfWar stays on, yet closeCombatSeen brings back the class, Mor, Com, Fire
                 // and Amo that the case before shows as "?".
                 FogOfWar = 1;
                 Units[kFarBand].closeCombatSeen = 1;
             },
             kFarBand,
             "Oglala Band 4 Cls: Avg  Sts:Rdy  Men:90  Mor:70  Com:16 Fire:11 MPs: 8 Amo:H Ftg: 0% Val:0 "
             "Ldr:X"},
            {"a leader commanding itself", [] {}, kLeader,
             "Crazy Elk Cls: Avg  Sts:Rdy  Men:45  Mor:70  Com:8 Fire:10 MPs: 8 Amo:H Ftg: 0% Val:0 "
             "Ldr:+2/6"},
            {"a leader of rating 0 commanding itself", [] { Units[kLeader].leaderRating = 0; }, kLeader,
             "Crazy Elk Cls: Avg  Sts:Rdy  Men:45  Mor:70  Com:8 Fire:10 MPs: 8 Amo:H Ftg: 0% Val:0 Ldr:0/6"},
            {"commanded by a leader of rating 0",
             [] {
                 // The band names another unit as its leader, so Ldr holds the rating alone: 0
                 // without a sign, +2 or -1 with one. A leader commanding itself adds a second
                 // figure, as in +2/6 and 0/6.
                 Units[kFarBand].commandingLeader = kLeader;
                 Units[kLeader].leaderRating = 0;
             },
             kFarBand,
             "Oglala Band 4 Cls: Avg  Sts:Rdy  Men:90  Mor:70  Com:16 Fire:11 MPs: 8 Amo:H Ftg: 0% Val:0 "
             "Ldr:0"},
            {"commanded by a leader of rating -1",
             [] {
                 Units[kFarBand].commandingLeader = kLeader;
                 Units[kLeader].leaderRating = -1;
             },
             kFarBand,
             "Oglala Band 4 Cls: Avg  Sts:Rdy  Men:90  Mor:70  Com:16 Fire:11 MPs: 8 Amo:H Ftg: 0% Val:0 "
             "Ldr:-1"},
            {"commanded by a leader of rating 2", [] { Units[kFarBand].commandingLeader = kLeader; },
             kFarBand,
             "Oglala Band 4 Cls: Avg  Sts:Rdy  Men:90  Mor:70  Com:16 Fire:11 MPs: 8 Amo:H Ftg: 0% Val:0 "
             "Ldr:+2"},
            {"naming itself without being a leader: out of command",
             [] { Units[kFirer].commandingLeader = kFirer; }, kFirer,
             "Company A Cls: Avg  Sts:Rdy  Men:60  Mor:70  Com:16 Fire:8" + kRest},
            {"a negative leader: out of command", [] { Units[kFirer].commandingLeader = -1; }, kFirer,
             "Company A Cls: Avg  Sts:Rdy  Men:60  Mor:70  Com:16 Fire:8" + kRest},
        };
        for (const LineCase& c : kCases) {
            BuildMouseBattle();
            c.arrange();
            ShowUnitInfo(c.subject);
            QVERIFY2(Unt() == c.line, (std::string(c.what) + ": " + Unt()).c_str());
        }
    }

    // A unit the cavalry has not seen is not described: the line is emptied and the card kept.
    void anUnseenUnitShowsNothing() {
        // The first unit fills both the line and the card, so the second call has a line to empty
        // and a card to keep.
        ShowUnitInfo(kFirer);
        const QString name = card_->NameLine();
        ShowUnitInfo(kUnseenBand);
        QCOMPARE(Unt(), std::string());
        QCOMPARE(card_->NameLine(), name);
        // Aimed at as a target, the same band leaves the label hidden instead of showing an empty
        // text.
        ShowTargetInfo(Units[kUnseenBand].hex);
        QVERIFY(eneLbl_->isHidden());
        QCOMPARE(card_->NameLine(), name);
    }

    void theCampLine() {
        // What shows depends on the band standing on the camp. With none, or with one the cavalry
        // has not seen, the text is " Indian Camp " with a blank at each end. A band that is shown
        // adds its name, its men and the readiness; under fog of war the name and the men drop
        // out, and the group and the readiness remain.
        const LineCase kCases[] = {
            {"a horse herd", [] {}, kHerd, "Indian Horse Herd"},
            {"a feature of another kind counts as a herd", [] { Features[kCamp].kind = 3; }, kCamp,
             "Indian Horse Herd"},
            {"an empty camp", [] {}, kCamp, " Indian Camp "},
            {"a camp with its band", [] { Units[kCampBand].shown = 1; }, kBandCamp,
             "Oglala Band 10-Oglala Camp  Men: 90 Rdy: 50%"},
            {"a camp with a hidden band: the group, Camp and the readiness",
             [] {
                 Units[kCampBand].shown = 1;
                 FogOfWar = 1;
             },
             kBandCamp, "Oglala Camp  Rdy: 50%"},
            {"a camp whose band the cavalry has not seen looks empty", [] {}, kBandCamp, " Indian Camp "},
        };
        for (const LineCase& c : kCases) {
            BuildMouseBattle();
            c.arrange();
            // Red goes in first, so the white found afterwards must have been set by
            // ShowFeatureInfo itself.
            untPnl_->SetFontColor(Qt::red);
            ShowFeatureInfo(c.subject, Features[c.subject].hex);
            QVERIFY2(Unt() == c.line, (std::string(c.what) + ": " + Unt()).c_str());
            QCOMPARE(untPnl_->FontColor(), QColor(Qt::white));
        }
    }

    void theTargetLine() {
        // init has hidden the label, so its being visible afterwards is the work of this call.
        ShowTargetInfo(Units[kFarBand].hex);
        QVERIFY(eneLbl_->isVisible());
        QCOMPARE(Ene(),
                 std::string("Oglala Band 4 Cls: Avg  Sts:Rdy  Men:90  Mor:70  Com:16 Fire:11 MPs: 8 Amo:H "
                             "Ftg: 0% Val:0 Ldr:X"));
        QCOMPARE(card_->NameLine(), QStringLiteral("Oglala Band 4"));

        // On a camp the camp line, and the card stays as it was.
        Units[kCampBand].shown = 1;
        ShowTargetInfo(BandCampHex());
        QCOMPARE(Ene(), std::string("Oglala Band 10-Oglala Camp  Men: 90 Rdy: 50%"));
        QCOMPARE(card_->NameLine(), QStringLiteral("Oglala Band 4"));
        ShowTargetInfo(HerdHex());
        QCOMPARE(Ene(), std::string("Indian Horse Herd"));

        // Hidden first, so the call for an empty hex has to leave the label as it is and not bring
        // it back.
        HideTargetInfo();
        QVERIFY(eneLbl_->isHidden());
        ShowTargetInfo(HexAt(5, 5));  // nothing there
        QVERIFY(eneLbl_->isHidden());
    }

    void theUnitCard() {
        struct CardCase {
            const char* what;
            std::function<void()> arrange;
            int32_t unit;
            int32_t picture;
            QString strength, name, group;
        };
        // The three figures are the Com, Fire and MPs of the unit line: Company A's 16, 8 and 8
        // become [16-8-8]. A fire power or a movement of zero is written X. Fog of war puts "?"
        // for the first two but leaves the movement readable, as the unit line does with its MPs.
        const CardCase kCases[] = {
            {"a company: its own symbol", [] {}, kFirer, 4, "[16-8-8]", "Company A", "Harrick's Battalion"},
            {"a leader with a portrait", [] {}, kLeader, 115, "[8-10-8]", "Crazy Elk", "Oglala"},
            {"no fire power and no points left: X",
             [] {
                 Units[kFirer].ammo = 0;
                 Units[kFirer].movePointsLeft = 0;
             },
             kFirer, 4, "[5-X-X]", "Company A", "Harrick's Battalion"},
            {"a hidden enemy", [] { FogOfWar = 1; }, kFarBand, 41, "[?-?-8]", "Oglala Band 4", "Oglala"},
        };
        for (const CardCase& c : kCases) {
            BuildMouseBattle();
            c.arrange();
            ShowUnitCard(c.unit);
            QVERIFY2(card_->StrengthLine() == c.strength,
                     qPrintable(c.what + (": " + card_->StrengthLine())));
            QCOMPARE(card_->NameLine(), c.name);
            QCOMPARE(card_->GroupLine(), c.group);
            const QImage symbol = UnitSymbolPicture(bitmaps_, c.picture, 2);
            QVERIFY2(!symbol.isNull(), c.what);
            const QImage shown = card_->PictureImage();
            // The two images may store their pixels differently, so the expected one is converted
            // to the format of the shown one before the comparison.
            const QImage expected = symbol.convertToFormat(shown.format());
            // Samples the top left corner, the middle of the symbol, and its last pixel within 50
            // by 50: a symbol 64 wide is read at 49, one 40 wide at 39.
            for (const QPoint p :
                 {QPoint(0, 0), QPoint(symbol.width() / 2, symbol.height() / 2),
                  QPoint(std::min(symbol.width(), 50) - 1, std::min(symbol.height(), 50) - 1)}) {
                QVERIFY2(shown.pixel(p) == expected.pixel(p), c.what);
            }
        }

        // A unit on a camp leaves the card unchanged.
        BuildMouseBattle();
        // Company A is put on the card first, so its name would be lost if either call for the
        // band on its camp wrote there.
        ShowUnitCard(kFirer);
        Units[kCampBand].shown = 1;
        ShowUnitCard(kCampBand);
        QCOMPARE(card_->NameLine(), QStringLiteral("Company A"));
        ShowUnitInfo(kCampBand);
        QCOMPARE(card_->NameLine(), QStringLiteral("Company A"));
    }

    // The core announces a fallen leader through the windows' message box: the name and " Has Fallen!",
    // Ok, 4000 ms, the portrait, and the sound of the side or of the great leaders.
    void aFallenLeaderIsAnnounced() {
        struct Case {
            int32_t unit, side, portrait;
            std::string box;
        };
        // The last figure of the box is the portrait passed in. The second can't be told from the
        // side alone: the two cavalry units get 28 and 9, the two warrior units 28 and 10.
        const Case kCases[] = {
            {82, kSideCavalry, 116, "Unit 82 Has Fallen!|1 28 4000 116"},
            {84, kSideCavalry, 102, "Unit 84 Has Fallen!|1 9 4000 102"},
            {1, kSideWarriors, 115, "Unit 1 Has Fallen!|1 28 4000 115"},
            {7, kSideWarriors, 109, "Unit 7 Has Fallen!|1 10 4000 109"},
        };
        for (const Case& c : kCases) {
            PlaceTestUnit(c.unit, c.side, HexAt(8, 8)).shown = 1;
            // dialogs_ gathers boxes over all cases. Emptied here, it must hold exactly one
            // afterwards, so a second box would fail the comparison too.
            dialogs_.msgBoxes.clear();
            Ui().AnnounceLeaderFallen(c.unit, c.portrait);
            QCOMPARE(dialogs_.msgBoxes, std::vector<std::string>{c.box});
        }
    }

    // The card's lines are as wide as the card: a long name is drawn smaller to fit, a short one keeps
    // the card's size.
    void aLongTargetLineIsDrawnSmallerWithinItsRoom() {
        struct Case {
            int room;
            bool smaller;
        };
        // With 2000 pixels of room the line keeps its usual size; with 420 it has to go below 11
        // pixels to fit.
        for (const Case c : {Case{2000, false}, Case{420, true}}) {
            eneLbl_->setMaximumWidth(c.room);
            ShowTargetInfo(Units[kFarBand].hex);
            QVERIFY2(eneLbl_->width() <= c.room, qPrintable(QString::number(eneLbl_->width())));
            // Measured in the font the label ended up with, so the text must fit by being drawn
            // smaller and not by being cut off.
            QVERIFY(QFontMetrics(eneLbl_->font()).horizontalAdvance(eneLbl_->text()) <= eneLbl_->width());
            QCOMPARE(eneLbl_->font().pixelSize() < 11, c.smaller);
        }
        // The label is shared by the slots, and init does not reset its maximum width, so the
        // limit is lifted here.
        eneLbl_->setMaximumWidth(QWIDGETSIZE_MAX);
    }

    void aLongNameFitsTheCardsWidth() {
        struct Case {
            const char* line;
            // A pointer to the setter lets one loop drive all three lines of the card; line is the
            // object name of the label that setter fills.
            void (UnitCardPanel::*set)(const std::string&);
            std::string text;
            bool smaller;
        };
        const Case kCases[] = {
            {"UNam", &UnitCardPanel::SetNameLine, "Regimental Headquarters", true},
            {"UNam", &UnitCardPanel::SetNameLine, "Dravik", false},
            {"GNam", &UnitCardPanel::SetGroupLine, "Scouting Battalion Staff", true},
            {"CFMLbl", &UnitCardPanel::SetStrengthLine, "[3-2-10]", false},
        };
        for (const Case& c : kCases) {
            (card_->*c.set)(c.text);
            auto* line = card_->findChild<QLabel*>(QString::fromLatin1(c.line));
            QVERIFY(line != nullptr);
            QVERIFY2(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->width(),
                     qPrintable(line->text()));
            // Checked in both directions: a long text must shrink below 11 pixels, and a short one
            // must not shrink without need.
            QVERIFY2((line->font().pixelSize() < 11) == c.smaller, qPrintable(line->text()));
            // The label keeps the complete text; only the font gives way.
            QCOMPARE(line->text(), QString::fromStdString(c.text));
        }
    }
};

// The macro creates the QApplication before the test object, which matters because window_ is a
// widget held by value in the class.
QTEST_MAIN(InfoPanelsTest)
#include "info_panels_test.moc"
