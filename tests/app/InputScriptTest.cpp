// Input scripts: a line that cannot be carried out safely stops the run before
// it starts, with the file's line, and outside text in the message is escaped.
#include <gtest/gtest.h>

#include "app/InputScript.h"

// Gives script text to InputScript::Parse and checks either the commands it yields or the error it
// reports. An accepted line becomes one ScriptCommand with a kind and its arguments, or a number
// of seconds for a wait. The text is passed in directly, and "play.txt" is just the name that
// messages put before the line number. The refusal tables hold one bad line per case, so the
// expected line number and reason are unambiguous.
TEST(InputScript, WaitsThatAreNotAFiniteNumberOfSecondsAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nwait inf\n", "play.txt:2: wait takes a number of seconds from 0 to 1000000, not \"inf\""},
        {"wait nan\n", "play.txt:1: wait takes a number of seconds"},
        {"wait -nan\n", "play.txt:1: wait takes a number of seconds"},
        {"# x\n\nwait 1e300\n", "play.txt:3: wait takes a number of seconds from 0 to 1000000, not \"1e300\""},
        {"wait 1000001\n", "play.txt:1: wait takes"},
        {"wait -1\n", "play.txt:1: wait takes"},
        {"wait 2s\n", "play.txt:1: wait takes"},
        {"wait 0x1p2000\n", "play.txt:1: wait takes"},
        {"wait\n", "play.txt:1: usage: wait SECONDS"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> out;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "play.txt", out, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "expected: " << c.message << "\ngot: " << error;
    }
}

// Both ends of the range belong to it: 0 and 1000000 pass here, while -1 and 1000001 are refused
// above. 0.25 can be compared exactly because a double holds it without rounding.
TEST(InputScript, WaitsWithinTheLimitAreTakenInSeconds) {
    std::vector<ScriptCommand> out;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("wait 0\nwait 0.25\nwait 1000000\n", "play.txt", out, error)) << error;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].seconds, 0.25);
    // Ties the constant to the 1000000 that the refusal messages spell out.
    EXPECT_EQ(out[2].seconds, InputScript::kMaxWaitSeconds);
}

TEST(InputScript, ControlCharactersOfAScriptLineAreEscapedInTheMessage) {
    // A control byte becomes \x and two hex digits while the printable characters around it stay.
    // In these literals the escape ends at the bracket, which is no hex digit; a letter from a to
    // f straight after \x1b would be read as part of the escape.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"jump\x1b]0;title\x07\n", "play.txt:1: unknown command \"jump\\x1b]0;title\\x07\""},
        {"expect-state Re\x1b[1mady\n", "play.txt:1: no game state is called \"Re\\x1b[1mady\""},
        {"wait 1\x1b[2J\n", "play.txt:1: wait takes a number of seconds from 0 to 1000000, not \"1\\x1b[2J\""},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> out;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "play.txt", out, error));
        // The whole message is compared, not a part of it, so no raw byte can slip through beside
        // the escaped text.
        EXPECT_EQ(error, c.message);
    }
}

TEST(InputScript, AHoldTakesTwoNamesAndAReleaseNone) {
    std::vector<ScriptCommand> out;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("hold AnimalDrag_1 AnswerSolt_2\nrelease\n", "play.txt", out, error)) << error;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, ScriptCommand::Kind::Hold);
    // The two names are kept as written and in their order; parsing needs no scene in which to
    // look them up.
    EXPECT_EQ(out[0].args, (std::vector<std::string>{"AnimalDrag_1", "AnswerSolt_2"}));
    EXPECT_EQ(out[1].kind, ScriptCommand::Kind::Release);
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"hold AnimalDrag_1\n", "play.txt:1: usage: hold NAME NAME"},
        {"release now\n", "play.txt:1: release takes nothing"},
    };
    for (const auto& c : cases) {
        // The list still holds the commands of the script accepted above, so it is emptied before
        // being passed in again.
        out.clear();
        EXPECT_FALSE(InputScript::Parse(c.text, "play.txt", out, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(InputScript, AKeyIsNamedAsTheKeyQueueNamesItAndAFocusLossTakesNothing) {
    std::vector<ScriptCommand> out;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("key Escape\nkey Space\nfocus-lost\n", "play.txt", out, error)) << error;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, ScriptCommand::Kind::Key);
    EXPECT_EQ(out[1].args, std::vector<std::string>{"Space"});
    EXPECT_EQ(out[2].kind, ScriptCommand::Kind::FocusLost);
    // A wrong number of words gives the usage line, while one unknown word is quoted back with the
    // allowed names. "Esc" shows that short forms are not taken.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"key\n", "play.txt:1: usage: key Escape|Enter|Space"},
        {"key Esc\n", "play.txt:1: no key is called \"Esc\" (Escape, Enter, Space)"},
        {"key Escape Enter\n", "play.txt:1: usage: key Escape|Enter|Space"},
        {"focus-lost now\n", "play.txt:1: focus-lost takes nothing"},
    };
    for (const auto& c : cases) {
        out.clear();
        EXPECT_FALSE(InputScript::Parse(c.text, "play.txt", out, error));
        EXPECT_EQ(error, c.message);
    }
}
