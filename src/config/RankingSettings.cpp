// Reading the ranking server's address and checking it.
#include "config/RankingSettings.h"

#include <charconv>  // for reading the port in place
#include <nlohmann/json.hpp>

#include "config/JsonFields.h"

namespace {
// Turns the settings file into an address that is either usable or empty. Load reads the JSON,
// lets UrlProblem judge the text and only then stores what Normal makes of it. UrlProblem reports
// a problem as text, so an empty result means success.
bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}
}  // namespace

std::string RankingSettings::Normal(std::string_view url) {
    if (!url.empty() && url.back() == '/') url.remove_suffix(1);
    return std::string(url);
}

std::string RankingSettings::UrlProblem(std::string_view url) {
    if (url.size() > kMaxUrlBytes) return "the ranking server's address is longer than 200 characters";
    std::string_view rest = url;
    // The scheme is matched in lower case only; substr shortens itself on a text of under seven
    // characters, so the comparison just fails.
    if (rest.substr(0, 7) == "http://") rest.remove_prefix(7);
    else if (rest.substr(0, 8) == "https://") rest.remove_prefix(8);
    else return "the ranking server's address does not start with http:// or https://";
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    const size_t colon = rest.find(':');
    // Without a colon the count is npos and the host is all that remains.
    const std::string_view host = rest.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos)
        return "the ranking server's address names no host";
    // A slash, "@", "?" or "#" is no host character, which is how a path, user, query or fragment
    // is refused here.
    for (char c : host)
        if (!IsHostChar(c)) return "the ranking server's address is a host and a port only (no user, path or query)";
    if (colon != std::string_view::npos) {
        const std::string_view port = rest.substr(colon + 1);
        int number = 0;
        const char* end = port.data() + port.size();
        // from_chars stops at the first character that is no digit, so "80/x" ends early and is
        // refused. An empty port leaves number at 0 and fails the range test, and the limit of
        // five characters keeps the value within int.
        if (port.size() > 5 || std::from_chars(port.data(), end, number).ptr != end || number < 1 || number > 65535)
            return "the ranking server's port is not a number from 1 to 65535";
    }
    return "";
}

bool RankingSettings::Load(const std::string& path, RankingSettings& out, std::string& error) {
    // Resetting first means that every early return below leaves the ranking off.
    out = RankingSettings{};
    nlohmann::json j;
    if (!JsonFields::ReadObjectFile(path, kFile, j, error)) return false;
    if (j.is_null()) return true;
    const auto it = j.find("ServerUrl");
    if (it == j.end()) return true;
    if (!it->is_string()) {
        error = std::string(kFile) + ": ServerUrl is not a text";
        return false;
    }
    const std::string url = it->get<std::string>();
    // An empty text is a valid way to say off; it has to be caught before UrlProblem, which would
    // complain about the scheme.
    if (url.empty()) return true;
    if (std::string problem = UrlProblem(url); !problem.empty()) {
        error = std::string(kFile) + ": " + problem;
        return false;
    }
    out.ServerUrl = Normal(url);
    return true;
}
