// Argument parsing with a one-line message for the first bad argument.
#include "app/CommandLine.h"

#include <charconv>  // for integer parsing without locale
#include <cstdlib>

namespace {
bool ToInt(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}
}  // namespace

std::string CommandLine::Usage() {
    return "usage: memory-parade [--headless [options]] | --check-content [DIR] | --ui-gallery --screenshot FILE\n"
           "options: --seed N --content DIR --save-dir DIR --fps N --log FILE --log-time\n"
           "         --autoplay right|wrong|timeout --on-lose revive|again|menu|video\n"
           "         --until-level N --max-levels N --max-seconds S --script FILE --screenshot FILE\n"
           "         --window WIDTHxHEIGHT (window size in pixels, default 540x960)";
}

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto integer = [&](long long min, long long& out) {
            std::string v;
            if (!value(v)) return false;
            if (!ToInt(v, out) || out < min) {
                error = a + " takes a whole number" + (min > 0 ? " of at least " + std::to_string(min) : std::string()) +
                        ", not \"" + v + "\"";
                return false;
            }
            return true;
        };
        long long n = 0;
        std::string v;
        if (a == "--headless") {
            mode = Mode::Headless;
        } else if (a == "--check-content") {
            mode = Mode::CheckContent;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) contentDir = args[++i];
        } else if (a == "--ui-gallery") {
            mode = Mode::UiGallery;
        } else if (a == "--seed") {
            if (!integer(0, n)) return false;
            seed = static_cast<unsigned long long>(n);
        } else if (a == "--content") {
            if (!value(contentDir)) return false;
        } else if (a == "--save-dir") {
            if (!value(saveDir)) return false;
        } else if (a == "--fps") {
            if (!integer(1, n)) return false;
            if (n > 1000) {
                error = "--fps takes at most 1000, not " + std::to_string(n);
                return false;
            }
            fps = static_cast<int>(n);
        } else if (a == "--log") {
            if (!value(logFile)) return false;
        } else if (a == "--log-time") {
            logTime = true;
        } else if (a == "--autoplay") {
            if (!value(v)) return false;
            if (v != "right" && v != "wrong" && v != "timeout") {
                error = "--autoplay takes right, wrong or timeout, not \"" + v + "\"";
                return false;
            }
            autoplay = v;
        } else if (a == "--on-lose") {
            if (!value(v)) return false;
            if (v != "revive" && v != "again" && v != "menu" && v != "video") {
                error = "--on-lose takes revive, again, menu or video, not \"" + v + "\"";
                return false;
            }
            onLose = v;
        } else if (a == "--until-level") {
            if (!integer(1, n)) return false;
            untilLevel = static_cast<int>(n);
        } else if (a == "--max-levels") {
            if (!integer(1, n)) return false;
            maxLevels = static_cast<int>(n);
        } else if (a == "--max-seconds") {
            double d = 0;
            if (!value(v)) return false;
            if (!ToDouble(v, d) || !(d > 0)) {
                error = "--max-seconds takes a positive number of seconds, not \"" + v + "\"";
                return false;
            }
            maxSeconds = d;
        } else if (a == "--script") {
            if (!value(scriptFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(screenshotFile)) return false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            const size_t x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 100 ||
                h < 100 || w > 8192 || h > 8192) {
                error = "--window takes WIDTHxHEIGHT in pixels, each from 100 to 8192, not \"" + v + "\"";
                return false;
            }
            windowWidth = static_cast<int>(w);
            windowHeight = static_cast<int>(h);
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    return true;
}
