// Faults under load, on a real server and database: PostgreSQL stopped while
// runs arrive, and the server killed while runs arrive. Clients keep each run
// until it is accepted and send it again under its key, as the game's queue
// does; in the end every run is stored exactly once and the day's histogram
// agrees with the stored runs. Loads are bounded: a few hundred runs, to
// 127.0.0.1 only.
#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "LiveFixture.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {
struct Load {
    explicit Load(std::string tag) : prefix(std::move(tag)) {}
    const std::string prefix;
    static constexpr int kClients = 16;
    static constexpr int kRunsEach = 30;  // one scored, the rest practice
    std::atomic<int> accepted{0}, unavailable{0}, unanswered{0}, other{0};
    std::atomic<bool> failed{false};

    // Each client sends its runs in order, each until the server takes it, for at most `limit`.
    void Run(LiveServer& s, std::chrono::seconds limit) {
        for (int c = 0; c < kClients; ++c) tokens.push_back(s.NewPlayer(prefix + std::to_string(c)));
        deadline = std::chrono::steady_clock::now() + limit;
        for (int c = 0; c < kClients; ++c)
            threads.emplace_back([this, &s, c] {
                for (int r = 0; r < kRunsEach; ++r) {
                    const json run = s.Run(Live::Key(prefix + std::to_string(c)), r % 6);
                    for (;;) {
                        if (std::chrono::steady_clock::now() > deadline) {
                            failed = true;
                            return;
                        }
                        const auto reply = s.Call("POST", "/v1/runs", run, tokens[static_cast<size_t>(c)]);
                        if (reply.status == 201 || reply.status == 200) {
                            ++accepted;
                            break;
                        }
                        if (reply.status == 503) {
                            EXPECT_EQ(reply.Code(), "database_unavailable");
                            ++unavailable;
                        } else if (reply.status == 0) {
                            ++unanswered;
                        } else if (reply.status != 429) {
                            ++other;
                            ADD_FAILURE() << reply.status << " " << reply.body.dump();
                            failed = true;
                            return;
                        }
                        std::this_thread::sleep_for(50ms);
                    }
                    std::this_thread::sleep_for(30ms);
                }
            });
    }
    // Until a quarter of the runs are in: the fault then comes in the middle of the load.
    void UntilUnderWay() {
        while (accepted < kClients * kRunsEach / 4 && !failed) std::this_thread::sleep_for(5ms);
    }
    void Wait() {
        for (auto& t : threads) t.join();
    }
    std::vector<std::string> tokens;
    std::chrono::steady_clock::time_point deadline;
    std::vector<std::thread> threads;
};

void ExpectStoredExactlyOnce(LiveServer& s, const std::string& prefix) {
    const std::string where = "run_key LIKE '" + prefix + "%'";
    EXPECT_EQ(s.Sql("SELECT count(*) FROM runs WHERE " + where), std::to_string(Load::kClients * Load::kRunsEach));
    EXPECT_EQ(s.Sql("SELECT count(*) FROM runs WHERE scored AND " + where), std::to_string(Load::kClients));
    EXPECT_EQ(s.Sql("SELECT COALESCE(SUM(players), 0) FROM day_scores WHERE day = '" + s.Today() + "'"),
              s.Sql("SELECT count(*) FROM runs WHERE scored AND day = '" + s.Today() + "'"))
        << "the histogram counts every scored run once";
}
}  // namespace

TEST_F(Live, PostgresStoppedDuringALoadAnswers503AndLosesNothing) {
    Load load("pgdown");
    load.Run(*s, 90s);
    load.UntilUnderWay();
    s->StopDatabase();
    std::this_thread::sleep_for(1500ms);
    const int during = load.unavailable;
    s->StartDatabase();
    load.Wait();
    EXPECT_FALSE(load.failed);
    EXPECT_GT(during, 0) << "runs sent while the database was down were answered 503";
    EXPECT_EQ(load.accepted, Load::kClients * Load::kRunsEach);
    ExpectStoredExactlyOnce(*s, load.prefix);
}

TEST_F(Live, TheServerKilledDuringALoadLeavesNoPartialRows) {
    Load load("killed");
    load.Run(*s, 90s);
    load.UntilUnderWay();
    s->KillServer();
    EXPECT_EQ(s->Sql("SELECT COALESCE(SUM(players), 0) FROM day_scores WHERE day = '" + s->Today() + "'"),
              s->Sql("SELECT count(*) FROM runs WHERE scored AND day = '" + s->Today() + "'"))
        << "right after the kill: no run without its count, no count without its run";
    std::this_thread::sleep_for(500ms);
    s->StartServer();
    load.Wait();
    EXPECT_FALSE(load.failed);
    EXPECT_GT(load.unanswered, 0) << "runs sent while the server was down got no answer";
    EXPECT_EQ(load.accepted, Load::kClients * Load::kRunsEach);
    ExpectStoredExactlyOnce(*s, load.prefix);
}
