// Line-by-line parsing of input scripts.
#include "app/InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "flow/EGameState.h"
#include "platform/core/Key.h"
#include "platform/core/PrintableText.h"

namespace {
// Turns the text of a script into a list of checked commands, or into one error message. Load
// opens and reads the file under a size cap, then hands the text to Parse, which splits it into
// lines and words and checks each verb's arguments. Both report through the caller's error string
// and return false at the first problem. Key and state names are only checked here: they stay as
// text in the arguments, and ScriptRunner reads them again when the command runs.
std::string Quote(const std::string& s) { return PrintableText::Quote(s); }
}  // namespace

bool InputScript::Load(const std::string& file, std::vector<ScriptCommand>& out, std::string& error) {
    auto refuse = [&](const std::string& why) {
        error = PrintableText::Excerpt(file) + ": cannot read the script: " + why;
        return false;
    };
    // Opened without waiting for a writer (a FIFO), then judged by what was opened.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(std::strerror(errno));
    struct stat st {};
    std::string text;
    std::string why;
    // The checks run on the open descriptor, so the file judged is the one read below. The first
    // reason found stays in `why`, which also keeps the read loop from starting.
    if (::fstat(fd, &st) != 0) why = std::strerror(errno);
    else if (S_ISDIR(st.st_mode)) why = "it is a folder, not a file";
    else if (!S_ISREG(st.st_mode)) why = "it is not a plain file";
    else if (st.st_size > static_cast<off_t>(kMaxBytes)) why = fmt::format("it is larger than {} bytes", kMaxBytes);
    // The file may grow while it is read: no more than the cap is taken.
    char buffer[65536];
    // Ends at end of file (0 bytes), on a read error, or once `why` is set. A read interrupted by
    // a signal is tried again.
    while (why.empty()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        // A file of exactly kMaxBytes passes. The test follows each append, so the text exceeds
        // the cap by one buffer at most.
        if (text.size() > kMaxBytes) why = fmt::format("it is larger than {} bytes", kMaxBytes);
    }
    ::close(fd);
    if (!why.empty()) return refuse(why);
    return Parse(text, file, out, error);
}

// Appends to `out` without clearing it, so after a failure it still holds the commands of the
// lines before the bad one. The file name serves only the error messages. An empty script succeeds
// and adds nothing.
bool InputScript::Parse(const std::string& text, const std::string& file, std::vector<ScriptCommand>& out,
                        std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The cut is made even inside a word: "tap Menu#2" becomes "tap Menu".
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string verb;
        // Blank and comment-only lines yield no command, but they were counted above, so reported
        // numbers match the file.
        if (!(words >> verb)) continue;
        ScriptCommand cmd;
        cmd.line = number;
        for (std::string w; words >> w;) cmd.args.push_back(w);
        auto fail = [&](const std::string& why) {
            error = PrintableText::Excerpt(file) + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        // The count must match exactly. On a mismatch the usage text becomes the error, so callers
        // only return false.
        auto want = [&](size_t n, const char* usage) { return cmd.args.size() == n ? true : fail(usage); };
        if (verb == "wait") {
            if (!want(1, "usage: wait SECONDS")) return false;
            // Infinite, not-a-number and huge waits would overflow the clock's ticks.
            char* end = nullptr;
            cmd.seconds = std::strtod(cmd.args[0].c_str(), &end);
            // A leftover character refuses "5s", where strtod stops at the "s". "nan" would slip
            // through both range comparisons, so it needs the isfinite test.
            if (*end != '\0' || !std::isfinite(cmd.seconds) || cmd.seconds < 0 || cmd.seconds > kMaxWaitSeconds)
                return fail(fmt::format("wait takes a number of seconds from 0 to {}, not {}", kMaxWaitSeconds,
                                        Quote(cmd.args[0])));
            cmd.kind = ScriptCommand::Kind::Wait;
        } else if (verb == "tap") {
            if (!want(1, "usage: tap NAME")) return false;
            cmd.kind = ScriptCommand::Kind::Tap;
        } else if (verb == "drag") {
            if (!want(2, "usage: drag NAME NAME")) return false;
            cmd.kind = ScriptCommand::Kind::Drag;
        } else if (verb == "hold") {
            if (!want(2, "usage: hold NAME NAME")) return false;
            cmd.kind = ScriptCommand::Kind::Hold;
        } else if (verb == "release") {
            if (!want(0, "release takes nothing")) return false;
            cmd.kind = ScriptCommand::Kind::Release;
        } else if (verb == "key") {
            if (!want(1, "usage: key Escape|Enter|Space")) return false;
            if (!ParseKey(cmd.args[0])) return fail("no key is called " + Quote(cmd.args[0]) + " (Escape, Enter, Space)");
            cmd.kind = ScriptCommand::Kind::Key;
        } else if (verb == "focus-lost") {
            if (!want(0, "focus-lost takes nothing")) return false;
            cmd.kind = ScriptCommand::Kind::FocusLost;
        } else if (verb == "answer") {
            if (!want(1, "usage: answer right|wrong")) return false;
            if (cmd.args[0] != "right" && cmd.args[0] != "wrong") return fail("answer takes right or wrong");
            cmd.kind = ScriptCommand::Kind::Answer;
        } else if (verb == "expect-state") {
            if (!want(1, "usage: expect-state STATE")) return false;
            EGameState state;
            if (!ParseGameState(cmd.args[0], state)) return fail("no game state is called " + Quote(cmd.args[0]));
            cmd.kind = ScriptCommand::Kind::ExpectState;
        } else if (verb == "screenshot") {
            if (!want(1, "usage: screenshot FILE")) return false;
            cmd.kind = ScriptCommand::Kind::Screenshot;
        } else if (verb == "quit") {
            if (!want(0, "quit takes nothing")) return false;
            cmd.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("unknown command " + Quote(verb));
        }
        // Reached only by a line that passed its verb's checks, so ScriptRunner can index the
        // arguments without counting them.
        out.push_back(std::move(cmd));
    }
    return true;
}
