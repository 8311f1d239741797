// A real ranking server over a real private PostgreSQL, for the end-to-end
// tests: one cluster (scripts/rank-server --db-only) in a fresh temporary
// folder, the server binary started on a free port of 127.0.0.1, an HTTP
// client, direct SQL for checking what was stored, and the day's right
// answers played by the same rules the server uses. Without PostgreSQL
// installed every test is skipped with a message saying so.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "server/DaySheet.h"

class LiveServer {
public:
    // The one shared instance, started on first use; null when PostgreSQL is missing.
    static LiveServer* Get();
    static const char* kSkipMessage;

    ~LiveServer();

    struct Reply {
        int status = 0;  // 0: no answer (connection refused or reset)
        nlohmann::json body;
        httplib::Headers headers;
        std::string Code() const;  // the error's code, or ""
    };
    // A body of raw text.
    Reply CallRaw(const std::string& method, const std::string& path, const std::string& body,
                  const std::string& token = "", const httplib::Headers& extra = {});
    // A JSON body; null sends none.
    Reply Call(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr,
               const std::string& token = "", const httplib::Headers& extra = {}) {
        return CallRaw(method, path, body.is_null() ? std::string() : body.dump(), token, extra);
    }
    // A new player; returns the token.
    std::string NewPlayer(const std::string& nickname = "");
    int Port() const { return mPort; }

    // Today's date on the server's clock (UTC) and its answer sheet.
    std::string Today() const { return mToday.ToString(); }
    const DaySheet& Sheet() const { return *mSheet; }
    const std::string& ContentHash() const { return mHash; }
    // A run's body: `right` levels answered right, then (when fewer than all)
    // one wrong answer; each after `ms` milliseconds.
    nlohmann::json Run(const std::string& key, int right, int64_t ms = 2000) const;

    // One value from the database.
    std::string Sql(const std::string& query);

    // Runs the game (MP_GAME) with `args` (each quoted for the shell), its
    // standard output and error into `out`; returns its exit code.
    int RunGame(const std::vector<std::string>& args, std::string& out) const;
    // The server's address for the game's --rank-server.
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(mPort); }

    void StopDatabase();
    void StartDatabase();
    void KillServer();   // SIGKILL
    void StartServer();  // again, on the same port

private:
    LiveServer() = default;
    bool Open();

    std::string mDir, mUrl, mServerPath, mScript;
    pid_t mServer = -1;
    int mPort = 0;
    CivilDate mToday;
    std::optional<DaySheet> mSheet;
    std::string mHash;
};
