// The command line: every bad argument is one line naming it, and nothing that
// is refused falls back silently to a default folder or a wrapped count.
#include <gtest/gtest.h>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"

namespace {
// Hands argument lists to CommandLine::Parse and checks what comes back: a refusal with its error
// text, or success with the fields filled in. Most cases sit in tables that pair an argument list
// with either an expected piece of the message or a predicate over the parsed object, and one loop
// runs each table. Every case gets a parser of its own, so no value carries over from one to the
// next. The last two tests never call Parse: one searches the help text, the other checks that the
// bot's own name parsers know the words the command line stores as plain strings.
struct Refused {
    std::vector<std::string> args;
    // Searched for as a substring, so a row may stop early: "--seed takes a whole number from 0"
    // leaves the upper bound to the row that spells it out.
    const char* message;  // a part of the one-line error
};
}  // namespace

TEST(CommandLine, BadArgumentsAreRefusedWithOneLineNamingThem) {
    // Numbers are tried one step past their limits: 2147483648 is one more than the largest 32-bit
    // int and 18446744073709551616 is 2 to the 64th, which a wrapping conversion would turn into
    // -2147483648 and 0. A value that begins with two dashes is taken for the next option, so
    // "--log --seed 3" complains about --log. The headless --daily rule is tried with the two
    // options in either order, so it has to be judged after all the arguments have been read.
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
        {{"--window", "540"}, "--window takes WIDTHxHEIGHT in pixels, each from 100 to 8192, not \"540\""},
        {{"--window", "50x960"}, "--window takes WIDTHxHEIGHT in pixels"},
        {{"--daily", "2026-13-01"}, "--daily takes a day as YYYY-MM-DD, not \"2026-13-01\""},
        {{"--date", "23.12.2026"}, "--date takes a day as YYYY-MM-DD, not \"23.12.2026\""},
        {{"--store-login", "maybe"}, "--store-login takes logged-in, pass, cancel, profile-cancel, error or limit, not \"maybe\""},
        {{"--store-client-id", "ABC"}, "--store-client-id takes 18 lowercase letters and digits, not \"ABC\""},
        {{"--rank-server", "https://rank.example/steal?t="}, "--rank-server: the ranking server's address is a host and a port only"},
        {{"--rank-server", "file:///etc/passwd"}, "--rank-server: the ranking server's address does not start with http:// or https://"},
        {{"--headless", "--daily", "2026-12-23"}, "--daily in a headless run needs --autoplay"},
        {{"--daily", "2026-12-23", "--headless", "--on-lose", "menu"}, "--daily in a headless run needs --autoplay"},
        {{"--autoplay", std::string(20'000'000, 'x')}, "--autoplay takes right, wrong, timeout or random, not \"xxx"},
        {{"--script", std::string(20'000'000, '-')}, "--script needs a value before the option \"---"},
    };
    for (const auto& c : cases) {
        CommandLine cmd;
        std::string error;
        EXPECT_FALSE(cmd.Parse(c.args, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << "expected: " << c.message << "\ngot: " << error;
        // The "later\n" row puts a real line break into its value; the message must show it as a
        // backslash and an n, or the error would spread over two lines.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // The --bogus row carries a raw escape byte, which a terminal would obey if the message
        // printed it unchanged.
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
        // Two rows pass values of 20,000,000 characters, so staying under 700 bytes means the
        // quoted value was cut. Their expected messages end after three characters of the value
        // for that reason.
        EXPECT_LT(error.size(), 700u) << "a hostile value is quoted whole";
    }
}

// The accepted side of the limits tried above. 2147483647 and 18446744073709551615 are the largest
// values of a 32-bit int and an unsigned 64-bit integer, and 1e300 is huge but finite, unlike inf.
// The folder "./--x" contains two dashes but does not begin with them, so it counts as a value and
// not as an option.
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
    // Holds only if the text was read as an unsigned 64-bit integer all the way: a signed type
    // cannot hold this value, and a double would round it up to 2 to the 64th.
    EXPECT_EQ(cmd.seed, 18446744073709551615ull);
    EXPECT_EQ(cmd.fps, 1000);
    EXPECT_EQ(cmd.autoplay, "random");
    EXPECT_EQ(cmd.saveDir, "./--x");
}

// This option may stand last or be followed by a folder, while --save-dir with nothing after it is
// refused. Two parsers are used, so neither result can come from the other call.
TEST(CommandLine, CheckContentTakesAnOptionalFolder) {
    CommandLine bare, folder;
    std::string error;
    ASSERT_TRUE(bare.Parse({"--check-content"}, error)) << error;
    EXPECT_EQ(bare.contentDir, "");
    ASSERT_TRUE(folder.Parse({"--check-content", "some/dir"}, error)) << error;
    EXPECT_EQ(folder.contentDir, "some/dir");
}

TEST(CommandLine, EveryOptionIsTakenAsTheTableSays) {
    struct Taken {
        std::vector<std::string> args;
        // A plain function pointer is enough because the lambdas below capture nothing and convert
        // to it; a row whose lambda captured a variable would not compile.
        bool (*holds)(const CommandLine&);
    };
    const Taken cases[] = {
        {{"--headless"}, [](const CommandLine& c) { return c.mode == CommandLine::Mode::Headless; }},
        {{"--stats", "--date", "2026-12-23"},
         [](const CommandLine& c) { return c.mode == CommandLine::Mode::Stats && c.date == "2026-12-23"; }},
        {{"--ui-gallery", "--screenshot", "g.png"},
         [](const CommandLine& c) { return c.mode == CommandLine::Mode::UiGallery && c.screenshotFile == "g.png"; }},
        {{"--help"}, [](const CommandLine& c) { return c.mode == CommandLine::Mode::Help; }},
        {{"--content", "c", "--assets", "a", "--log", "l", "--script", "s"},
         [](const CommandLine& c) {
             return c.contentDir == "c" && c.assetsDir == "a" && c.logFile == "l" && c.scriptFile == "s";
         }},
        {{"--log-time"}, [](const CommandLine& c) { return c.logTime; }},
        {{"--on-lose", "video"}, [](const CommandLine& c) { return c.onLose == "video"; }},
        {{"--max-seconds", "2.5"}, [](const CommandLine& c) { return c.maxSeconds == 2.5; }},
        {{"--window", "540x1170"}, [](const CommandLine& c) { return c.windowWidth == 540 && c.windowHeight == 1170; }},
        {{"--store-login", "cancel", "--store-client-id", "abcdefghijklmnopq1"},
         [](const CommandLine& c) { return c.storeLogin == "cancel" && c.storeClientId == "abcdefghijklmnopq1"; }},
        {{"--headless", "--daily", "2026-12-23", "--autoplay", "right"},
         [](const CommandLine& c) { return c.daily == "2026-12-23" && c.autoplay == "right"; }},
        {{"--rank-server", "http://127.0.0.1:8787/"}, [](const CommandLine& c) { return c.rankServer == "http://127.0.0.1:8787"; }},
        {{"--headless", "--daily", "2026-12-23", "--script", "s"}, [](const CommandLine& c) { return !c.daily.empty(); }},
        // The window has a player to start the day's parade.
        {{"--daily", "2026-12-23"}, [](const CommandLine& c) { return c.mode == CommandLine::Mode::Window; }},
    };
    for (const auto& c : cases) {
        CommandLine cmd;
        std::string error;
        // Asserted, because after a failed parse the predicate would judge fields that were never
        // filled. It also ends the test, so the rows after a failing one are not run.
        ASSERT_TRUE(cmd.Parse(c.args, error)) << c.args[0] << ": " << error;
        EXPECT_TRUE(c.holds(cmd)) << c.args[0];
    }
}

TEST(CommandLine, HelpListsEveryOptionWithItsValues) {
    const std::string help = CommandLine::Usage();
    // Looked up as substrings, so the order and layout of the help may change but the spelling of
    // these parts may not. The list is kept by hand: a new option is covered here once its part is
    // added.
    for (const char* part : {"--headless", "--check-content [DIR]", "--stats", "--help", "--seed N", "--save-dir DIR",
                             "--autoplay right|wrong|timeout|random", "--on-lose revive|again|menu|video",
                             "--window WIDTHxHEIGHT", "--store-login OUTCOME", "--daily YYYY-MM-DD", "--date YYYY-MM-DD",
                             "--log-time", "--max-seconds S", "--screenshot FILE", "fresh temporary folder"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

// Parse keeps the values of --autoplay and --on-lose as text, and the bot turns such text into its
// enums. A word added to one side and not to the other would pass the command line and then mean
// nothing to the bot, so each word is paired here with the enumerator it must give.
TEST(CommandLine, TheBotReadsTheSameValueListsAsTheCommandLine) {
    const std::pair<const char*, AutoplayBot::Answer> answers[] = {{"right", AutoplayBot::Answer::Right},
                                                                   {"wrong", AutoplayBot::Answer::Wrong},
                                                                   {"timeout", AutoplayBot::Answer::Timeout},
                                                                   {"random", AutoplayBot::Answer::Random}};
    for (const auto& [name, want] : answers) {
        // The zero value it starts from may equal one of the wanted enumerators, so the returned
        // flag is checked as well as the result.
        AutoplayBot::Answer got{};
        EXPECT_TRUE(AutoplayBot::ParseAnswer(name, got)) << name;
        EXPECT_EQ(got, want) << name;
    }
    const std::pair<const char*, AutoplayBot::OnLose> choices[] = {{"revive", AutoplayBot::OnLose::Revive},
                                                                   {"again", AutoplayBot::OnLose::Again},
                                                                   {"menu", AutoplayBot::OnLose::Menu},
                                                                   {"video", AutoplayBot::OnLose::Video}};
    for (const auto& [name, want] : choices) {
        AutoplayBot::OnLose got{};
        EXPECT_TRUE(AutoplayBot::ParseOnLose(name, got)) << name;
        EXPECT_EQ(got, want) << name;
    }
    AutoplayBot::Answer unused{};
    EXPECT_FALSE(AutoplayBot::ParseAnswer("maybe", unused));
}
