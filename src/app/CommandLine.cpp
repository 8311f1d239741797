// Argument parsing with a one-line message for the first bad argument.
#include "app/CommandLine.h"

#include <charconv>  // for integer parsing without locale
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>

#include "config/StoreLoginSettings.h"
#include "platform/core/CivilDate.h"
#include "platform/core/PrintableText.h"
#include "platform/core/StandInStoreAccountService.h"

namespace {
// Whole numbers only, in range: from_chars refuses a value that does not fit.
template <class T>
bool ToInt(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}
// An argument shown in a message: quoted, with control characters escaped.
std::string Quote(const std::string& s) { return fmt::format("\"{}\"", PrintableText::Escape(s)); }
}  // namespace

std::string CommandLine::Usage() {
    return "usage: memory-parade [--headless [options]] | --check-content [DIR] | --ui-gallery --screenshot FILE\n"
           "options: --seed N --content DIR --save-dir DIR --assets DIR --fps N --log FILE --log-time\n"
           "         --autoplay right|wrong|timeout|random --on-lose revive|again|menu|video\n"
           "         --until-level N --max-levels N --max-seconds S --script FILE --screenshot FILE\n"
           "         --window WIDTHxHEIGHT (window size in pixels, default 540x960)\n"
           "         --store-login logged-in|pass|cancel|error|limit --store-client-id ID\n"
           "         --daily YYYY-MM-DD (play that day's daily parade) --date YYYY-MM-DD (take it as today)\n"
           "       memory-parade --stats [--save-dir DIR]   the answer history's figures per kind of question";
}

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty value would fall back to a default folder, and a value that is an
        // option is almost always a missing value ("--log --seed 3"); both are refused.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& next = args[i + 1];
            if (next.empty()) {
                error = a + " needs a value, not an empty one";
                return false;
            }
            if (next.rfind("--", 0) == 0) {
                error = a + " needs a value before the option " + Quote(next) + " (write ./" +
                        PrintableText::Escape(next) + " for a file of that name)";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto integer = [&](long long min, long long max, long long& out) {
            std::string v;
            if (!value(v)) return false;
            if (!ToInt(v, out) || out < min || out > max) {
                error = a + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                        ", not " + Quote(v);
                return false;
            }
            return true;
        };
        constexpr long long kIntMax = std::numeric_limits<int>::max();
        long long n = 0;
        std::string v;
        if (a == "--headless") {
            mode = Mode::Headless;
        } else if (a == "--check-content") {
            mode = Mode::CheckContent;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                if (!value(contentDir)) return false;
            }
        } else if (a == "--ui-gallery") {
            mode = Mode::UiGallery;
        } else if (a == "--stats") {
            mode = Mode::Stats;
        } else if (a == "--daily" || a == "--date") {
            if (!value(v)) return false;
            if (!CivilDate::Parse(v)) {
                error = a + " takes a day as YYYY-MM-DD, not " + Quote(v);
                return false;
            }
            (a == "--daily" ? daily : date) = v;
        } else if (a == "--seed") {
            unsigned long long s = 0;
            if (!value(v)) return false;
            if (!ToInt(v, s)) {
                error = "--seed takes a whole number from 0 to " +
                        std::to_string(std::numeric_limits<unsigned long long>::max()) + ", not " + Quote(v);
                return false;
            }
            seed = s;
        } else if (a == "--content") {
            if (!value(contentDir)) return false;
        } else if (a == "--save-dir") {
            if (!value(saveDir)) return false;
        } else if (a == "--assets") {
            if (!value(assetsDir)) return false;
        } else if (a == "--fps") {
            if (!integer(1, 1000, n)) return false;
            fps = static_cast<int>(n);
        } else if (a == "--log") {
            if (!value(logFile)) return false;
        } else if (a == "--log-time") {
            logTime = true;
        } else if (a == "--autoplay") {
            if (!value(v)) return false;
            if (v != "right" && v != "wrong" && v != "timeout" && v != "random") {
                error = "--autoplay takes right, wrong, timeout or random, not " + Quote(v);
                return false;
            }
            autoplay = v;
        } else if (a == "--on-lose") {
            if (!value(v)) return false;
            if (v != "revive" && v != "again" && v != "menu" && v != "video") {
                error = "--on-lose takes revive, again, menu or video, not " + Quote(v);
                return false;
            }
            onLose = v;
        } else if (a == "--until-level") {
            if (!integer(1, kIntMax, n)) return false;
            untilLevel = static_cast<int>(n);
        } else if (a == "--max-levels") {
            if (!integer(1, kIntMax, n)) return false;
            maxLevels = static_cast<int>(n);
        } else if (a == "--max-seconds") {
            double d = 0;
            if (!value(v)) return false;
            if (!ToDouble(v, d) || !(d > 0)) {
                error = "--max-seconds takes a positive number of seconds, not " + Quote(v);
                return false;
            }
            maxSeconds = d;
        } else if (a == "--script") {
            if (!value(scriptFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(screenshotFile)) return false;
        } else if (a == "--store-login") {
            if (!value(v)) return false;
            if (!StandInStoreAccountService::ParseOutcome(v)) {
                error = std::string("--store-login takes ") + StandInStoreAccountService::OutcomeNames() + ", not " +
                        Quote(v);
                return false;
            }
            storeLogin = v;
        } else if (a == "--store-client-id") {
            if (!value(v)) return false;
            if (!StoreLoginSettings::IsValidClientId(v)) {
                error = "--store-client-id takes 18 lowercase letters and digits, not " + Quote(v);
                return false;
            }
            storeClientId = v;
        } else if (a == "--window") {
            if (!value(v)) return false;
            const size_t x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 100 ||
                h < 100 || w > 8192 || h > 8192) {
                error = "--window takes WIDTHxHEIGHT in pixels, each from 100 to 8192, not " + Quote(v);
                return false;
            }
            windowWidth = static_cast<int>(w);
            windowHeight = static_cast<int>(h);
        } else {
            error = "unknown argument " + Quote(a);
            return false;
        }
    }
    return true;
}
