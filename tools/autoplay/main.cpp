// varrowmark-autoplay: plays battles with the computer on both sides without windows, one line per
// battle and a summary; with --check, checks the battle after every segment. Exit status 0 when every
// battle ran and passed its checks, 1 when one did not, 2 for a bad command line.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/autoplay/battle_hash.h"
#include "tools/autoplay/battle_runner.h"
#include "tools/autoplay/options.h"

namespace {

// Zero and unknown results both read "none", which the summary counts as unfinished.
const char* ResultWord(int32_t result) {
    switch (result) {
        case 1:
            return "side1";
        case 2:
            return "side2";
        case 3:
            return "draw";
        default:
            return "none";
    }
}

// In memory where the system offers it: the checks save at every segment's end.
std::filesystem::path ScratchFile() {
    std::error_code ignored;
    std::filesystem::path folder = "/dev/shm";
    // The folder must be writable as well as there, or the first save would fail. The error_code
    // forms do not throw; a failed temp_directory_path gives an empty path, which the next step
    // turns into the current folder.
    if (!std::filesystem::is_directory(folder, ignored) || ::access(folder.c_str(), W_OK) != 0) {
        folder = std::filesystem::temp_directory_path(ignored);
    }
    if (folder.empty()) folder = ".";
    // The process number keeps runs that go on at the same time from sharing a file. Battles of
    // one run follow each other and can reuse the name.
    return folder / ("varrowmark-autoplay-" + std::to_string(::getpid()) + ".gme");
}

void PrintBattle(const AutoplayOptions& o, const BattleSetup& s, const BattleOutcome& b) {
    // The seed comes from the set-up because it differs from battle to battle; the other choices
    // are the run's options.
    std::printf(
        "scenario=%s seed=%llu style=%d warriors=%d disposition=%d fog=%d result=%s vp1=%d vp2=%d "
        "turns=%d segments=%d hash=%s\n",
        o.scenario.c_str(), static_cast<unsigned long long>(s.seed), o.style, o.warriors, o.disposition,
        o.fog, ResultWord(b.result), b.vp1, b.vp2, b.turns, b.segments, HashText(b.hash).c_str());
    // Flushed so that a reader of a pipe or file sees the line now, ahead of the battle's failures
    // on stderr.
    std::fflush(stdout);
}

void PrintFailures(int32_t battle, const BattleSetup& s, const BattleOutcome& b) {
    for (const BattleFailure& f : b.failures) {
        std::fprintf(stderr, "check failed: battle %d (scenario=%s seed=%llu) segment %d: %s: %s\n", battle,
                     s.scenario.c_str(), static_cast<unsigned long long>(s.seed), f.segment, f.check.c_str(),
                     f.detail.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    AutoplayOptions options;
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!ParseAutoplayOptions(args, VARROWMARK_GAME_DIR, options, error)) {
        std::fprintf(stderr, "varrowmark-autoplay: %s\n%s", error.c_str(), AutoplayUsage().c_str());
        return 2;
    }
    if (!PrepareAutoplay(options.folder, error)) {
        std::fprintf(stderr, "varrowmark-autoplay: %s\n", error.c_str());
        return 1;
    }
    // Only a terminal gets the progress text, so its control sequences do not end up in a
    // redirected log.
    const bool progress = options.battles > 1 && ::isatty(STDERR_FILENO) != 0;
    const auto start = std::chrono::steady_clock::now();
    // Indexed by the result: 0 unfinished, 1 and 2 the sides, 3 a draw.
    int32_t wins[4] = {};
    int32_t failed = 0;
    int64_t turns = 0;
    for (int32_t k = 0; k < options.battles; ++k) {
        // The values go in by position, so they must follow the field order of BattleSetup; two
        // swapped int32_t fields would still compile. With --seed 5 the third battle (k = 2) plays
        // seed 7.
        BattleSetup setup{options.scenario,    options.seed + static_cast<uint64_t>(k),
                          options.style,       options.warriors,
                          options.disposition, options.fog,
                          options.check,       ScratchFile()};
        const BattleOutcome b = PlayBattle(setup);
        // Returns to the line's start and erases the last progress text, so the battle's own line
        // does not run into it.
        if (progress) std::fprintf(stderr, "\r\033[K");
        // Each battle of the run uses the same scenario, so a failed load ends the run at once,
        // without a summary.
        if (!b.loaded) {
            std::fprintf(stderr, "varrowmark-autoplay: the scenario %s could not be loaded from %s\n",
                         options.scenario.c_str(), options.folder.string().c_str());
            return 1;
        }
        PrintBattle(options, setup, b);
        PrintFailures(k + 1, setup, b);
        if (!b.failures.empty()) ++failed;
        // A result outside 0 .. 3 counts as unfinished instead of indexing past the array.
        ++wins[b.result >= 0 && b.result <= 3 ? b.result : 0];
        turns += b.turns;
        if (progress) std::fprintf(stderr, "battle %d of %d done", k + 1, options.battles);
    }
    if (progress) std::fprintf(stderr, "\r\033[K");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The parser refuses fewer than 1 battle, so the mean never divides by zero: battles of 20, 21
    // and 24 turns give 65 / 3, printed as 21.7.
    std::printf(
        "battles=%d side1=%d side2=%d draws=%d unfinished=%d failed=%d mean_turns=%.1f "
        "battles_per_second=%.2f\n",
        options.battles, wins[1], wins[2], wins[3], wins[0], failed,
        static_cast<double>(turns) / options.battles, seconds > 0 ? options.battles / seconds : 0.0);
    return failed == 0 ? 0 : 1;
}
