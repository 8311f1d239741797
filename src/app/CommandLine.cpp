// The table of options and the parsing over it, with a one-line message for the
// first bad argument.
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>  // for integer parsing without locale
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>
#include <span>

#include "config/RankingSettings.h"
#include "config/StoreLoginSettings.h"
#include "platform/core/CivilDate.h"
#include "platform/core/PrintableText.h"
#include "platform/core/StandInStoreAccountService.h"

namespace {
// Whole numbers only, in range: from_chars refuses a value that does not fit.
template <class T>
bool ToInt(std::string_view s, T& out) {
    // from_chars works on a pointer range and needs no closing zero byte, so this also reads a
    // piece cut from a longer text, such as the "540" in "540x960".
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // Both tests are needed: "12ab" parses without an error as 12 but stops at the "a", short of
    // the end. Empty text, a leading space and a leading plus sign are refused by from_chars
    // itself, and so is a minus sign when T is unsigned.
    return ec == std::errc() && p == end;
}
bool ToDouble(const std::string& s, double& out) {
    // Without this test empty text would pass as 0: strtod would consume nothing and its end
    // pointer would already equal the end of the text.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The pointer test refuses trailing characters, as in "5s". The isfinite test refuses "inf"
    // and "nan", which strtod accepts, and "1e999", which overflows to infinity.
    return end == s.c_str() + s.size() && std::isfinite(out);
}
std::string Quote(const std::string& s) { return PrintableText::Quote(s); }

// "right|wrong|timeout|random" and "right, wrong, timeout or random".
std::string Joined(std::span<const std::string_view> names, std::string_view between, std::string_view last) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // The separator goes before each name but the first. With four names, i = 1 and 2 add
        // `between` and i = 3 adds `last`; a single name gets no separator.
        if (i > 0) out += i + 1 == names.size() ? last : between;
        out += names[i];
    }
    return out;
}
std::string Choices(std::span<const std::string_view> names) { return Joined(names, "|", "|"); }

// The arguments as the options of the table take them: the option being read
// and the values after it.
class Reader {
public:
    // Both references are kept, so the argument list and the error text must outlive the reader.
    // Parse holds both for the whole of its loop.
    Reader(const std::vector<std::string>& args, std::string& error) : mArgs(args), mError(error) {}

    bool More() const { return mAt < mArgs.size(); }
    // Call this only while More() is true, since the index is not checked here. It remembers where
    // the option stood, so that messages can still name it after a value was taken: for "--fps
    // 30", mOption stays 0 while mAt goes to 1 and then, in Value, to 2.
    const std::string& Next() {
        mOption = mAt;
        return mArgs[mAt++];
    }
    // The option being read.
    const std::string& Option() const { return mArgs[mOption]; }
    // Whether a value follows that is not an option (for optional values).
    bool ValueFollows() const { return mAt < mArgs.size() && mArgs[mAt].rfind("--", 0) != 0; }
    // The false result lets a caller set the message and give up in one return statement; Parse
    // then stops without touching the error.
    bool Fail(const std::string& message) {
        mError = message;
        return false;
    }

    // An empty value would fall back to a default folder, and a value that is an
    // option is almost always a missing value ("--log --seed 3"); both are refused.
    bool Value(std::string& out) {
        // The end of the list is tested first, because the lines below index into it. A single
        // dash is no option here, so "-5" passes as a value and is left to the range check of the
        // caller.
        if (mAt >= mArgs.size()) return Fail(Option() + " needs a value");
        const std::string& next = mArgs[mAt];
        if (next.empty()) return Fail(Option() + " needs a value, not an empty one");
        if (next.rfind("--", 0) == 0)
            return Fail(Option() + " needs a value before the option " + Quote(next) + " (write ./" +
                        PrintableText::Excerpt(next) + " for a file of that name)");
        // The argument is consumed only once it has passed every test, so a refused value leaves
        // mAt and `out` as they were.
        out = mArgs[mAt++];
        return true;
    }
    // ToInt writes `out` before the range is tested, so after a failure it may hold a number
    // outside the range. Callers read into a local and copy it on success: "--fps 2000" leaves
    // c.fps at 60.
    bool Integer(long long min, long long max, long long& out) {
        std::string v;
        if (!Value(v)) return false;
        if (!ToInt(v, out) || out < min || out > max)
            return Fail(fmt::format("{} takes a whole number from {} to {}, not {}", Option(), min, max, Quote(v)));
        return true;
    }
    // The comparison is exact, so "Right" is refused. The message is built from the same names
    // that are searched, so the two cannot drift apart.
    bool OneOf(std::span<const std::string_view> names, std::string& out) {
        std::string v;
        if (!Value(v)) return false;
        if (std::find(names.begin(), names.end(), v) == names.end())
            return Fail(Option() + " takes " + Joined(names, ", ", " or ") + ", not " + Quote(v));
        out = v;
        return true;
    }
    // The parsed day only serves as a check; the text itself is stored, and GameSession::Open
    // parses it again.
    bool Day(std::string& out) {
        std::string v;
        if (!Value(v)) return false;
        if (!CivilDate::Parse(v)) return Fail(Option() + " takes a day as YYYY-MM-DD, not " + Quote(v));
        out = v;
        return true;
    }

private:
    const std::vector<std::string>& mArgs;
    std::string& mError;
    // mAt is the index of the next unread argument and mOption that of the option last returned by
    // Next(), so Option() has a meaning only after the first Next().
    size_t mAt = 0;
    size_t mOption = 0;
};

// Held as long long so that Integer can compare before anything is narrowed; a number that passes
// this bound fits the cast to int in Count.
constexpr long long kIntMax = std::numeric_limits<int>::max();

// Zero is refused because the range starts at 1. On failure `out` is left alone, so an empty
// optional keeps meaning that no limit was given.
bool Count(Reader& r, std::optional<int>& out) {
    long long n = 0;
    if (!r.Integer(1, kIntMax, n)) return false;
    out = static_cast<int>(n);
    return true;
}

// One row of the table. Parse looks at the name and calls `apply`; Usage reads the name, value,
// help and isMode.
struct Option {
    std::string_view name;
    // An owned string, unlike the two views beside it, because Choices builds some of these texts
    // at run time and a view would outlive them.
    std::string value;  // what it takes, as --help shows it; empty for a switch
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they
    // change comes in through the two parameters. One that returns false must have set the error
    // through the reader first.
    bool (*apply)(CommandLine& cmd, Reader& r);
    // This only picks the heading in the help text. Parse treats modes like other options, so the
    // last one given wins: "--headless --stats" ends as Stats.
    bool isMode = false;
};

const std::vector<Option>& Options() {
    using Mode = CommandLine::Mode;
    // Built once, at the first call, and listed by --help in this order within each group. The
    // short switches use the comma operator: they assign, then return true.
    static const std::vector<Option> table = {
        {"--headless", "", "the real game without a window, on simulated time, at full speed",
         [](CommandLine& c, Reader&) { return c.mode = Mode::Headless, true; }, true},
        {"--check-content", "[DIR]", "check the level content; exit 1 if any rule breaks",
         [](CommandLine& c, Reader& r) {
             // The folder is optional. When the next argument starts with "--" or there is none,
             // contentDir keeps what it had, perhaps from an earlier --content. An empty argument
             // does count as a value, and Value then refuses it.
             c.mode = Mode::CheckContent;
             return !r.ValueFollows() || r.Value(c.contentDir);
         },
         true},
        {"--curve", "FILE", "with --check-content: draw each level's memory load into FILE (SVG)",
         [](CommandLine& c, Reader& r) { return r.Value(c.curveFile); }},
        {"--stats", "", "print the answer history's figures per kind of question",
         [](CommandLine& c, Reader&) { return c.mode = Mode::Stats, true; }, true},
        {"--ui-gallery", "", "draw one screen of every widget kind into --screenshot FILE",
         [](CommandLine& c, Reader&) { return c.mode = Mode::UiGallery, true; }, true},
        {"--help", "", "print this list and exit", [](CommandLine& c, Reader&) { return c.mode = Mode::Help, true; },
         true},
        {"--seed", "N", "the run's random seed (default: the wall clock)",
         [](CommandLine& c, Reader& r) {
             // Integer is not used here because its long long range ends at half of what a seed
             // may be.
             std::string v;
             unsigned long long s = 0;
             if (!r.Value(v)) return false;
             if (!ToInt(v, s))
                 return r.Fail(fmt::format("--seed takes a whole number from 0 to {}, not {}",
                                           std::numeric_limits<unsigned long long>::max(), Quote(v)));
             // Zero is a seed like the others; only an unset optional makes the session take the
             // clock.
             c.seed = s;
             return true;
         }},
        {"--content", "DIR", "play the level content in DIR", [](CommandLine& c, Reader& r) { return r.Value(c.contentDir); }},
        {"--save-dir", "DIR",
         "keep the saved progress in DIR (default: the user's data folder,\n"
         "                          or a temporary one, see above)",
         [](CommandLine& c, Reader& r) { return r.Value(c.saveDir); }},
        {"--assets", "DIR", "the assets (default: MP_ASSETS, else beside the program)",
         [](CommandLine& c, Reader& r) { return r.Value(c.assetsDir); }},
        {"--fps", "N", "frames a second, 1 to 1000 (default 60)",
         [](CommandLine& c, Reader& r) {
             long long n = 0;
             if (!r.Integer(1, 1000, n)) return false;
             c.fps = static_cast<int>(n);
             return true;
         }},
        {"--log", "FILE", "also write the debug log to FILE", [](CommandLine& c, Reader& r) { return r.Value(c.logFile); }},
        {"--log-time", "", "prefix each log line with the simulated time, [12.350]",
         [](CommandLine& c, Reader&) { return c.logTime = true, true; }},
        {"--autoplay", Choices(CommandLine::kAutoplayValues), "let the bot play; random draws per question",
         [](CommandLine& c, Reader& r) { return r.OneOf(CommandLine::kAutoplayValues, c.autoplay); }},
        {"--on-lose", Choices(CommandLine::kOnLoseValues), "the bot's choice on the loss screen (default revive)",
         [](CommandLine& c, Reader& r) { return r.OneOf(CommandLine::kOnLoseValues, c.onLose); }},
        {"--until-level", "N", "end when the current level reaches N",
         [](CommandLine& c, Reader& r) { return Count(r, c.untilLevel); }},
        {"--max-levels", "N", "end after N level plays", [](CommandLine& c, Reader& r) { return Count(r, c.maxLevels); }},
        {"--max-seconds", "S", "end after S seconds of game time",
         [](CommandLine& c, Reader& r) {
             std::string v;
             double d = 0;
             if (!r.Value(v)) return false;
             if (!ToDouble(v, d) || !(d > 0))
                 return r.Fail("--max-seconds takes a positive number of seconds, not " + Quote(v));
             c.maxSeconds = d;
             return true;
         }},
        {"--script", "FILE", "play an input script; a headless run ends at its end",
         [](CommandLine& c, Reader& r) { return r.Value(c.scriptFile); }},
        {"--screenshot", "FILE", "write the last frame as PNG", [](CommandLine& c, Reader& r) { return r.Value(c.screenshotFile); }},
        {"--window", "WIDTHxHEIGHT", "the window's size in pixels, 100 to 8192 (default 540x960)",
         [](CommandLine& c, Reader& r) {
             std::string v;
             if (!r.Value(v)) return false;
             // The text is cut at the first "x": for "540x960" x is 3, giving "540" and "960". In
             // "540x960x2" the second piece is "960x2", which ToInt refuses for its tail.
             const size_t x = v.find('x');
             long long w = 0, h = 0;
             const std::string_view view(v);
             // The npos test must come first, since npos + 1 wraps to 0 and both pieces would then
             // be the whole text. A missing side, as in "540x", leaves an empty piece that ToInt
             // refuses. The bounds are tested before the casts to int below.
             if (x == std::string::npos || !ToInt(view.substr(0, x), w) || !ToInt(view.substr(x + 1), h) ||
                 w < 100 || h < 100 || w > 8192 || h > 8192)
                 return r.Fail("--window takes WIDTHxHEIGHT in pixels, each from 100 to 8192, not " + Quote(v));
             c.windowWidth = static_cast<int>(w);
             c.windowHeight = static_cast<int>(h);
             return true;
         }},
        {"--store-login", "OUTCOME",
         "show the store login; its stand-in answers logged-in,\n"
         "                          pass, cancel, profile-cancel, error or limit",
         [](CommandLine& c, Reader& r) {
             std::string v;
             if (!r.Value(v)) return false;
             // The outcome is only tested here; the session parses the stored text again when it
             // creates the service.
             if (!StandInStoreAccountService::ParseOutcome(v))
                 return r.Fail(std::string("--store-login takes ") + StandInStoreAccountService::OutcomeNames() +
                               ", not " + Quote(v));
             c.storeLogin = v;
             return true;
         }},
        {"--store-client-id", "ID", "the store client id, 18 lowercase letters and digits",
         [](CommandLine& c, Reader& r) {
             std::string v;
             if (!r.Value(v)) return false;
             if (!StoreLoginSettings::IsValidClientId(v))
                 return r.Fail("--store-client-id takes 18 lowercase letters and digits, not " + Quote(v));
             c.storeClientId = v;
             return true;
         }},
        {"--rank-server", "URL", "the ranking server's address, http(s)://HOST[:PORT]\n"
                                 "                          (replaces settings/ranking.json)",
         [](CommandLine& c, Reader& r) {
             std::string v;
             if (!r.Value(v)) return false;
             if (const std::string problem = RankingSettings::UrlProblem(v); !problem.empty())
                 return r.Fail("--rank-server: " + problem);
             // The address is stored in the form Normal gives it, and only after UrlProblem has
             // found nothing to report.
             c.rankServer = RankingSettings::Normal(v);
             return true;
         }},
        {"--daily", "YYYY-MM-DD", "play that day's daily parade (headless: with --autoplay\n"
         "                          or --script)",
         [](CommandLine& c, Reader& r) { return r.Day(c.daily); }},
        {"--date", "YYYY-MM-DD", "take that day as today (default: the local calendar day)",
         [](CommandLine& c, Reader& r) { return r.Day(c.date); }},
    };
    return table;
}

// Rules between options, once all are read.
bool CheckTogether(const CommandLine& cmd, std::string& error) {
    // A headless daily parade needs something to start it and answer it.
    if (cmd.mode == CommandLine::Mode::Headless && !cmd.daily.empty() && cmd.autoplay.empty() &&
        cmd.scriptFile.empty()) {
        // Checked after the loop, so the order of the options does not matter. A windowed run may
        // use --daily alone, as the player is there to answer.
        error = "--daily in a headless run needs --autoplay (or a --script that plays it)";
        return false;
    }
    return true;
}
}  // namespace

std::string CommandLine::Usage() {
    // A name and value longer than the column put their text on the next line.
    constexpr size_t kColumn = 22;
    std::string text =
        "usage: memory-parade [MODE] [OPTIONS]   (no mode: the game in a window)\n"
        "Without --save-dir, a headless or scripted run saves in a fresh temporary folder,\n"
        "removed at exit: it never touches the player's own progress.\n";
    // Two passes over the one table print the modes first and the other options after them.
    for (const bool modes : {true, false}) {
        text += modes ? "modes:\n" : "options:\n";
        for (const Option& o : Options()) {
            if (o.isMode != modes) continue;
            const std::string head = o.value.empty() ? std::string(o.name) : fmt::format("{} {}", o.name, o.value);
            // Two spaces, 22 columns and two more put the help at column 26, which is why
            // continuation lines in the table start with 26 spaces. "--window WIDTHxHEIGHT" has 21
            // characters and fits; "--autoplay" with its four choices has 37 and gets a line of
            // its own.
            if (head.size() <= kColumn) text += fmt::format("  {:<{}}  {}\n", head, kColumn, o.help);
            else text += fmt::format("  {}\n  {:<{}}  {}\n", head, "", kColumn, o.help);
        }
    }
    return text;
}

// Options take effect in the order given, so a repeated one overwrites the earlier: "--fps 30
// --fps 50" gives 50. On failure the fields set by earlier arguments stay changed. An empty list
// succeeds and leaves the windowed mode.
bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    Reader r(args, error);
    while (r.More()) {
        const std::string& a = r.Next();
        const auto& table = Options();
        // The whole argument must equal the name, so "--fps=30" is unknown; a value is always an
        // argument of its own.
        const auto option = std::find_if(table.begin(), table.end(), [&](const Option& o) { return o.name == a; });
        if (option == table.end()) {
            error = "unknown argument " + Quote(a);
            return false;
        }
        if (!option->apply(*this, r)) return false;
    }
    return CheckTogether(*this, error);
}
