// memory-parade-rank: the ranking server. Loads the known contents, connects
// to PostgreSQL and applies the migrations, plays today's parades (a day
// either side) into answer sheets, then serves the API until SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <pthread.h>
#include <thread>

#include "app/AssetLocator.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/Log.h"
#include "server/ApiServer.h"
#include "server/ConnectionPool.h"
#include "server/Migrations.h"
#include "server/RankStore.h"
#include "server/ServerOptions.h"
#include "server/SheetLibrary.h"

namespace {
int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "memory-parade-rank: %s\n", message.c_str());
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return Fail(error + "\n" + ServerOptions::Usage(), 2);
    if (options->help) {
        std::fputs(ServerOptions::Usage(), stdout);
        return 0;
    }
    // The game's own log is not the server's: it stays quiet.
    Log::SetSink([](LogSeverity, std::string_view) {});

    // SIGINT and SIGTERM are taken by one thread, which stops the server. A shell
    // starting it in the background leaves SIGINT ignored, which would drop it unseen.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    SheetLibrary sheets;
    std::vector<std::string> contents = options->contents;
    if (contents.empty()) {
        const auto found = AssetLocator::Find(options->assets, std::getenv("MP_ASSETS"), AssetLocator::ProgramPath(argv[0]));
        if (found.folder.empty()) return Fail(found.error, found.badValue ? 2 : 1);
        AssetPaths::SetRoot(found.folder);
        contents.push_back(AssetPaths::Resolve("content"));
    }
    for (const std::string& dir : contents)
        if (!sheets.Add(dir, error)) return Fail(error, 1);

    ConnectionPool pool(options->db, static_cast<size_t>(options->dbConnections), &RankStore::Prepare);
    try {
        pqxx::connection first(options->db);
        const int applied = Migrations::Apply(first);
        std::fprintf(stderr, "memory-parade-rank: database ready (%d migration%s applied)\n", applied,
                     applied == 1 ? "" : "s");
        pool.Check();
    } catch (const std::exception& e) {
        return Fail(std::string("the database cannot be used: ") + e.what(), 1);
    }
    RankStore store(pool);

    // The days a run may be sent for, played now rather than by the first run.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const CivilDate today = CivilDate::FromDays(std::chrono::duration_cast<std::chrono::hours>(now).count() / 24);
    for (const auto& [hash, content] : sheets.Contents())
        for (int d = -1; d <= 1; ++d)
            if (!sheets.Sheet(hash, today.AddDays(d)))
                std::fprintf(stderr, "memory-parade-rank: content %s has no daily parade for %s\n", hash.c_str(),
                             today.AddDays(d).ToString().c_str());

    ApiServer server(*options, store, sheets);
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    stopper.detach();
    if (!server.Run()) return Fail("cannot listen on " + options->host + ":" + std::to_string(options->port), 1);
    std::fprintf(stderr, "memory-parade-rank: stopped\n");
    return 0;
}
