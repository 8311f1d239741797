// Starting and driving the live server and its database.
#include "LiveServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <pqxx/pqxx>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "config/ContentHash.h"
#include "content/ContentLoader.h"
#include "platform/core/AssetPaths.h"

namespace fs = std::filesystem;
using nlohmann::json;

// Runs a real ranking server and its private database for the live tests, and builds the requests
// they send. Get() makes the one shared instance through Open(), which starts the database, plays
// today's answer sheet and then forks the server. The temporary folder, the database address and
// the port are kept in members, so that the server can be killed and started again over the same
// data. Run() turns the answer sheet into a run's body, Call() and CallRaw() send requests, and
// Sql() reads what was stored. The destructor takes things down in the reverse order.
const char* LiveServer::kSkipMessage = "PostgreSQL is not installed: the live ranking tests are skipped";

namespace {
// A variable that is set but empty counts as unset and gives the fallback.
std::string Env(const char* name, const std::string& fallback = "") {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

int Shell(const std::string& command, std::string* out = nullptr) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    std::string text;
    while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    const int status = pclose(p);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (out) *out = text;
    // A shell ended by a signal gives -1, the same as a pipe that could not be opened.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A wrong answer of the same kind as the right one.
json WrongOf(const json& right) {
    // Each form is altered so that it can't equal the right one: a count of 3 becomes 4, "None"
    // becomes "Dog" and any other animal "None", and a list gets one item more.
    if (right.contains("count")) return {{"count", right["count"].get<int>() + 1}};
    if (right.contains("animal")) return {{"animal", right["animal"] == "None" ? "Dog" : "None"}};
    if (right.contains("pick")) return {{"pick", right["pick"] == "None" ? "Dog" : "None"}};
    if (right.contains("order")) {
        json order = right["order"];
        order.push_back("Dog");
        return {{"order", order}};
    }
    json routes = right["routes"];
    routes.push_back({"Nowhere", "Nothing"});
    return {{"routes", routes}};
}
}  // namespace

LiveServer* LiveServer::Get() {
    // The static is filled once, so a failed Open() leaves null for the rest of the process and is
    // not tried again. Deleting the half-open instance still stops the database and removes the
    // folder.
    static LiveServer* server = [] {
        auto* s = new LiveServer();
        if (!s->Open()) {
            delete s;
            return static_cast<LiveServer*>(nullptr);
        }
        // Registered only after success; by then Get() just returns the stored pointer, so the
        // handler starts nothing.
        std::atexit([] { delete Get(); });
        return s;
    }();
    return server;
}

bool LiveServer::Open() {
    const std::string source = Env("MP_SOURCE_DIR", ".");
    mScript = source + "/scripts/rank-server";
    mServerPath = Env("MP_RANK_SERVER");
    char tmpl[] = "/tmp/mp-rank-test-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    mDir = tmpl;
    chmod(mDir.c_str(), 0755);  // the postgres user reaches its data folder through it
    // Standard output carries the address into mUrl, so errors go to a file of their own, from
    // which the failure message below is read.
    const int code = Shell(fmt::format("'{}' --data '{}/db' --db-only 2>'{}/db.err'", mScript, mDir, mDir), &mUrl);
    // Exit code 3 leaves the tests to be skipped without a failure; any other code but 0 is
    // reported as one.
    if (code == 3) return false;
    if (code != 0) {
        std::ifstream err(mDir + "/db.err");
        std::string why((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        ADD_FAILURE() << "the private PostgreSQL did not start: " << why;
        return false;
    }
    AssetPaths::SetRoot(source + "/assets");
    const std::string content = ContentLoader::DefaultDir();
    mHash = ContentHash::Of(content);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Whole hours since the epoch divided by 24, rounding down, give the UTC day: 49 hours is day
    // 2.
    mToday = CivilDate::FromDays(std::chrono::duration_cast<std::chrono::hours>(now).count() / 24);
    std::string error;
    mSheet = DaySheet::Play(mToday, ContentLoader::Load(content), error);
    if (!mSheet) {
        ADD_FAILURE() << error;
        return false;
    }
    StartServer();
    return mPort != 0;
}

LiveServer::~LiveServer() {
    // The server goes before the database it uses, and the database before the folder that holds
    // its data.
    if (mServer > 0) {
        kill(mServer, SIGTERM);
        waitpid(mServer, nullptr, 0);
    }
    if (!mDir.empty()) {
        Shell(fmt::format("'{}' --data '{}/db' --stop-db", mScript, mDir));
        std::error_code ec;
        // The error code form doesn't throw, which a destructor must not do.
        fs::remove_all(mDir, ec);
    }
}

void LiveServer::StartServer() {
    const std::string portFile = mDir + "/port";
    std::error_code ec;
    // A port file left by an earlier start would end the wait below before the new server is up.
    fs::remove(portFile, ec);
    // On the first start mPort is 0, which asks for any free port; later starts pass the port
    // found then, so Address() stays the same.
    const std::string port = std::to_string(mPort);
    const std::string assets = Env("MP_SOURCE_DIR", ".") + "/assets";
    std::vector<std::string> args{mServerPath, "--db", mUrl, "--port", port, "--port-file", portFile,
                                  "--assets", assets, "--origin", "http://localhost:8000", "--player-rate", "5",
                                  "--address-rate", "5000", "--db-connections", "8", "--threads", "32"};
    mServer = fork();
    if (mServer == 0) {
        const int log = open((mDir + "/server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(log, 1);
        dup2(log, 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // execv finds the end of the arguments by this null; the other pointers lead into args,
        // which the child keeps until the exec.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if the exec failed. _exit skips the exit handlers copied from the parent,
        // one of which would delete the shared server.
        _exit(127);
    }
    // Up to 300 tries 100 ms apart, about 30 seconds. A missing or empty port file just fails the
    // read and is tried again.
    for (int i = 0; i < 300; ++i) {
        std::ifstream in(portFile);
        int p = 0;
        if (in >> p && p > 0) {
            mPort = p;
            return;
        }
        // A server that has already exited ends the wait at once.
        if (waitpid(mServer, nullptr, WNOHANG) == mServer) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "the ranking server did not start; see " << mDir << "/server.log";
}

void LiveServer::KillServer() {
    kill(mServer, SIGKILL);
    // The killed child is reaped, and -1 then keeps the destructor from signalling a process id
    // that may since belong to another process.
    waitpid(mServer, nullptr, 0);
    mServer = -1;
}

int LiveServer::RunGame(const std::vector<std::string>& args, std::string& out) const {
    std::string command = "'" + Env("MP_GAME", "build/memory-parade") + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    return Shell(command + " 2>&1", &out);
}

void LiveServer::StopDatabase() {
    Shell(fmt::format("'{}' --data '{}/db' --stop-db", mScript, mDir));
}

void LiveServer::StartDatabase() {
    std::string url;
    // The printed address goes to a local and mUrl is left alone, so the database is expected back
    // at the same address.
    ASSERT_EQ(Shell(fmt::format("'{}' --data '{}/db' --db-only", mScript, mDir), &url), 0);
}

std::string LiveServer::Reply::Code() const {
    return body.is_object() && body.contains("error") ? body["error"].value("code", "") : "";
}

LiveServer::Reply LiveServer::CallRaw(const std::string& method, const std::string& path, const std::string& body,
                                   const std::string& token, const httplib::Headers& extra) {
    httplib::Client client("127.0.0.1", mPort);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(10, 0);
    httplib::Headers headers = extra;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    // Any method other than the four named is sent as OPTIONS.
    httplib::Result r = method == "GET"      ? client.Get(path.c_str(), headers)
                        : method == "POST"   ? client.Post(path.c_str(), headers, body, "application/json")
                        : method == "PUT"    ? client.Put(path.c_str(), headers, body, "application/json")
                        : method == "DELETE" ? client.Delete(path.c_str(), headers, body, "application/json")
                                             : client.Options(path.c_str(), headers);
    Reply reply;
    if (!r) return reply;
    reply.status = r->status;
    reply.headers = r->headers;
    // With exceptions off, a body that isn't JSON becomes a discarded value; it is no object, so
    // Code() gives "" for it.
    reply.body = json::parse(r->body, nullptr, false);
    return reply;
}

std::string LiveServer::NewPlayer(const std::string& nickname) {
    const Reply r = Call("POST", "/v1/players", nickname.empty() ? json::object() : json{{"nickname", nickname}});
    EXPECT_EQ(r.status, 201) << r.body.dump();
    return r.body.value("token", "");
}

json LiveServer::Run(const std::string& key, int right, int64_t ms) const {
    json levels = json::array();
    // With five levels and right = 2, levels 0 and 1 are right, level 2 is wrong and the loop
    // ends. With right = 5 the size stops it first, and no wrong answer is added.
    for (int i = 0; i < static_cast<int>(mSheet->Levels.size()) && i <= right; ++i) {
        const json& answer = mSheet->Levels[static_cast<size_t>(i)].Right;
        if (i < right) levels.push_back({{"answer", answer}, {"ms", ms}});
        else levels.push_back({{"answer", answer.is_null() ? answer : WrongOf(answer)}, {"ms", ms}});
    }
    return {{"date", Today()}, {"run_key", key}, {"game_version", "1.0.0"}, {"content_hash", mHash},
            {"levels", levels}};
}

std::string LiveServer::Sql(const std::string& query) {
    pqxx::connection c(mUrl);
    pqxx::read_transaction w(c);
    const pqxx::result r = w.exec(query);
    // Only the first column of the first row is returned; no rows and a null both give "".
    return r.empty() || r[0][0].is_null() ? "" : r[0][0].as<std::string>();
}
