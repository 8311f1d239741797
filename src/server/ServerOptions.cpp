// Reading the server's command line.
#include "server/ServerOptions.h"

#include <charconv>
#include <cstdlib>

namespace {
// The whole text must be the number: "80x", " 80" and "+80" fail, as does a value too big for an
// int. On failure `out` keeps what it had, so a default is not overwritten.
bool ReadInt(const std::string& text, int low, int high, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    out = v;
    return true;
}

// Rates go through the integer reader, so "2.5" is refused although the option is held as a
// double.
bool ReadRate(const std::string& text, double& out) {
    int whole = 0;
    if (!ReadInt(text, 1, 1000000, whole)) return false;
    out = whole;
    return true;
}
}  // namespace

const char* ServerOptions::Usage() {
    return "usage: memory-parade-rank --db URL [--host ADDRESS] [--port N] [--port-file FILE]\n"
           "         [--assets DIR] [--content DIR]... [--origin ORIGIN]... [--threads N] [--db-connections N]\n"
           "         [--player-rate N] [--address-rate N] [--access-log]\n";
}

// Walks the arguments once, left to right, filling a copy of the defaults. The first bad argument
// stops it, and nothing of the partly filled options is returned.
std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The two kinds of flag without a value are dealt with before the check for a following
        // argument, so they may stand last.
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        if (a == "--access-log") {
            o.accessLog = true;
            continue;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument " + a;
            return std::nullopt;
        }
        // Steps over the value, so the loop does not read it as an option, even when it begins
        // with dashes.
        const std::string& v = args[++i];
        bool ok = true;
        // A repeated option overwrites the earlier value, except --content and --origin, which
        // collect every one given.
        if (a == "--db") o.db = v;
        else if (a == "--host") o.host = v;
        else if (a == "--port") ok = ReadInt(v, 0, 65535, o.port);
        else if (a == "--port-file") o.portFile = v;
        else if (a == "--assets") o.assets = v;
        else if (a == "--content") o.contents.push_back(v);
        else if (a == "--origin") o.origins.push_back(v);
        else if (a == "--threads") ok = ReadInt(v, 1, 1024, o.threads);
        else if (a == "--db-connections") ok = ReadInt(v, 1, 512, o.dbConnections);
        else if (a == "--player-rate") ok = ReadRate(v, o.playerRate);
        else if (a == "--address-rate") ok = ReadRate(v, o.addressRate);
        else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
        if (!ok) {
            error = a + ": \"" + v + "\" is out of range";
            return std::nullopt;
        }
    }
    // Checked after the loop so that --db may stand anywhere, and waived for --help, which needs
    // no database.
    if (o.db.empty() && !o.help) {
        error = "--db URL is needed (scripts/rank-server starts a private database and passes it)";
        return std::nullopt;
    }
    return o;
}
