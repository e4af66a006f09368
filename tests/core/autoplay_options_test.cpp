/*
 * Feeds argument lists to ParseAutoplayOptions and checks the filled options on success or the
 * reason text on refusal. It covers the defaults, a full set of values, the way scenario and
 * disposition fill each other in, and values at or beyond the accepted limits. A last test holds
 * the usage text to the same options, so a change to the parser usually needs a change in several
 * of these tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/autoplay/options.h"

namespace {

using Args = std::vector<std::string>;

// Passed as the folder to use when --folder is not given, and compared unchanged in the first
// test.
const std::filesystem::path kDefaultFolder = "/opt/varrowmark/game";

TEST(AutoplayOptionsTest, NothingGivenPlaysOneHistoricalBattleFromTheBuiltFolder) {
    AutoplayOptions o;
    std::string error;
    ASSERT_TRUE(ParseAutoplayOptions({}, kDefaultFolder, o, error)) << error;
    EXPECT_EQ(o.folder, kDefaultFolder);
    EXPECT_EQ(o.scenario, "ZAR000.k7s");
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.battles, 1);
    EXPECT_EQ(o.style, 1);
    EXPECT_EQ(o.warriors, 2000);
    EXPECT_EQ(o.disposition, 1);
    EXPECT_EQ(o.fog, 1);
    EXPECT_FALSE(o.check);
}

// The seed is 2 to the power 64 minus 1, the largest an unsigned 64-bit number holds; the refusal
// test uses the next number up. Disposition 2 alone would select ZAR001.k7s, but the scenario
// given here is kept. The --check option stands alone, without a value.
TEST(AutoplayOptionsTest, EveryOptionTakesItsValue) {
    AutoplayOptions o;
    std::string error;
    const Args args = {
        "--folder",      "/tmp/game", "--scenario", "ZAR002.k7s", "--seed",     "18446744073709551615",
        "--battles",     "48",        "--style",    "3",          "--warriors", "500",
        "--disposition", "2",         "--fog",      "0",          "--check"};
    ASSERT_TRUE(ParseAutoplayOptions(args, kDefaultFolder, o, error)) << error;
    EXPECT_EQ(o.folder, "/tmp/game");
    EXPECT_EQ(o.scenario, "ZAR002.k7s");
    EXPECT_EQ(o.seed, 18446744073709551615u);
    EXPECT_EQ(o.battles, 48);
    EXPECT_EQ(o.style, 3);
    EXPECT_EQ(o.warriors, 500);
    EXPECT_EQ(o.disposition, 2) << "both given: each as given";
    EXPECT_EQ(o.fog, 0);
    EXPECT_TRUE(o.check);
}

TEST(AutoplayOptionsTest, TheScenarioAndTheDispositionFollowEachOther) {
    struct Case {
        Args args;
        const char* scenario;
        int32_t disposition;
    };
    // Giving one of the pair sets the other: disposition 2 selects ZAR001.k7s, and ZAR002.k7s
    // selects disposition 3. A scenario outside this numbering leaves the disposition at its
    // default of 1, and an explicit disposition wins. Both spellings, "--name value" and
    // "--name=value", are covered.
    const Case kCases[] = {
        {{"--disposition", "2"}, "ZAR001.k7s", 2},
        {{"--disposition=3"}, "ZAR002.k7s", 3},
        {{"--scenario", "ZAR001.k7s"}, "ZAR001.k7s", 2},
        {{"--scenario=ZAR002.k7s"}, "ZAR002.k7s", 3},
        {{"--scenario", "skirmish.k7s"}, "skirmish.k7s", 1},
        {{"--scenario", "skirmish.k7s", "--disposition", "3"}, "skirmish.k7s", 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        AutoplayOptions o;
        std::string error;
        ASSERT_TRUE(ParseAutoplayOptions(c.args, kDefaultFolder, o, error)) << error;
        EXPECT_EQ(o.scenario, c.scenario);
        EXPECT_EQ(o.disposition, c.disposition);
    }
}

TEST(AutoplayOptionsTest, ABadOptionOrValueIsRefusedWithItsReason) {
    struct Case {
        Args args;
        const char* reason;
    };
    // The whole text must be a valid number, so "12x" fails although it starts with one. Warriors
    // come in fixed steps: 700 lies between two of them and 2500 is past the last. A scenario with
    // a folder in front is refused, an empty value counts as a bad one, and a repeated option is
    // an error instead of the last one winning.
    const Case kCases[] = {
        {{"--speed", "3"}, "unknown option --speed"},
        {{"battles"}, "unknown option battles"},
        {{"--seed"}, "needs a value"},
        {{"--seed", "-1"}, "bad value for --seed"},
        {{"--seed", "12x"}, "bad value for --seed"},
        {{"--seed", "18446744073709551616"}, "bad value for --seed"},
        {{"--battles", "0"}, "bad value for --battles"},
        {{"--battles", "1000001"}, "bad value for --battles"},
        {{"--style", "0"}, "bad value for --style"},
        {{"--style", "4"}, "bad value for --style"},
        {{"--warriors", "700"}, "bad value for --warriors"},
        {{"--warriors", "2500"}, "bad value for --warriors"},
        {{"--disposition", "0"}, "bad value for --disposition"},
        {{"--fog", "2"}, "bad value for --fog"},
        {{"--fog", ""}, "bad value for --fog"},
        {{"--scenario", "../ZAR000.k7s"}, "bad value for --scenario"},
        {{"--folder="}, "bad value for --folder"},
        {{"--check=1"}, "unknown option --check=1"},
        {{"--seed", "2", "--seed", "3"}, "given twice"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.args.front());
        AutoplayOptions o;
        std::string error;
        EXPECT_FALSE(ParseAutoplayOptions(c.args, kDefaultFolder, o, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AutoplayOptionsTest, TheUsageNamesEveryOption) {
    const std::string usage = AutoplayUsage();
    // Each text includes the value form, so the choices shown to the user are checked as well as
    // the name. A new option has to be added to this list by hand to be covered.
    for (const char* option :
         {"--folder DIR", "--scenario NAME", "--seed N", "--battles N", "--style 1|2|3",
          "--warriors 500|1000|1500|2000", "--disposition 1|2|3", "--fog 0|1", "--check"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
