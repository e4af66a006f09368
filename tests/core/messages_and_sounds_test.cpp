/*
 * Checks the status texts, the sound table, and how messages and sounds are paced. The first tests
 * read the tables by number. The later ones call Ui() and read a recorder's log, which holds the
 * outer call and the calls it leads to: panel text, sound, file and wait. SoundOn, MessageDelay
 * and the random state are globals, so a test that depends on one sets it before the call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/status_messages.h"
#include "model/weapons.h"
#include "support/fixture_map.h"

namespace {

using Lines = std::vector<std::string>;

// Together with the next test this covers the numbers 1 to 50.
TEST(StatusMessagesTest, EveryNumberedText) {
    struct Case {
        int32_t id;
        const char* text;
    };
    const Case kCases[] = {
        {1, "Panic!"},
        {10, " Men Lost to Caltrops!"},
        {11, "Readying For Charge..."},
        {12, "Rally Succeeds!"},
        {13, "Rally Fails."},
        {14, "Searching for Active WarBands..."},
        {15, "Checking for Crazed Units..."},
        {17, "Rallying Units..."},
        {29, "Out of Control!"},
        {31, "No Units are Currently Active."},
        {32, "Unit is Disrupted!"},
        {33, "No Targets Found."},
        {34, "No Leaders Found."},
        {36, "Searching for Out of Command Units..."},
        {37, "Out of Command!"},
        {40, "Warriors are EnCamped!"},
        {41, "EnCampment Destroyed!"},
        {42, "Horses Scatter!"},
        {43, "Warriors Ready!"},
        {44, "Searching for UnControlled WarBands..."},
        {45, "Checking for ReSupply..."},
        {46, "ReSupplied!"},
        {47, " WarBands Escape!"},
        {48, "Searching For Escaping Warriors..."},
        {49, "The EnCampment Holds!"},
        {50, "The Horses Fail To Scatter!"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        // A null text ends the test here, because comparing a string with a null pointer further
        // down would be undefined.
        ASSERT_NE(StatusMessageText(c.id), nullptr);
        EXPECT_STREQ(StatusMessageText(c.id), c.text);
        // The number passed along is ignored except by the two counting messages.
        if (c.id != 10 && c.id != 47) {
            EXPECT_EQ(StatusMessageLine(c.id, 205), c.text);
        }
    }
}

// A missing text is reported in two ways: StatusMessageText gives nullptr, while StatusMessageLine
// gives an empty line even when a number is passed.
TEST(StatusMessagesTest, NumbersWithoutText) {
    const int32_t kWithoutText[] = {2,  3,  4,  5,  6,  7,  8,  9,  16, 18, 19, 20,
                                    21, 22, 23, 24, 25, 26, 27, 28, 30, 35, 38, 39};
    for (int32_t id : kWithoutText) {
        SCOPED_TRACE(id);
        EXPECT_EQ(StatusMessageText(id), nullptr);
        EXPECT_EQ(StatusMessageLine(id, 5), "");
    }
}

// The number is put in front without padding or a separator; the blank after it is the first
// character of texts 10 and 47 themselves.
TEST(StatusMessagesTest, CountingMessagesPutTheNumberFirst) {
    struct Case {
        int32_t id;
        int32_t number;
        const char* line;
    };
    const Case kCases[] = {
        {10, 12, "12 Men Lost to Caltrops!"},
        {10, 0, "0 Men Lost to Caltrops!"},
        {10, 105, "105 Men Lost to Caltrops!"},
        {47, 3, "3 WarBands Escape!"},
        {47, 1500, "1500 WarBands Escape!"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(StatusMessageLine(c.id, c.number), c.line);
    }
}

// File code and length do not depend on each other: 33 to 35 have a length but no file under their
// own number, 14 has a file and length 0, and 39 plays the file of 42.
TEST(SoundTableTest, FileCodesAndLengths) {
    struct Case {
        int32_t id;
        const char* code;  // nullptr: plays nothing
        int32_t lengthMs;
    };
    const Case kCases[] = {
        {0, nullptr, 0},  {1, nullptr, 0},  {2, "02", 2316},   {3, "03", 1950},   {4, "04", 2420},
        {5, "05", 1015},  {6, "06", 323},   {7, "07", 1587},   {8, "08", 1875},   {9, "09", 3581},
        {10, "10", 3721}, {11, "11", 1265}, {12, "12", 937},   {13, "13", 936},   {14, "14", 0},
        {15, "15", 3655}, {16, "16", 0},    {17, "17", 0},     {18, "18", 2182},  {19, "19", 0},
        {20, "20", 571},  {21, "21", 0},    {22, "22", 645},   {23, nullptr, 0},  {24, nullptr, 0},
        {25, "25", 0},    {26, "26", 850},  {27, "27", 0},     {28, "28", 4284},  {29, "29", 3250},
        {30, "30", 0},    {31, nullptr, 0}, {32, "32", 516},   {33, nullptr, 2002}, {34, nullptr, 1703},
        {35, nullptr, 2281}, {36, "36", 0}, {37, "37", 1382},  {38, "38", 0},     {39, "42", 0},
        {40, "40", 2688}, {41, "41", 6687}, {42, "42", 1886},  {43, "43", 2814},  {44, "44", 2551},
        {45, nullptr, 0}, {46, "46", 7801},
    };
    // The table needs a row for every sound number from 0 up, so a change of kSoundCount has to be
    // followed here.
    ASSERT_EQ(std::size(kCases), static_cast<size_t>(kSoundCount));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SoundLength(c.id), c.lengthMs);
        if (c.code == nullptr) {
            EXPECT_EQ(SoundFileCode(c.id), nullptr);
            EXPECT_EQ(SoundFileName(c.id), "");
        } else {
            ASSERT_NE(SoundFileCode(c.id), nullptr);
            EXPECT_STREQ(SoundFileCode(c.id), c.code);
            EXPECT_EQ(SoundFileName(c.id), std::string("v2") + c.code + ".wav");
        }
    }
}

// Variants 1 to 3 use the codes 33 to 35, whose own numbers play nothing. SoundLength is asked
// without a variant and gives the 2316 of the first file, so pacing does not follow the variant
// played.
TEST(SoundTableTest, CloseCombatHasFourFiles) {
    const char* const kVariants[] = {"02", "33", "34", "35"};
    for (int32_t variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_STREQ(SoundFileCode(kSoundCloseCombat, variant), kVariants[variant]);
        EXPECT_EQ(SoundLength(kSoundCloseCombat), 2316);
    }
}

// The headless pacing, seen through the recorder's log.
class MessagePacingTest : public BattleTest {};

// A sound counts towards the message delay: what is waited afterwards is the delay minus the
// sound's length, and nothing when that is 0 or less. Sound 8 lasts 1875, so a delay of 3000
// leaves 1125 and a delay of 1000 leaves none. The length is subtracted even with sound off, when
// no file plays. At the end the panel is cleared, unless noWait is set.
TEST_F(MessagePacingTest, StatusMessages) {
    struct Case {
        const char* what;
        int32_t id, number;
        bool noWait;
        int32_t sound;
        bool soundOn;
        int32_t delay;
        Lines calls;  // after the recorder's own line for the call
    };
    const Case kCases[] = {
        {"caltrops, sound longer than the delay", 10, 12, false, 8, true, 1000,
         {"SetUnitPanelText 12 Men Lost to Caltrops!", "PlaySoundEffect 8 2", "PlaySoundFile v208.wav 2",
          "SetUnitPanelText "}},
        {"caltrops, the rest of the delay", 10, 12, false, 8, true, 3000,
         {"SetUnitPanelText 12 Men Lost to Caltrops!", "PlaySoundEffect 8 2", "PlaySoundFile v208.wav 2",
          "WaitMilliseconds 1125", "SetUnitPanelText "}},
        {"delay equal to the sound", 10, 12, false, 8, true, 1875,
         {"SetUnitPanelText 12 Men Lost to Caltrops!", "PlaySoundEffect 8 2", "PlaySoundFile v208.wav 2",
          "SetUnitPanelText "}},
        {"long sound, no extra wait", 43, 0, false, 41, true, 1000,
         {"SetUnitPanelText Warriors Ready!", "PlaySoundEffect 41 2", "PlaySoundFile v241.wav 2",
          "SetUnitPanelText "}},
        {"no sound waits the delay", 14, 0, false, 0, true, 1000,
         {"SetUnitPanelText Searching for Active WarBands...", "WaitMilliseconds 1000", "SetUnitPanelText "}},
        {"no delay, no wait", 33, 0, false, 0, true, 0,
         {"SetUnitPanelText No Targets Found.", "SetUnitPanelText "}},
        {"no wait leaves the text", 36, 0, true, 0, true, 1000,
         {"SetUnitPanelText Searching for Out of Command Units..."}},
        {"no wait still plays the sound", 11, 4, true, 4, true, 5000,
         {"SetUnitPanelText Readying For Charge...", "PlaySoundEffect 4 2", "PlaySoundFile v204.wav 2"}},
        {"sound off still shortens the wait", 46, 7, false, 26, false, 1000,
         {"SetUnitPanelText ReSupplied!", "PlaySoundEffect 26 2", "WaitMilliseconds 150",
          "SetUnitPanelText "}},
        {"escapes", 47, 3, false, 22, true, 2000,
         {"SetUnitPanelText 3 WarBands Escape!", "PlaySoundEffect 22 2", "PlaySoundFile v222.wav 2",
          "WaitMilliseconds 1355", "SetUnitPanelText "}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SoundOn = c.soundOn;
        MessageDelay = c.delay;
        ui->Clear();
        Ui().ShowStatusMessage(c.id, c.number, c.noWait, c.sound);
        // The recorder logs the outer call with its arguments, noWait as 1 or 0, so the expected
        // list has to start with that line.
        Lines expected = {"ShowStatusMessage " + std::to_string(c.id) + " " + std::to_string(c.number) + " " +
                          (c.noWait ? "1" : "0") + " " + std::to_string(c.sound)};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(ui->calls, expected);
    }
}

// A text shown with noWait stays on the panel, so no clearing line comes between the two; the next
// text is what removes it.
TEST_F(MessagePacingTest, NextMessageReplacesANoWaitText) {
    Ui().ShowStatusMessage(kMsgSearchingOutOfCommand, 0, true, 0);
    Ui().SetUnitPanelText("Unit 5");
    EXPECT_EQ(ui->CallsStartingWith("SetUnitPanelText"),
              (Lines{"SetUnitPanelText Searching for Out of Command Units...", "SetUnitPanelText Unit 5"}));
}

// Panel messages differ from status messages in two ways. With sound off no effect is requested
// and the full delay is waited, and noWait skips the wait but the panel is still cleared. With
// sound on the rest is reckoned alike: 1000 - 850 = 150 for sound 26.
TEST_F(MessagePacingTest, PanelMessages) {
    struct Case {
        const char* what;
        int32_t sound;
        bool noWait;
        bool soundOn;
        int32_t delay;
        Lines calls;  // between the score and the clearing of the panel
    };
    const Case kCases[] = {
        {"sound off waits the full delay", 26, false, false, 1000, {"WaitMilliseconds 1000"}},
        {"sound on waits the rest", 26, false, true, 1000,
         {"PlaySoundEffect 26 2", "PlaySoundFile v226.wav 2", "WaitMilliseconds 150"}},
        {"long sound, no extra wait", 41, false, true, 1000,
         {"PlaySoundEffect 41 2", "PlaySoundFile v241.wav 2"}},
        {"no wait only skips the wait", 26, true, true, 1000,
         {"PlaySoundEffect 26 2", "PlaySoundFile v226.wav 2"}},
        {"no sound", 0, false, true, 2000, {"WaitMilliseconds 2000"}},
        {"no sound, no wait", 0, true, true, 2000, {}},
        {"sound off, no wait", 26, true, false, 1000, {}},
    };
    const std::string text = "Atk Odds: 3/1  Atk Loss: 6  Def Loss: 12";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SoundOn = c.soundOn;
        MessageDelay = c.delay;
        ui->Clear();
        Ui().ShowPanelMessage(text, c.sound, c.noWait);
        // The score comes after the text and before the sound and the wait, so it is already shown
        // while the message stands.
        Lines expected = {
            "ShowPanelMessage " + text + "|" + std::to_string(c.sound) + " " + (c.noWait ? "1" : "0"),
            "SetUnitPanelText " + text, "ShowScore"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        expected.push_back("SetUnitPanelText ");
        EXPECT_EQ(ui->calls, expected);
    }
}

// The next raw draw from `state`, by the generator's definition.
uint32_t DrawAfter(uint64_t state) {
    // Steps the state once, wrapping at 64 bits, and takes the upper 32 bits without their top
    // bit, which leaves 0 to 2147483647.
    return static_cast<uint32_t>(((state * kRandomMultiplier + 1) >> 32) & 0x7FFFFFFFu);
}

// The variant is the draw modulo 4: a draw of 6 gives variant 2 and so v234.wav. The state must
// end exactly one step further on, which would fail if the sound took two draws or none.
TEST_F(MessagePacingTest, CloseCombatSoundDrawsOnceWhileSoundIsOn) {
    const char* const kVariants[] = {"02", "33", "34", "35"};
    std::set<std::string> files;
    SoundOn = true;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (int32_t mode : {kSoundModeAsync, kSoundModeToEnd}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " mode " << mode);
            const uint64_t state = seed * 0x9e3779b97f4a7c15ull;
            // The state is set inside the loop over the modes, so both start from the same point
            // and must choose the same file.
            SetRandomState(state);
            ui->Clear();
            Ui().PlaySoundEffect(kSoundCloseCombat, mode);
            EXPECT_EQ(RandomState(), state * kRandomMultiplier + 1);
            const std::string file = std::string("v2") + kVariants[DrawAfter(state) % 4] + ".wav";
            EXPECT_EQ(ui->CallsStartingWith("PlaySoundFile"),
                      Lines{"PlaySoundFile " + file + " " + std::to_string(mode)});
            files.insert(file);
        }
    }
    // All four files have to come up over the 40 seeds, which a choice stuck on some of them would
    // not pass.
    EXPECT_EQ(files.size(), 4u);
}

// Sounds with a single file or none take no draw, and close combat takes none while sound is off.
// Switching sound on or off can therefore change what later draws from the same state give, which
// matters to anyone comparing two runs.
TEST_F(MessagePacingTest, NoDrawWhileSoundIsOffOrForOtherSounds) {
    struct Case {
        int32_t id;
        bool soundOn;
    };
    const Case kCases[] = {
        {kSoundCloseCombat, false}, {kSoundFire, true}, {kSoundUnitDestroyed, true}, {23, true}, {0, false},
    };
    for (const Case& c : kCases) {
        for (int32_t mode : {kSoundModeAsync, kSoundModeToEnd}) {
            SCOPED_TRACE(::testing::Message() << "sound " << c.id << " mode " << mode);
            SoundOn = c.soundOn;
            SetRandomState(4242);
            Ui().PlaySoundEffect(c.id, mode);
            EXPECT_EQ(RandomState(), 4242u);
        }
    }
}

// The mode reaches the file call unchanged, 1 for asynchronous and 2 for playing to the end.
// Sounds 23, 24 and 31 have no file code, so nothing plays even with sound on.
TEST_F(MessagePacingTest, WhichFilePlays) {
    struct Case {
        int32_t id;
        int32_t mode;
        bool soundOn;
        Lines files;
    };
    const Case kCases[] = {
        {kSoundFire, kSoundModeAsync, true, {"PlaySoundFile v205.wav 1"}},
        {kSoundWarning, kSoundModeToEnd, true, {"PlaySoundFile v213.wav 2"}},
        {kSoundClass2Fire, kSoundModeAsync, true, {"PlaySoundFile v242.wav 1"}},  // the file of sound 42
        {23, kSoundModeAsync, true, {}},
        {24, kSoundModeToEnd, true, {}},
        {31, kSoundModeAsync, true, {}},
        {kSoundFire, kSoundModeAsync, false, {}},
        {kSoundCavalryVictory, kSoundModeToEnd, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "sound " << c.id << " on " << c.soundOn);
        SoundOn = c.soundOn;
        ui->Clear();
        Ui().PlaySoundEffect(c.id, c.mode);
        // The recorder also logs the PlaySoundEffect call itself, even when nothing plays;
        // filtering by prefix leaves the file lines alone.
        EXPECT_EQ(ui->CallsStartingWith("PlaySoundFile"), c.files);
    }
}

// Wheels come before the other choices: the supply type gives them, and so does a Gatling gun,
// even for infantry with dismounted set. Otherwise cavalry that is not dismounted gets the mounted
// sound, and infantry the foot sound even with dismounted at 0.
TEST_F(MessagePacingTest, MoveSoundOfAUnit) {
    // The units below are placed on a hex, so this test needs a map, unlike the other pacing
    // tests.
    BuildFixtureMap(6, 6);
    struct Case {
        const char* what;
        int32_t side, unitType, dismounted, missileWeapon;
        int32_t sound;
    };
    const Case kCases[] = {
        {"mounted cavalry", kSideCavalry, kTypeCavalry, 0, kMissileCarbine, kSoundMountedMove},
        {"dismounted cavalry", kSideCavalry, kTypeCavalry, 1, kMissileCarbine, kSoundFootMove},
        {"mounted war band", kSideWarriors, kTypeCavalry, 0, kMissileBow, kSoundMountedMove},
        {"war band on foot", kSideWarriors, kTypeInfantry, 0, kMissileBow, kSoundFootMove},
        {"supply", kSideCavalry, kTypeSupply, 0, kMissileNone, kSoundWheelsMove},
        {"Gatling gun", kSideCavalry, kTypeInfantry, 1, kMissileGatling, kSoundWheelsMove},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitRecord& u = PlaceTestUnit(3, c.side, HexAt(2, 2));
        u.unitType = c.unitType;
        u.dismounted = c.dismounted;
        u.missileWeapon = c.missileWeapon;
        ui->Clear();
        Ui().PlayMoveSound(3);
        const std::string played = "PlaySoundEffect " + std::to_string(c.sound) + " 1";  // asynchronous
        EXPECT_EQ(ui->CallsStartingWith("PlaySoundEffect"), Lines{played});
    }
}

}  // namespace
