// The ranking server's address, a setting: read from the assets folder's
// "settings/ranking.json" ({"ServerUrl": "https://rank.example"}) and
// overridable on the command line (--rank-server URL). Empty means the
// ranking is off. Only a plain http or https address of a host (and a port)
// is taken: no user, path, query or fragment, so nothing of the setting can
// turn the requests elsewhere on that host or carry a secret.
#pragma once

#include <string>
#include <string_view>

struct RankingSettings {
    static constexpr const char* kFile = "settings/ranking.json";
    static constexpr size_t kMaxUrlBytes = 200;
    // The version a daily run names when it is sent.
    static constexpr const char* kGameVersion = "1.0.0";

    std::string ServerUrl;

    bool Off() const { return ServerUrl.empty(); }
    // False with `error` when the file is there but unusable; `out` is then off.
    // A missing file leaves the ranking off.
    static bool Load(const std::string& path, RankingSettings& out, std::string& error);
    // Empty when `url` is an address the game may call, else why not.
    static std::string UrlProblem(std::string_view url);
    // The address without a trailing "/".
    static std::string Normal(std::string_view url);
};
