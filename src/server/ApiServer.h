// The /v1 HTTP API over cpp-httplib. Around every route: CORS for the
// configured origins only (others are refused), a rate limit per address and,
// once the token is known, per player; the body size limit; every error as a
// JSON body with a code (ApiError); a database that cannot be reached answers
// 503 with Retry-After. Tokens arrive in "Authorization: Bearer <token>" and
// are never logged; the access log holds method, path, status and time.
//
//   POST   /v1/players                       a new player {"nickname"?} -> {"id", "token", "nickname"}
//   GET    /v1/me                            {"id", "nickname", "groups"}
//   PUT    /v1/me/nickname                   {"nickname"}
//   DELETE /v1/me                            the player and everything of theirs
//   POST   /v1/runs                          a daily run (see RunJudge) -> the recomputed score and rank
//   GET    /v1/days/DATE/top?n=20            the day's top n (at most 100) and its player count
//   GET    /v1/days/DATE/me                  my rank and percentile on that day
//   POST   /v1/groups                        a new group, with me in it -> {"code"}
//   POST   /v1/groups/CODE/members           join
//   DELETE /v1/groups/CODE/members/me        leave
//   GET    /v1/groups/CODE/days/DATE         the group's ranking of the day (members only)
//   GET    /v1/health                        {"ok": true}
#pragma once

#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "server/RankStore.h"
#include "server/RateLimiter.h"
#include "server/ServerOptions.h"
#include "server/SheetLibrary.h"

class ApiServer {
public:
    static constexpr size_t kMaxBodyBytes = 16 * 1024;
    static constexpr int kMaxTop = 100;

    ApiServer(const ServerOptions& options, RankStore& store, SheetLibrary& sheets);
    // Binds, writes the port file and serves until Stop; false when it cannot bind.
    bool Run();
    void Stop() { mHttp.stop(); }

private:
    using Handler = void (ApiServer::*)(const httplib::Request&, httplib::Response&);
    void Route(const char* method, const char* pattern, Handler handler);
    httplib::Server::HandlerResponse Before(const httplib::Request& req, httplib::Response& res);
    static void SendError(httplib::Response& res, int status, const std::string& code, const std::string& message,
                          const std::string& reason = "");
    static void Send(httplib::Response& res, int status, const nlohmann::json& body);
    // The player of the request's token; throws 401 without a valid one.
    Player Authenticate(const httplib::Request& req);
    // The digest of the request's token; throws 401 when it has none of a token's shape.
    static std::string TokenDigestOf(const httplib::Request& req);
    // The player found by a token's digest, past the player's rate limit; throws 401 or 429.
    Player Admit(const std::optional<Player>& player);
    std::optional<Player> MaybeAuthenticate(const httplib::Request& req);
    static std::string DayIn(const httplib::Request& req, int match);
    static std::string CodeIn(const httplib::Request& req, int match);

    void CreatePlayer(const httplib::Request& req, httplib::Response& res);
    void Me(const httplib::Request& req, httplib::Response& res);
    void SetNickname(const httplib::Request& req, httplib::Response& res);
    void DeleteMe(const httplib::Request& req, httplib::Response& res);
    void SubmitRun(const httplib::Request& req, httplib::Response& res);
    void DayTop(const httplib::Request& req, httplib::Response& res);
    void DayMe(const httplib::Request& req, httplib::Response& res);
    void CreateGroup(const httplib::Request& req, httplib::Response& res);
    void JoinGroup(const httplib::Request& req, httplib::Response& res);
    void LeaveGroup(const httplib::Request& req, httplib::Response& res);
    void GroupDay(const httplib::Request& req, httplib::Response& res);
    void Health(const httplib::Request& req, httplib::Response& res);

    const ServerOptions& mOptions;
    RankStore& mStore;
    SheetLibrary& mSheets;
    std::set<std::string> mOrigins;
    RateLimiter mByPlayer;
    RateLimiter mByAddress;
    httplib::Server mHttp;
};
