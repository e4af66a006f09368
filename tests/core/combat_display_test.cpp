/*
 * Checks what the player hears and sees when a unit fires or a leader falls. FireSoundOf and
 * LeaderFallenSound choose sound numbers from the global unit and weapon tables, and AnimateFire
 * and AnnounceLeaderFallen turn such choices into interface calls. The fixture's ui records those
 * calls as strings, so their order and arguments can be compared exactly, while the random state
 * shows how many draws were made.
 */
#include "model/combat_display.h"

#include <string>
#include <vector>

#include "model/game_ui.h"
#include "model/random.h"
#include "model/weapons.h"
#include "support/combat_fixture.h"

namespace {

class CombatDisplayTest : public CombatTest {};

// Result 1 is a misfire and gives sound 13, while result 0 leaves the choice to the weapon. Sound
// 5 is the fallback when no weapon rule applies.
TEST_F(CombatDisplayTest, EachShotPlaysTheSoundOfItsWeapon) {
    struct Case {
        int32_t weapon;
        int32_t result;
        int32_t sound;
    };
    const Case kCases[] = {
        {kMissileCarbine, 1, 13}, {kMissileGatling, 0, 3},  {kMissileRepeater, 0, 44},
        {kMissileBow, 0, 38},     {kMissileCarbine, 0, 39}, {kMissileNone, 0, 5},
    };
    PlaceFighter(3, kSideCavalry, HexAt(4, 3), kMissileCarbine, kCombatRevolver);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " result " << c.result);
        Units[3].missileWeapon = c.weapon;
        EXPECT_EQ(FireSoundOf(3, c.result), c.sound);
    }
    // A class-0 weapon that is neither the repeater nor the Gatling gun.
    MissileWeapons[kMissileCarbine].weaponClass = 0;
    Units[3].missileWeapon = kMissileCarbine;
    EXPECT_EQ(FireSoundOf(3, 0), 5);
}

TEST_F(CombatDisplayTest, WithoutAViewAShotFlashesTwiceAndDrawsBothPauses) {
    PlaceFighter(3, kSideCavalry, HexAt(4, 3), kMissileCarbine, kCombatRevolver);
    SetRandomState(4242);
    // The two pauses, 100 to 399 milliseconds each, are drawn ahead of time, and the seed is then
    // set back so that AnimateFire must draw the same numbers in the same order. The state kept in
    // after also rules out a third draw.
    const int32_t first = 100 + RandomBelow(300);
    const int32_t second = 100 + RandomBelow(300);
    const uint64_t after = RandomState();
    SetRandomState(4242);

    Ui().AnimateFire(3, 0, HexAt(4, 6));

    EXPECT_EQ(RandomState(), after);
    const std::vector<std::string> expected = {
        "AnimateFire 3 0 " + std::to_string(HexAt(4, 6)),
        "PlaySoundEffect 39 1",
        "PlaySoundFile v242.wav 1",
        "SetUnitPanelText Carbine Fire...",
        "BlitMapView",
        "RefreshMap",
        "WaitMilliseconds " + std::to_string(first),
        "BlitMapView",
        "RefreshMap",
        "WaitMilliseconds " + std::to_string(second),
    };
    EXPECT_EQ(ui->calls, expected);
}

// A misfire shows no flash, so the map is neither drawn nor refreshed and the wait is a fixed 500
// milliseconds. The text still names the weapon.
TEST_F(CombatDisplayTest, AMisfireWaitsWithoutALineOrADraw) {
    PlaceFighter(3, kSideCavalry, HexAt(4, 3), kMissileGatling, kCombatRevolver);
    const uint64_t before = RandomState();
    Ui().AnimateFire(3, 1, HexAt(4, 6));
    EXPECT_EQ(RandomState(), before);
    EXPECT_EQ(ui->calls,
              (std::vector<std::string>{"AnimateFire 3 1 " + std::to_string(HexAt(4, 6)),
                                        "PlaySoundEffect 13 1", "PlaySoundFile v213.wav 1",
                                        "SetUnitPanelText Gatling Gun Fire...", "WaitMilliseconds 500"}));
}

// The sound depends on unit number and side together: unit 44 gets 28 among the warriors but the
// ordinary 9 in the cavalry. Other fallen warriors get 10.
TEST_F(CombatDisplayTest, AFallenLeaderIsAnnouncedWithTheSoundOfHisSide) {
    struct Case {
        int32_t unit;
        int32_t side;
        int32_t sound;
    };
    const Case kCases[] = {
        {1, kSideWarriors, 28}, {2, kSideWarriors, 28}, {44, kSideWarriors, 28}, {82, kSideCavalry, 28},
        {7, kSideWarriors, 10}, {83, kSideCavalry, 9},  {44, kSideCavalry, 9},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.unit);
        PlaceTestUnit(c.unit, c.side, HexAt(1, 1));
        EXPECT_EQ(LeaderFallenSound(c.unit), c.sound);
    }
    EXPECT_EQ(LeaderFallenText(82), "Unit 82 Has Fallen!");

    // The headless interface builds the box; the recorder logs the announcement itself.
    InstallGameUi(nullptr);
    // ShowMsgBox is the sole override, so AnnounceLeaderFallen runs as inherited from GameUi and
    // its finished box arrives here.
    class BoxRecorder : public GameUi {
      public:
        std::string line;
        int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                           int32_t picture) override {
            line = text + "|" + std::to_string(buttons) + " " + std::to_string(sound) + " " +
                   std::to_string(timeoutMs) + " " + std::to_string(picture);
            return 1;
        }
    } box;
    InstallGameUi(&box);
    Ui().AnnounceLeaderFallen(82, 116);
    // The fixture's interface must be back before box goes out of scope, or the installed pointer
    // would refer to a dead object.
    InstallGameUi(ui.get());
    EXPECT_EQ(box.line, "Unit 82 Has Fallen!|1 28 4000 116");
}

}  // namespace
