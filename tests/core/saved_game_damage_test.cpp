// Damaged saved games: every one is refused with a "Warning" naming the file and the fault, and the
// battle on show stays exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/byte_io.h"
#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "model/battle_state.h"
#include "support/battle_snapshot.h"
#include "support/saved_game_fixture.h"
#include "support/test_scenario.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kUnits = 6;
constexpr int32_t kFeatures = 3;
// The messages expected below give 120 for this, so valid hexes run from 0 to 119.
constexpr int32_t kHexes = kTestWidth * kTestHeight;
constexpr size_t kNameLength = 10;  // "ZAR000.k7s"

// Where each field of the test battle's file begins.
struct Layout {
    // The replay log is the one part whose length depends on the play, and everything after it
    // shifts by 14 bytes for each event. It must be set before any offset past the log is asked
    // for.
    int32_t replayCount;

    // The numbers start after 3 bytes, the name and one more byte: 3 + 10 + 1 = 14.
    size_t Body() const { return 3 + kNameLength + 1; }
    // A unit takes 74 bytes, 37 numbers of two bytes. Units count from 1 and fields from 0, so the
    // hex of unit 2 is at 14 + 74 + 2 = 90. Features count from 1 as well, but hexes from 0.
    size_t Unit(int32_t unit, int32_t field) const { return Body() + 74 * (unit - 1) + 2 * field; }
    size_t Feature(int32_t feature, int32_t field) const {
        return Body() + 74 * kUnits + 6 * (feature - 1) + 2 * field;
    }
    size_t Hex(int32_t hex, int32_t field) const {
        return Body() + 74 * kUnits + 6 * kFeatures + 6 * hex + 2 * field;
    }
    // Asking for the hex after the last one gives the end of the hex table: 14 + 444 + 18 + 720 =
    // 1196.
    size_t Statistics() const { return Hex(kHexes, 0); }
    size_t GameState(int32_t field) const { return Statistics() + 360 + 2 * field; }
    // Continues from the end of the 15 game state numbers and passes 56 bytes of other data. With
    // the statistics at 1196 the game state starts at 1556, and slot 0 is at 1556 + 30 + 56 =
    // 1642.
    size_t SetupSlot(int32_t slot) const { return GameState(15) + 36 + 20 + 2 * slot; }
    size_t ReplayCount() const { return SetupSlot(50) + 40; }
    // Seven numbers make an entry of 14 bytes. The unused entry 0 is in the file too, which is why
    // the snapshot starts at entry replayCount + 1.
    size_t Entry(int32_t entry, int32_t field) const { return ReplayCount() + 2 + 14 * entry + 2 * field; }
    size_t Snapshot(int32_t hex, int32_t field) const {
        return Entry(replayCount + 1, 0) + 10 * hex + 2 * field;
    }
    size_t Extension() const { return Snapshot(kHexes, 0); }
    // The block opens with a tag of four bytes and a version of one, so the length starts at 5.
    // The length takes four bytes, which puts the counts at 9.
    size_t ExtensionLength() const { return Extension() + 5; }
    size_t ExtensionCounts() const { return Extension() + 9; }
    size_t ExtensionUnit(int32_t unit, int32_t field) const {
        return ExtensionCounts() + 6 + 12 * (unit - 1) + 2 * field;
    }
    // The extension has its own tables behind three counts: 12 bytes for a unit, 6 for a feature
    // and 8 for a hex. Asked for hex kHexes, this gives the length of the whole file.
    size_t ExtensionHex(int32_t hex, int32_t field) const {
        return ExtensionCounts() + 6 + 12 * kUnits + 6 * kFeatures + 8 * hex + 2 * field;
    }
};

// Unit fields by their place in the record of the file.
constexpr int32_t kUnitHex = 1;
// Multiply by two for the byte inside the record: the leader, field 25, is at byte 50 of its
// unit's 74.
constexpr int32_t kUnitTurnStartHex = 17;
constexpr int32_t kUnitObjectiveHex = 22;
constexpr int32_t kUnitSymbol = 23;
constexpr int32_t kUnitLeader = 25;
constexpr int32_t kUnitCombatWeapon = 32;
constexpr int32_t kUnitMissileWeapon = 33;
constexpr int32_t kUnitClass = 34;

// Overwrites one number in place and leaves the length of the file alone. A wrong offset past the
// end throws from at() instead of writing outside the vector. The cases below put values from -3
// to 63001, and the messages must give back the same number.
void Put(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    const auto encoded = EncodeFileInt16(value).value();
    bytes.at(at) = encoded[0];
    bytes.at(at + 1) = encoded[1];
}

class SavedGameDamageTest : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        // The battle needs some play before it is saved: the cases below damage replay events 1
        // and 2, so at least two must be in the log.
        PlayABit();
        good = ReadBytes(SaveAs("good.gme"));
        layout.replayCount = ReplayLogCount;
        // Ties the hand-written offsets to the real file. If the format gains or loses a field,
        // this fails at once, before a test damages the wrong number.
        ASSERT_EQ(good.size(), layout.ExtensionHex(kHexes, 0));
        // Taken after the save and before any damaged load. One snapshot serves all cases of a
        // test, so a change that slipped through in one case would show in the later ones too.
        before = CaptureBattle();
        ui->Clear();
    }

    // Loads `bytes` as "damaged.gme", which must be refused with exactly `message`, leaving everything.
    void ExpectRefused(const std::vector<uint8_t>& bytes, const std::string& message) {
        WriteBytes(InSavedGames("damaged.gme"), bytes);
        // Clears the calls so that the message compared below can come from this load alone. The
        // exact list also rules out a second message.
        ui->Clear();
        EXPECT_FALSE(LoadGameFile(InSavedGames("damaged.gme"), false));
        EXPECT_EQ(
            ui->CallsStartingWith("ShowSystemMessage"),
            (std::vector<std::string>{
                "ShowSystemMessage Warning|Could not read saved game file damaged.gme: " + message + "."}));
        EXPECT_TRUE(ui->CallsStartingWith("ShowBattleDisplay").empty());
        // The message alone is not enough: a loader that read straight into the battle and then
        // found the fault would report it correctly and still spoil the game on show.
        ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    }

    std::vector<uint8_t> good;
    Layout layout{};
    std::unique_ptr<BattleSnapshot> before;
};

// Every field boundary of the file: the header's fields, a cut inside the name, then every number up
// to the extension block, every byte of its tag, version and length, and every number of its payload.
std::vector<size_t> FieldBoundaries(const Layout& at, size_t size) {
    std::vector<size_t> cuts = {0, 1, 2, 3, 8};
    // Up to the extension each number is two bytes wide, so steps of two hit each boundary. The
    // end itself is included, and the caller has to pass over it.
    for (size_t b = at.Body(); b <= at.Extension(); b += 2) cuts.push_back(b);
    for (size_t b = at.Extension() + 1; b < at.ExtensionCounts(); ++b) cuts.push_back(b);
    // Stops before the full size, since a cut there would be the whole good file.
    for (size_t b = at.ExtensionCounts(); b < size; b += 2) cuts.push_back(b);
    return cuts;
}

// Every cut is refused, except at the end of field 15 where a file of the base layout ends: a file that
// ends inside the tag is ours cut short, not one of the base layout with stray bytes.
TEST_F(SavedGameDamageTest, FileCutAtAnyFieldIsRefused) {
    for (const size_t length : FieldBoundaries(layout, good.size())) {
        if (length == layout.Extension()) continue;
        SCOPED_TRACE(length);
        const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<ptrdiff_t>(length));
        WriteBytes(InSavedGames("cut.gme"), cut);
        ui->Clear();
        ASSERT_FALSE(LoadGameFile(InSavedGames("cut.gme"), false));
        const auto messages = ui->CallsStartingWith("ShowSystemMessage");
        // An assertion and not an expectation, because the next check reads messages[0].
        ASSERT_EQ(messages.size(), 1u);
        // A search from the end that may match just at position 0 tests for a prefix. The rest of
        // the message names the part that was cut and differs from cut to cut.
        EXPECT_EQ(messages[0].rfind("ShowSystemMessage Warning|Could not read saved game file cut.gme: "
                                    "the file ends early in ",
                                    0),
                  0u)
            << messages[0];
        ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    }
}

TEST_F(SavedGameDamageTest, NumbersNamingWhatDoesNotExistAreRefused) {
    struct Case {
        const char* what;
        // Changes the copy of the good file it is given. It may insert or erase bytes as well as
        // overwrite them.
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string message;
    };
    const Layout& at = layout;
    // The first number past the map, so a check that is off by one would let it through.
    const int32_t offMap = kHexes;
    // Many rows sit just outside a limit in the same way: unit 7 of 6, camp 4 of 3, hex 120 of
    // 120. Others are negative or far too large. The longer name has 10 + 90 = 100 characters
    // against the 95 allowed. In "extension length" the third byte of the four goes up by one, so
    // the block claims 256 bytes more than the file has.
    const Case kCases[] = {
        {"unit hex", [&](auto& b) { Put(b, at.Unit(2, kUnitHex), offMap); },
         "unit 2's hex 120 is off the map"},
        {"negative unit hex", [&](auto& b) { Put(b, at.Unit(3, kUnitHex), -1); },
         "unit 3's hex -1 is off the map"},
        {"segment-start hex", [&](auto& b) { Put(b, at.Unit(5, kUnitTurnStartHex), 9999); },
         "unit 5's hex at the segment start 9999 is off the map"},
        {"objective hex", [&](auto& b) { Put(b, at.Unit(1, kUnitObjectiveHex), 63001); },
         "unit 1's objective hex 63001 is off the map"},
        {"leader", [&](auto& b) { Put(b, at.Unit(5, kUnitLeader), 7); }, "unit 5's leader 7 is out of range"},
        {"combat weapon", [&](auto& b) { Put(b, at.Unit(4, kUnitCombatWeapon), 50); },
         "unit 4's combat weapon 50 is out of range"},
        {"missile weapon", [&](auto& b) { Put(b, at.Unit(4, kUnitMissileWeapon), -1); },
         "unit 4's missile weapon -1 is out of range"},
        {"class", [&](auto& b) { Put(b, at.Unit(6, kUnitClass), 4); }, "unit 6's class 4 is out of range"},
        {"unit symbol", [&](auto& b) { Put(b, at.Unit(6, kUnitSymbol), -2); },
         "unit 6's symbol -2 is out of range"},
        {"camp hex", [&](auto& b) { Put(b, at.Feature(1, 1), offMap); }, "camp 1's hex 120 is off the map"},
        {"camp symbol", [&](auto& b) { Put(b, at.Feature(3, 2), -1); }, "camp 3's symbol -1 is out of range"},
        {"hex unit", [&](auto& b) { Put(b, at.Hex(7, 0), kUnits + 1); }, "hex 7's unit 7 is out of range"},
        {"hex marker", [&](auto& b) { Put(b, at.Hex(8, 1), -1); }, "hex 8's marker -1 is out of range"},
        {"hex camp", [&](auto& b) { Put(b, at.Hex(119, 2), kFeatures + 1); },
         "hex 119's camp 4 is out of range"},
        {"side to move", [&](auto& b) { Put(b, at.GameState(0), 3); }, "the side to move 3 is out of range"},
        {"second side to move", [&](auto& b) { Put(b, at.GameState(6), 0); },
         "the side to move 0 is out of range"},
        {"highlighted hex", [&](auto& b) { Put(b, at.GameState(1), offMap); },
         "the highlighted hex 120 is off the map"},
        {"selected unit", [&](auto& b) { Put(b, at.GameState(2), 7); },
         "the selected unit 7 is out of range"},
        {"battle result", [&](auto& b) { Put(b, at.GameState(3), 4); },
         "the battle result 4 is out of range"},
        {"view", [&](auto& b) { Put(b, at.GameState(4), 500); }, "the view position 500 is off the map"},
        {"zoom", [&](auto& b) { Put(b, at.GameState(5), 3); }, "the zoom level 3 is out of range"},
        {"cavalry disposition", [&](auto& b) { Put(b, at.SetupSlot(0), 4); },
         "the cavalry disposition 4 is out of range"},
        {"replay count over the room", [&](auto& b) { Put(b, at.ReplayCount(), 1500); },
         "the replay count 1500 is out of range"},
        {"negative replay count", [&](auto& b) { Put(b, at.ReplayCount(), -1); },
         "the replay count -1 is out of range"},
        {"replay unit", [&](auto& b) { Put(b, at.Entry(1, 0), 7); },
         "replay event 1's unit 7 is out of range"},
        {"replay kind", [&](auto& b) { Put(b, at.Entry(2, 1), 14); },
         "replay event 2's kind 14 is out of range"},
        {"replay hex", [&](auto& b) { Put(b, at.Entry(1, 2), offMap); },
         "replay event 1's hex 120 is off the map"},
        {"replay target", [&](auto& b) { Put(b, at.Entry(2, 3), 9); },
         "replay event 2's target 9 is out of range"},
        {"snapshot unit", [&](auto& b) { Put(b, at.Snapshot(40, 0), 7); },
         "snapshot hex 40's unit 7 is out of range"},
        {"snapshot symbol", [&](auto& b) { Put(b, at.Snapshot(41, 4), -1); },
         "snapshot hex 41's unit symbol -1 is out of range"},
        {"extension counts", [&](auto& b) { Put(b, at.ExtensionCounts(), kUnits - 1); },
         "the extension block was written for other tables than the scenario's"},
        {"extension version", [&](auto& b) { b.at(at.Extension() + 4) = 0; },
         "the extension block's version 0 is unknown"},
        {"extension length", [&](auto& b) { b.at(at.ExtensionLength() + 2) += 1; },
         "the file ends early in the extension block"},
        {"extension payload shorter than its values",
         [&](auto& b) {
             // The payload is 6 + 72 + 18 + 960 = 1056 bytes. Taking 2 from the lowest byte of the
             // length and cutting the last two bytes keeps length and file in agreement, so the
             // fault can be found just by reading the values: the zone of the last hex is missing.
             b.at(at.ExtensionLength() + 3) -= 2;
             b.erase(b.end() - 2, b.end());
         },
         "the file ends early in the extension block"},
        {"strength", [&](auto& b) { Put(b, at.ExtensionUnit(3, 0), -3); },
         "unit 3's strength -3 is out of range"},
        {"zone", [&](auto& b) { Put(b, at.ExtensionHex(9, 3), 7); }, "hex 9's zone 7 is out of range"},
        {"name longer than its room", [&](auto& b) { b.insert(b.begin() + 3, 90, 'x'); },
         "the scenario name is longer than 95 characters"},
        {"no name", [&](auto& b) { b.erase(b.begin() + 2, b.begin() + 3 + kNameLength); },
         "\"\" is not a scenario of the scenarios folder"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy. Some insert or erase bytes, and the offsets of the
        // layout would no longer fit a file damaged by an earlier case.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        ExpectRefused(bytes, c.message);
    }
}

}  // namespace
