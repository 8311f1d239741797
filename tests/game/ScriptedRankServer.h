// A ranking server in a few maps, for the scripted HTTP service of the game
// tests: it answers the routes the game calls as the real server does, or not
// at all while `up` is false.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/HttpService.h"

constexpr const char* kServer = "http://rank.test:8787";
// The value `knownToken` starts with, so a client that already holds it is signed in without
// registering first.
constexpr const char* kToken = "t0ken-SECRET-1234";

// Answers like the ranking server, from a few maps; `up` false: no answer at all.
struct ScriptedRankServer {
    bool up = true;
    // Counts registrations and numbers the ids given out: the first is "p1", the next "p2". They
    // are all handed the same `knownToken`.
    int players = 0;
    std::map<std::string, nlohmann::json> runs;  // by run key
    std::string knownToken = kToken;
    // Any value but 201 refuses a posted run with that status before its body is parsed, so `runs`
    // stays as it was.
    int runStatus = 201;
    std::string nickname;
    std::string refuseNickname;  // the reason a nickname is refused with; empty: taken
    std::vector<std::string> groups{"KAMURO"};
    bool deleted = false;

    // The tests for a route run from top to bottom and the first match answers. State lives in the
    // members, so a copy of this object goes its own way: a test that reads or changes them later
    // needs the very object that answers.
    HttpResponse operator()(const HttpRequest& r) {
        HttpResponse out;
        if (!up) {
            out.error = "Connection refused";
            return out;
        }
        std::string auth;
        for (const auto& [name, value] : r.headers)
            if (name == "Authorization") auth = value;
        // A request without the header leaves `auth` empty, which can't equal a string that begins
        // with "Bearer ".
        const bool signedIn = auth == "Bearer " + knownToken;
        auto reply = [&](int status, const nlohmann::json& body) {
            out.status = status;
            out.body = body.dump();
            return out;
        };
        // Registering comes before the token check because a new player has no token to send yet.
        if (r.method == "POST" && r.path == "/v1/players") {
            ++players;
            return reply(201, {{"id", "p" + std::to_string(players)}, {"token", knownToken}, {"nickname", ""}});
        }
        // From here on a token is needed, so an unknown route without one gets 401, not the 404 at
        // the end.
        if (!signedIn) return reply(401, {{"error", {{"code", "bad_token"}, {"message", "no such token"}}}});
        if (r.method == "POST" && r.path == "/v1/runs") {
            if (runStatus != 201) return reply(runStatus, {{"error", {{"code", "bad_date"}, {"message", "old"}}}});
            const nlohmann::json run = nlohmann::json::parse(r.body);
            // Looked up before the run is stored, or each post would count as a replay. The first
            // key gets 201 and `scored` true, the same key again 200 and still `scored`, a second
            // key 201 with `scored` false.
            const bool replayed = runs.count(run["run_key"]) > 0;
            runs[run["run_key"]] = run;
            return reply(replayed ? 200 : 201,
                         {{"date", run["date"]}, {"scored", runs.size() == 1}, {"replayed", replayed}, {"score", 42},
                          {"won", 5}, {"standing", {{"score", 42}, {"rank", 3}, {"players", 11}, {"percentile", 80}}}});
        }
        if (r.method == "GET" && r.path.find("/top?n=20") != std::string::npos)
            return reply(200, {{"players", 2},
                               {"top", nlohmann::json::array({{{"rank", 1}, {"nickname", "小明"}, {"score", 50}, {"me", false}},
                                                    {{"rank", 2}, {"nickname", ""}, {"score", 42}, {"me", true}}})}});
        // The first test is "ends with /me", the second "starts with /v1/days/". For a
        // two-character path `size() - 3` wraps round to `npos` and the first test holds, so the
        // second is needed to turn it away.
        if (r.method == "GET" && r.path.rfind("/me") == r.path.size() - 3 && r.path.rfind("/v1/days/", 0) == 0)
            return reply(200, {{"score", 42}, {"rank", 2}, {"players", 2}, {"percentile", 100}});
        if (r.method == "GET" && r.path == "/v1/me")
            return reply(200, {{"id", "p1"}, {"nickname", nickname}, {"groups", groups}});
        if (r.method == "PUT" && r.path == "/v1/me/nickname") {
            if (!refuseNickname.empty())
                return reply(400, {{"error", {{"code", "bad_nickname"}, {"message", "no"}, {"reason", refuseNickname}}}});
            nickname = nlohmann::json::parse(r.body).at("nickname");
            return reply(200, {{"nickname", nickname}});
        }
        if (r.method == "DELETE" && r.path == "/v1/groups/KAMURO/members/me") {
            groups.clear();
            return reply(200, {{"code", "KAMURO"}, {"left", true}});
        }
        // Changing the token makes later requests with the old one fail with 401, while
        // registering again hands out the new one.
        if (r.method == "DELETE" && r.path == "/v1/me") {
            deleted = true;
            knownToken = "another-token";
            return reply(200, {{"deleted", true}});
        }
        if (r.method == "GET" && r.path.rfind("/v1/groups/KAMURO/days/", 0) == 0)
            return reply(200, {{"ranking", nlohmann::json::array({{{"rank", 1}, {"nickname", ""}, {"score", 42}, {"me", true}}})}});
        if (r.method == "POST" && r.path == "/v1/groups/BADOKE/members")
            return reply(404, {{"error", {{"code", "no_such_group"}, {"message", "none"}}}});
        return reply(404, {{"error", {{"code", "not_found"}, {"message", r.path}}}});
    }
};

