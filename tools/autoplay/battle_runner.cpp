#include "tools/autoplay/battle_runner.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "files/paths.h"
#include "files/saved_game.h"
#include "files/weapon_definitions.h"
#include "model/battle_state.h"
#include "model/random.h"
#include "rules/battle_commands.h"
#include "rules/turn_sequence.h"
#include "tools/autoplay/autoplay_ui.h"
#include "tools/autoplay/battle_checks.h"
#include "tools/autoplay/battle_hash.h"
#include "tools/autoplay/save_round_trip.h"

namespace {

// A saved game from one of these segment ends is also played on to the end, when the battle gets
// there; the rest of the battle from each must end with the same hash.
std::vector<int32_t> ReplaySegments(uint64_t seed) {
    return {1 + static_cast<int32_t>(seed % 10), 60 + static_cast<int32_t>(seed % 40)};
}

struct Checkpoint {
    int32_t segment;
    std::vector<uint8_t> bytes;
    uint64_t randomState;
};

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// What Start in the set-up window stores: the computer on both sides, the runner's options, the
// historical set-up otherwise.
void ChooseSetup(const BattleSetup& s) {
    ComputerSide = kComputerBoth;
    FogOfWar = s.fog;
    AIStyle = s.style;
    VisibilityAlways = 0;
    PlayByEmail = 0;
    CavalryDisposition() = s.disposition;
    IndianReadiness() = 0;
    WarriorsInVillage() = s.warriors;
    IndianAmmoLevel() = 0;
    RepeaterPct() = 30;
    CarbinePct() = 20;
    BowPct() = 50;
    CombatWeaponMixPct() = 50;
    CombatWeaponMixRest() = 50;
    CavalryRifle() = 0;
    SabresIssued() = 0;
    GatlingGuns() = 0;
    VisibilityRange() = 10;
    ReservedWords[1] = 0;
    MoraleModifier[1] = 0;
    MoraleModifier[2] = 0;
}

void Note(std::vector<BattleFailure>& out, int32_t segment, const CheckFailures& found) {
    for (const CheckFailure& f : found) out.push_back({segment, f.check, f.detail});
}

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Loads the checkpoint as Load Game does, with the generator as the machine had it then (a saved
// game does not carry it), and plays the battle on to its end. The hash of the end, or a failure.
uint64_t PlayOnFrom(const BattleSetup& setup, const Checkpoint& at,
                    std::vector<BattleFailure>& failures) {
    WriteBytes(setup.scratchFile, at.bytes);
    const bool loaded = LoadGameFile(setup.scratchFile, false);
    std::error_code ignored;
    std::filesystem::remove(setup.scratchFile, ignored);
    if (!loaded) {
        failures.push_back({at.segment, "replay from a saved game", "the saved game did not load"});
        return 0;
    }
    SetRandomState(at.randomState);
    int32_t segment = at.segment;
    SetSegmentLoopObserver([&] {
        ++segment;
        Note(failures, segment, CheckSegmentEnd(nullptr, nullptr));
        return failures.empty();
    });
    RunSegmentLoop();
    SetSegmentLoopObserver({});
    return HashBattle();
}

}  // namespace

int64_t SeedClockOf(uint64_t seed, int32_t turn, int32_t side) {
    const uint64_t segment =
        (static_cast<uint64_t>(static_cast<uint32_t>(turn)) << 2) | static_cast<uint32_t>(side & 3);
    return static_cast<int64_t>(Mix(Mix(seed) ^ segment) >> 1);
}

bool PrepareAutoplay(const std::filesystem::path& folder, std::string& error) {
    ProgramDir = folder;
    if (!LoadWeaponDefinitions()) {
        error = "the weapon tables of " + folder.string() + " could not be read";
        return false;
    }
    return true;
}

CheckFailures CheckSegmentEnd(const std::filesystem::path* saveFile, std::vector<uint8_t>* keep) {
    CheckFailures found = CheckBattleTables();
    const CheckFailures between = CheckBetweenSegments();
    found.insert(found.end(), between.begin(), between.end());
    if (found.empty() && saveFile != nullptr) found = CheckSaveAndLoad(*saveFile, keep);
    return found;
}

BattleOutcome PlayBattle(const BattleSetup& setup) {
    BattleOutcome outcome;
    AutoplayUi ui;
    SetStartupState();
    ChooseSetup(setup);
    // Before the first segment the set-up draws the village with a clock value of its own.
    SideToMove = 0;
    SetSeedClock([&setup] { return SeedClockOf(setup.seed, Turn, SideToMove); });
    // The program seeds the generator when it starts.
    SeedRandomFromClock();

    const std::vector<int32_t> replayAt = ReplaySegments(setup.seed);
    std::vector<Checkpoint> checkpoints;
    int32_t segment = 0;
    SetSegmentLoopObserver([&] {
        ++segment;
        if (!setup.check) return true;
        const bool keepIt = std::find(replayAt.begin(), replayAt.end(), segment) != replayAt.end();
        Checkpoint point{segment, {}, RandomState()};
        Note(outcome.failures, segment, CheckSegmentEnd(&setup.scratchFile, keepIt ? &point.bytes : nullptr));
        if (keepIt && outcome.failures.empty()) checkpoints.push_back(std::move(point));
        return outcome.failures.empty();
    });
    outcome.loaded = StartNewBattle(ProgramPath("scenarios", setup.scenario));
    SetSegmentLoopObserver({});
    // The segment that ends the battle has no segment after it to be told between; a battle stopped by
    // a failed check ends with the segment the check followed.
    outcome.segments = !outcome.loaded ? 0 : outcome.failures.empty() ? segment + 1 : segment;
    if (outcome.loaded && setup.check && outcome.failures.empty()) {
        Note(outcome.failures, outcome.segments, CheckBattleTables());
    }
    outcome.result = BattleResult;
    outcome.vp1 = VictoryPoints[1];
    outcome.vp2 = VictoryPoints[2];
    outcome.turns = Turn;
    outcome.hash = HashBattle();

    if (outcome.loaded && outcome.failures.empty()) {
        for (const Checkpoint& at : checkpoints) {
            const uint64_t hash = PlayOnFrom(setup, at, outcome.failures);
            if (!outcome.failures.empty()) break;
            if (hash != outcome.hash) {
                outcome.failures.push_back({at.segment, "replay from a saved game",
                                            "the battle loaded from this segment's end ended with hash " +
                                                HashText(hash) + ", not " + HashText(outcome.hash)});
                break;
            }
        }
    }
    outcome.virtualMs = ui.virtualMs;
    SetSeedClock({});
    return outcome;
}
