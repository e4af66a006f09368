/*
 * Turns the command line into AutoplayOptions, or into the reason it was refused. One pass splits
 * each argument into name and value, refuses repeats and unknown names, and lets SetValue check
 * and store the value. The scenario and the disposition are matched up only after that pass, so
 * the order in which they were given does not matter.
 */
#include "tools/autoplay/options.h"

#include <charconv>
#include <set>
#include <string_view>

namespace {

// The whole text must be decimal digits: a sign, a space, "12x" or a number beyond 64 bits fails.
// `out` may already hold 12 when "12x" is refused, so callers must not use it after false.
bool ParseNumber(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseChoice(std::string_view text, std::initializer_list<int32_t> allowed, int32_t& out) {
    uint64_t value = 0;
    if (!ParseNumber(text, value)) return false;
    for (const int32_t a : allowed) {
        // Compared in 64 bits, so 4294967297 is not cut down to 1 and taken for an allowed choice.
        // The allowed values must not be negative.
        if (value == static_cast<uint64_t>(a)) {
            out = a;
            return true;
        }
    }
    return false;
}

// The disposition a scenario's name stands for, 0 when it stands for none.
int32_t DispositionOfScenario(const std::string& name) {
    for (int32_t d = 1; d <= 3; ++d) {
        if (name == ScenarioOfDisposition(d)) return d;
    }
    return 0;
}

bool SetValue(const std::string& name, const std::string& value, AutoplayOptions& out) {
    uint64_t number = 0;
    if (name == "--folder") {
        out.folder = value;
        return !value.empty();
    }
    if (name == "--scenario") {
        out.scenario = value;
        // The scenario is a file name within the scenarios folder, so a slash is refused.
        return !value.empty() && value.find('/') == std::string::npos;
    }
    if (name == "--seed") return ParseNumber(value, out.seed);
    if (name == "--battles") {
        // The range is checked before the cast, so the number fits an int32_t.
        if (!ParseNumber(value, number) || number < 1 || number > kMostBattles) return false;
        out.battles = static_cast<int32_t>(number);
        return true;
    }
    if (name == "--style") return ParseChoice(value, {1, 2, 3}, out.style);
    if (name == "--warriors") return ParseChoice(value, {500, 1000, 1500, 2000}, out.warriors);
    if (name == "--disposition") return ParseChoice(value, {1, 2, 3}, out.disposition);
    if (name == "--fog") return ParseChoice(value, {0, 1}, out.fog);
    return false;
}

// The names that take a value. Each needs its branch in SetValue too, or its values would all be
// refused as bad.
const std::set<std::string> kValueOptions = {"--folder", "--scenario", "--seed",        "--battles",
                                             "--style",  "--warriors", "--disposition", "--fog"};

}  // namespace

std::string ScenarioOfDisposition(int32_t disposition) {
    switch (disposition) {
        case 2:
            return "ZAR001.k7s";
        case 3:
            return "ZAR002.k7s";
        default:
            return "ZAR000.k7s";
    }
}

bool ParseAutoplayOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultFolder,
                          AutoplayOptions& out, std::string& error) {
    out = AutoplayOptions{};
    out.folder = defaultFolder;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        // Split at the first equals sign, so the value may hold more of them: "--folder=a=b" gives
        // "a=b".
        const size_t equals = name.find('=');
        const bool hasInlineValue = equals != std::string::npos;
        if (hasInlineValue) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Recorded without the value, so "--seed 1 --seed=2" counts as a repeat.
        if (!seen.insert(name).second) {
            error = "option " + name + " given twice";
            return false;
        }
        // "--check=1" does not match here and ends as an unknown option, since --check takes no
        // value.
        if (name == "--check" && !hasInlineValue) {
            out.check = true;
            continue;
        }
        if (kValueOptions.count(name) == 0) {
            error = "unknown option " + args[i];
            return false;
        }
        if (!hasInlineValue) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            // The next argument is the value whatever it looks like: in "--seed --check" the seed
            // gets "--check" and is refused. Moving `i` on keeps it from being read again as an
            // option.
            value = args[++i];
        }
        if (!SetValue(name, value, out)) {
            error = "bad value for " + name + ": \"" + value + "\"";
            return false;
        }
    }
    const bool hasScenario = seen.count("--scenario") != 0;
    const bool hasDisposition = seen.count("--disposition") != 0;
    // With neither option given, disposition 1 picks "ZAR000.k7s". When both are given, both
    // stand, even if they do not belong together.
    if (!hasScenario) out.scenario = ScenarioOfDisposition(out.disposition);
    if (hasScenario && !hasDisposition) {
        const int32_t d = DispositionOfScenario(out.scenario);
        // A scenario name that stands for no disposition leaves the default of 1.
        if (d != 0) out.disposition = d;
    }
    return true;
}

std::string AutoplayUsage() {
    return "usage: varrowmark-autoplay [--folder DIR] [--scenario NAME] [--seed N] [--battles N]\n"
           "                           [--style 1|2|3] [--warriors 500|1000|1500|2000]\n"
           "                           [--disposition 1|2|3] [--fog 0|1] [--check]\n"
           "Plays battles with the computer on both sides, battle k with seed N + k, and prints one line\n"
           "per battle and a summary. --check checks the tables after every segment and the saved game\n"
           "of every segment's end.\n";
}
