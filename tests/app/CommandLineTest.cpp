// The command line: every bad argument is one line naming it, and nothing that
// is refused falls back silently to a default folder or a wrapped count.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {
struct Refused {
    std::vector<std::string> args;
    const char* message;  // a part of the one-line error
};
}  // namespace

TEST(CommandLine, BadArgumentsAreRefusedWithOneLineNamingThem) {
    const Refused cases[] = {
        {{"--max-levels", "2147483648"}, "--max-levels takes a whole number from 1 to 2147483647, not \"2147483648\""},
        {{"--until-level", "99999999999999999999"}, "--until-level takes a whole number from 1 to 2147483647"},
        {{"--max-levels", "0"}, "--max-levels takes a whole number from 1"},
        {{"--fps", "1001"}, "--fps takes a whole number from 1 to 1000, not \"1001\""},
        {{"--seed", "-3"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"-3\""},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number from 0"},
        {{"--max-seconds", "inf"}, "--max-seconds takes a positive number of seconds, not \"inf\""},
        {{"--max-seconds", "nan"}, "--max-seconds takes a positive number"},
        {{"--save-dir", ""}, "--save-dir needs a value, not an empty one"},
        {{"--content", ""}, "--content needs a value, not an empty one"},
        {{"--check-content", ""}, "--check-content needs a value, not an empty one"},
        {{"--log", ""}, "--log needs a value, not an empty one"},
        {{"--log", "--seed", "3"}, "--log needs a value before the option \"--seed\""},
        {{"--script", "--headless"}, "--script needs a value before the option \"--headless\""},
        {{"--save-dir"}, "--save-dir needs a value"},
        {{"--autoplay", "maybe"}, "--autoplay takes right, wrong, timeout or random, not \"maybe\""},
        {{"--bogus\x1b[2J"}, "unknown argument \"--bogus\\x1b[2J\""},
        {{"--on-lose", "later\n"}, "--on-lose takes revive, again, menu or video, not \"later\\n\""},
    };
    for (const auto& c : cases) {
        CommandLine cmd;
        std::string error;
        EXPECT_FALSE(cmd.Parse(c.args, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << "expected: " << c.message << "\ngot: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    }
}

TEST(CommandLine, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    CommandLine cmd;
    std::string error;
    ASSERT_TRUE(cmd.Parse({"--headless", "--max-levels", "2147483647", "--until-level", "1", "--seed",
                           "18446744073709551615", "--fps", "1000", "--autoplay", "random", "--save-dir", "./--x",
                           "--max-seconds", "1e300"},
                          error))
        << error;
    EXPECT_EQ(cmd.maxLevels, 2147483647);
    EXPECT_EQ(cmd.untilLevel, 1);
    EXPECT_EQ(cmd.seed, 18446744073709551615ull);
    EXPECT_EQ(cmd.fps, 1000);
    EXPECT_EQ(cmd.autoplay, "random");
    EXPECT_EQ(cmd.saveDir, "./--x");
}

TEST(CommandLine, CheckContentTakesAnOptionalFolder) {
    CommandLine bare, folder;
    std::string error;
    ASSERT_TRUE(bare.Parse({"--check-content"}, error)) << error;
    EXPECT_EQ(bare.contentDir, "");
    ASSERT_TRUE(folder.Parse({"--check-content", "some/dir"}, error)) << error;
    EXPECT_EQ(folder.contentDir, "some/dir");
}
