// The server's set-up and what runs around every route.
#include "server/ApiServer.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>

#include "server/ApiError.h"
#include "server/PlayerText.h"
#include "server/Secrets.h"

using httplib::Request;
using httplib::Response;

namespace {
// Prepares the HTTP server and wraps each handler so that it can report failure by throwing. A
// request passes Before first, which settles the origin and the address limit, then the lambda
// made in Route, which runs the handler and turns exceptions into JSON errors. Handlers get their
// player, day and group code from the small helpers here, which throw ApiError on bad input.
// Errors raised by httplib itself have no body yet and get one in the error handler. Run binds
// before it announces the port, then blocks while serving.
constexpr const char* kDate = R"((\d{4}-\d{2}-\d{2}))";
// Each pattern holds exactly one capture group, so a handler picks values by their place in the
// path: in /v1/groups/CODE/days/DATE the code is match 1 and the date match 2. Another group added
// here would shift those numbers.
constexpr const char* kCode = R"(([A-Za-z]{6}))";

void LogLine(const std::string& line) { std::fprintf(stderr, "memory-parade-rank: %s\n", line.c_str()); }
}  // namespace

ApiServer::ApiServer(const ServerOptions& options, RankStore& store, SheetLibrary& sheets)
    : mOptions(options),
      mStore(store),
      mSheets(sheets),
      mOrigins(options.origins.begin(), options.origins.end()),
      mByPlayer(options.playerRate, options.playerRate * 4),
      mByAddress(options.addressRate, options.addressRate * 2) {
    // Copied so that the lambda holds its own int. httplib calls it when listening starts and
    // takes ownership of the pool.
    const int threads = options.threads;
    mHttp.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    mHttp.set_payload_max_length(kMaxBodyBytes);
    mHttp.set_keep_alive_max_count(10000);
    mHttp.set_read_timeout(5, 0);
    mHttp.set_write_timeout(5, 0);
    mHttp.set_tcp_nodelay(true);
    mHttp.set_pre_routing_handler([this](const Request& req, Response& res) { return Before(req, res); });
    // httplib calls this for answers of status 400 and above, those of the routes included, so the
    // body decides whether an error still needs one.
    mHttp.set_error_handler([](const Request& req, Response& res) {
        if (!res.body.empty()) return;  // a route's own error
        const int s = res.status;
        if (s == 413) SendError(res, s, "too_large", fmt::format("the body is larger than {} bytes", kMaxBodyBytes));
        else if (s == 404) SendError(res, s, "not_found", "no such route: " + req.method + " " + req.path);
        else if (s == 400) SendError(res, s, "bad_request", "the request could not be read");
        else SendError(res, s, "http_" + std::to_string(s), "the request could not be served");
    });
    if (options.accessLog)
        mHttp.set_logger([](const Request& req, const Response& res) {
            LogLine(fmt::format("{} {} {}", req.method, req.path, res.status));  // never headers: they hold tokens
        });

    Route("POST", "/v1/players", &ApiServer::CreatePlayer);
    Route("GET", "/v1/me", &ApiServer::Me);
    Route("PUT", "/v1/me/nickname", &ApiServer::SetNickname);
    Route("DELETE", "/v1/me", &ApiServer::DeleteMe);
    Route("POST", "/v1/runs", &ApiServer::SubmitRun);
    // The date pattern goes in as an argument, so fmt leaves its {4} and {2} alone; written into
    // the format string they would be read as fields.
    Route("GET", fmt::format("/v1/days/{}/top", kDate).c_str(), &ApiServer::DayTop);
    Route("GET", fmt::format("/v1/days/{}/me", kDate).c_str(), &ApiServer::DayMe);
    Route("POST", "/v1/groups", &ApiServer::CreateGroup);
    Route("POST", fmt::format("/v1/groups/{}/members", kCode).c_str(), &ApiServer::JoinGroup);
    Route("DELETE", fmt::format("/v1/groups/{}/members/me", kCode).c_str(), &ApiServer::LeaveGroup);
    Route("GET", fmt::format("/v1/groups/{}/days/{}", kCode, kDate).c_str(), &ApiServer::GroupDay);
    Route("GET", "/v1/health", &ApiServer::Health);
}

void ApiServer::Route(const char* method, const char* pattern, Handler handler) {
    // ApiError and the pqxx exceptions derive from std::exception, so the general catch has to
    // stay last or it would turn them all into a 500.
    auto guarded = [this, handler](const Request& req, Response& res) {
        try {
            (this->*handler)(req, res);
        } catch (const ApiError& e) {
            SendError(res, e.Status, e.Code, e.what(), e.Reason);
        } catch (const pqxx::broken_connection&) {
            res.set_header("Retry-After", "1");
            SendError(res, 503, "database_unavailable", "the ranking's database cannot be reached; try again later");
        } catch (const pqxx::in_doubt_error&) {
            // libpqxx throws this when the connection is lost during a commit, so the write may or
            // may not have happened.
            res.set_header("Retry-After", "1");
            SendError(res, 503, "database_unavailable", "the database went away during the request; send it again");
        } catch (const std::exception& e) {
            LogLine(fmt::format("{} {}: {}", req.method, req.path, e.what()));
            SendError(res, 500, "internal", "the server failed to answer this request");
        }
    };
    const std::string m = method;
    // Whatever is not GET, POST or PUT is registered as DELETE; a further method needs its own
    // branch.
    if (m == "GET") mHttp.Get(pattern, guarded);
    else if (m == "POST") mHttp.Post(pattern, guarded);
    else if (m == "PUT") mHttp.Put(pattern, guarded);
    else mHttp.Delete(pattern, guarded);
}

httplib::Server::HandlerResponse ApiServer::Before(const Request& req, Response& res) {
    const std::string origin = req.get_header_value("Origin");
    if (!origin.empty()) {
        if (!mOrigins.count(origin)) {
            SendError(res, 403, "origin_not_allowed", "this origin may not use the ranking");
            return httplib::Server::HandlerResponse::Handled;
        }
        // Set before the limit check and the handler, so that their error answers carry it too;
        // without it a browser hides the error from the page.
        res.set_header("Access-Control-Allow-Origin", origin);
        res.set_header("Vary", "Origin");
        if (req.method == "OPTIONS") {
            res.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, DELETE");
            res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
            res.set_header("Access-Control-Max-Age", "600");
            res.status = 204;
            return httplib::Server::HandlerResponse::Handled;
        }
    }
    if (!mByAddress.Allow(req.remote_addr)) {
        res.set_header("Retry-After", "1");
        SendError(res, 429, "rate_limited", "too many requests from this address; slow down");
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

void ApiServer::Send(Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    // The replace handler puts U+FFFD in place of invalid UTF-8. The strict default would throw,
    // and errors are sent from catch blocks, where Route no longer guards.
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void ApiServer::SendError(Response& res, int status, const std::string& code, const std::string& message,
                          const std::string& reason) {
    nlohmann::json error = {{"code", code}, {"message", message}};
    if (!reason.empty()) error["reason"] = reason;
    Send(res, status, {{"error", error}});
}

// Only a missing header means an anonymous caller; a malformed or unknown token still gets 401.
std::optional<Player> ApiServer::MaybeAuthenticate(const Request& req) {
    const std::string header = req.get_header_value("Authorization");
    if (header.empty()) return std::nullopt;
    return Authenticate(req);
}

Player ApiServer::Authenticate(const Request& req) { return Admit(mStore.Authenticate(TokenDigestOf(req))); }

std::string ApiServer::TokenDigestOf(const Request& req) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    // A prefix test, case included: "Bearer " is 7 characters and the rest must have a token's
    // shape, so a malformed token is refused before the database is asked.
    if (header.rfind(kBearer, 0) != 0 || !Secrets::IsTokenShape(std::string_view(header).substr(kBearer.size())))
        throw ApiError(401, "unauthorized", "this needs \"Authorization: Bearer <token>\" with the player's token");
    return Secrets::TokenDigest(header.substr(kBearer.size()));
}

Player ApiServer::Admit(const std::optional<Player>& player) {
    if (!player) throw ApiError(401, "unauthorized", "the token is not a player's");
    if (!mByPlayer.Allow(player->Id)) throw ApiError(429, "rate_limited", "too many requests from this player; slow down");
    return *player;
}

std::string ApiServer::DayIn(const Request& req, int match) {
    const std::string text = req.matches[match];
    if (!CivilDate::Parse(text)) throw ApiError(400, "bad_date", "\"" + text + "\" is not a day");
    return text;
}

std::string ApiServer::CodeIn(const Request& req, int match) {
    const auto code = PlayerText::NormalCode(std::string(req.matches[match]));
    if (!code) throw ApiError(404, "no_such_group", "there is no group with that code");
    return *code;
}

bool ApiServer::Run() {
    int port = mOptions.port;
    if (port == 0) {
        port = mHttp.bind_to_any_port(mOptions.host);
        if (port < 0) return false;
    } else if (!mHttp.bind_to_port(mOptions.host, port)) {
        return false;
    }
    if (!mOptions.portFile.empty()) {
        // Written aside and renamed, so a reader polling for the file finds no half-written port.
        // The temporary stream closes at the end of its statement, before the rename.
        const std::string tmp = mOptions.portFile + ".tmp";
        std::ofstream(tmp) << port << "\n";
        std::rename(tmp.c_str(), mOptions.portFile.c_str());
    }
    LogLine(fmt::format("listening on http://{}:{}", mOptions.host, port));
    return mHttp.listen_after_bind();
}
