// The ranking benchmark's load: a bounded number of keep-alive clients on
// 127.0.0.1, each sending requests one after another for a bounded time, and
// the latency of every request. Modes:
//   players N      make N players, print their tokens one a line (setup, not timed)
//   submit         each request a whole daily run of a fresh player (tokens from
//                  --tokens), all answered right: authenticated, judged, stored, ranked
//   bare           the same requests to a server that only answers 200
//   rank           GET /v1/days/DAY/me for the players of --tokens
// Prints one JSON line: requests, ok, errors, seconds, per_second, p50_ms, p99_ms.
// Usage: rank_load MODE --port P [--clients C] [--seconds S] [--tokens FILE] [--day DAY]
//                       [--assets DIR]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "config/ContentHash.h"
#include "content/ContentLoader.h"
#include "platform/core/AssetPaths.h"
#include "server/DaySheet.h"

using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {
// Options after parsing. The members' initial values are the defaults for whatever the command
// line leaves out. count is filled in only for the players mode, and port has no usable default: 0
// is refused in main.
struct Args {
    std::string mode;
    int port = 0;
    int clients = 50;
    double seconds = 5;
    int count = 0;
    std::string tokens, day, assets = "assets";
};

// The day whose run is played and submitted. The time since the clock's epoch is cut to whole
// hours and then to whole days, so 49 hours gives day 2, and the local time zone has no part in
// it.
CivilDate UtcToday() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return CivilDate::FromDays(std::chrono::duration_cast<std::chrono::hours>(now).count() / 24);
}

// Blank lines are dropped, so each entry is a usable token. A file that cannot be opened gives an
// empty list, which main refuses for submit and rank.
std::vector<std::string> ReadLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Takes the value at rank p * size without sorting everything: nth_element puts just that one in
// its sorted place. With 200 values, p 0.99 reads index 198; the min keeps p = 1 inside the
// vector. It reorders v, which does no harm to a later call since the values stay the same.
double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const size_t at = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v[at];
}
}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (argc < 2) {
        std::fprintf(stderr, "usage: rank_load players N|submit|bare|rank --port P [options]\n");
        return 2;
    }
    a.mode = argv[1];
    int first = 2;
    if (a.mode == "players" && argc > 2) a.count = std::stoi(argv[first++]);
    // Options are read as key and value pairs. An unknown key is skipped along with its value, and
    // a last key without a value is ignored.
    for (int i = first; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--port") a.port = std::stoi(v);
        else if (k == "--clients") a.clients = std::stoi(v);
        else if (k == "--seconds") a.seconds = std::stod(v);
        else if (k == "--tokens") a.tokens = v;
        else if (k == "--day") a.day = v;
        else if (k == "--assets") a.assets = v;
    }
    if (a.port <= 0 || a.clients < 1 || a.clients > 1000 || a.seconds <= 0 || a.seconds > 120) {
        std::fprintf(stderr, "rank_load: a port, 1-1000 clients and at most 120 seconds\n");
        return 2;
    }

    if (a.mode == "players") {
        // One slot per player. Each index is handed to a single thread by next++, so the threads
        // write different strings and need no lock.
        std::vector<std::string> tokens(static_cast<size_t>(a.count));
        std::atomic<int> next{0};
        std::vector<std::thread> threads;
        for (int c = 0; c < std::min(a.clients, a.count); ++c)
            threads.emplace_back([&] {
                httplib::Client client("127.0.0.1", a.port);
                client.set_keep_alive(true);
                // A thread ends when the index it draws reaches the count. A failed request is not
                // tried again: its slot stays empty and is left out of the printed list, which can
                // then be shorter than N.
                for (int i; (i = next++) < a.count;) {
                    auto r = client.Post("/v1/players", "{\"nickname\":\"bench\"}", "application/json");
                    if (r && r->status == 201)
                        tokens[static_cast<size_t>(i)] = json::parse(r->body)["token"].get<std::string>();
                }
            });
        for (auto& t : threads) t.join();
        for (const auto& t : tokens)
            if (!t.empty()) std::printf("%s\n", t.c_str());
        return 0;
    }

    // What each request sends.
    std::vector<std::string> tokens = a.tokens.empty() ? std::vector<std::string>() : ReadLines(a.tokens);
    std::string runBody;
    if (a.mode == "submit" || a.mode == "bare") {
        AssetPaths::SetRoot(a.assets);
        const std::string dir = ContentLoader::DefaultDir();
        std::string error;
        const CivilDate today = UtcToday();
        // The day is played here to learn the right answers, which are then sent as the run.
        const auto sheet = DaySheet::Play(today, ContentLoader::Load(dir), error);
        if (!sheet) {
            std::fprintf(stderr, "rank_load: %s\n", error.c_str());
            return 1;
        }
        json levels = json::array();
        for (const LevelSheet& l : sheet->Levels) levels.push_back({{"answer", l.Right}, {"ms", 2100}});
        // The body is built once, before any timing. KEY is a placeholder that each request
        // replaces with a run key of its own.
        runBody = json{{"date", today.ToString()}, {"run_key", "KEY"}, {"game_version", "bench"},
                       {"content_hash", ContentHash::Of(dir)}, {"levels", levels}}
                      .dump();
    }
    // bare needs no token file, as it sends a fixed string of the same form in the header.
    if ((a.mode == "submit" || a.mode == "rank") && tokens.empty()) {
        std::fprintf(stderr, "rank_load: --tokens FILE is needed\n");
        return 2;
    }

    std::atomic<size_t> nextToken{0};
    std::atomic<long> ok{0}, errors{0};
    std::mutex lock;
    std::vector<double> latencies;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    // A plain variable shared by the threads: it is written before go is set and read only after
    // go is seen, and that order makes it safe to read without a lock.
    Clock::time_point end;
    std::vector<std::thread> threads;
    for (int c = 0; c < a.clients; ++c)
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", a.port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(10, 0);
            // Connections open before the clock starts, a few at a time (the listen queue is short).
            std::this_thread::sleep_for(std::chrono::milliseconds(c * 2));
            client.Get("/v1/health");
            // Counted whether or not the health request succeeded, so a server that does not
            // answer cannot leave main waiting for ever.
            ++ready;
            while (!go) std::this_thread::yield();
            std::vector<double> mine;
            for (long n = 0; Clock::now() < end; ++n) {
                const auto t0 = Clock::now();
                const auto send = [&]() -> httplib::Result {
                    if (a.mode == "rank") {
                        // Spreads the clients over the players without shared state: with 100
                        // tokens, client 3 on its request 2 picks (3 + 15838) % 100 = 41.
                        const size_t pick = (static_cast<size_t>(c) + static_cast<size_t>(n) * 7919) % tokens.size();
                        return client.Get(("/v1/days/" + a.day + "/me").c_str(),
                                          {{"Authorization", "Bearer " + tokens[pick]}});
                    }
                    const size_t i = nextToken++;
                    std::string body = runBody;
                    // The search is case-sensitive, so it passes over the field name run_key.
                    // Request 12 sends the key run-12-bench.
                    body.replace(body.find("KEY"), 3, "run-" + std::to_string(i) + "-bench");
                    const std::string token = a.mode == "submit" ? tokens[i % tokens.size()] : std::string(64, 'a');
                    return client.Post("/v1/runs", {{"Authorization", "Bearer " + token}}, body, "application/json");
                };
                // Running out of tokens can end the load before the time is up, which is why the
                // rate uses the measured seconds and not the requested ones.
                if (a.mode == "submit" && nextToken >= tokens.size()) break;  // out of fresh players
                const httplib::Result r = send();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                // Failed requests are timed too, so the percentiles cover ok and errors together.
                mine.push_back(ms);
                if (r && r->status >= 200 && r->status < 300) ++ok;
                else ++errors;
            }
            // Each client merges its own list once, after its last request, so the lock adds
            // nothing to the timed latencies.
            std::lock_guard guard(lock);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    while (ready < a.clients) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto start = Clock::now();
    end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(a.seconds));
    go = true;
    for (auto& t : threads) t.join();
    // Includes the requests still under way when the time ran out, since each client finishes its
    // last one before it is joined.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double p50 = Percentile(latencies, 0.50), p99 = Percentile(latencies, 0.99);
    std::printf("%s\n", json{{"mode", a.mode},
                             {"clients", a.clients},
                             {"requests", latencies.size()},
                             {"ok", ok.load()},
                             {"errors", errors.load()},
                             {"seconds", seconds},
                             {"per_second", static_cast<double>(ok.load()) / seconds},
                             {"p50_ms", p50},
                             {"p99_ms", p99}}
                            .dump()
                            .c_str());
    return 0;
}
