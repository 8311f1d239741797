// The ranking client over the scripted HTTP service: the player made once and
// its token kept out of the log, the queue of runs kept in the store while the
// server is away (across a restart too) and sent when it is back, a token the
// server forgot, refused runs, the wait between tries, and the board.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "flow/RankClient.h"
#include "flow/RankPlayer.h"
#include "flow/RankQueue.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/ScriptedHttpService.h"
#include "ScriptedRankServer.h"

using nlohmann::json;

namespace {
// Each test talks to a RankClient in a small scene, steps frames so its requests are answered,
// then compares what the client reports with what the scripted server took and what the store
// holds. Start rebuilds the scene and the client, while store, server and HTTP service live on in
// the fixture, which is how a closed and reopened game is played out. The date is fixed, so run
// keys and ages come out the same on each run. Two tests at the end of the queue cases use
// RankQueue by itself, with no client.
struct RankClientTest : ::testing::Test {
    // Install hands back the store that was in place, held here until the destructor puts it back.
    // Declared first, so the memory store is in place before the other members are made.
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    LogCapture log;
    ScriptedRankServer server;
    ScriptedHttpService http;
    std::unique_ptr<Harness> harness;
    RankClient* client = nullptr;

    RankClientTest() {
        CivilDate::SetToday(CivilDate::Parse("2026-12-24"));
        // The handler calls the fixture's server at each request, so a change a test makes to it
        // halfway (up, runStatus, knownToken) counts from the next request on.
        http.SetHandler([this](const HttpRequest& r) { return server(r); });
    }
    ~RankClientTest() override {
        // The scene goes first: its client holds a pointer to http, and whatever it may still
        // store has to land in the memory store, not in the one put back below.
        harness.reset();
        CivilDate::SetToday(std::nullopt);
        KeyValueStore::Install(std::move(previousStore));
    }
    // A game starting: a new scene with the client on it, over the same store.
    void Start(const std::string& address = kServer, HttpService* service = nullptr) {
        // The old scene ends before the new one is made, so two clients never share the store. The
        // sent requests are not cleared here: SentTo counts across restarts.
        harness.reset();
        harness = std::make_unique<Harness>(60);
        // A null service means the fixture's http. In the test without a server it is therefore
        // the empty address that turns the ranking off, and http can still show that nothing was
        // sent.
        client = harness->Root().AddChild("RankClient")->AddComponent<RankClient>(service ? service : &http, address,
                                                                                 "0123456789abcdef", "1.0.0");
        harness->StepFrame();
    }
    static json Levels() { return json::array({{{"answer", {{"count", 3}}}, {"ms", 1800}}}); }
    size_t StoredRuns() {
        // Read from the store into a fresh queue, so this is what a restart would find; Queued()
        // is the client's own count.
        RankQueue queue;
        Records::Load<RankQueueRecord>(queue);
        return queue.Runs.size();
    }
    size_t SentTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : http.Sent()) n += r.path == path;
        return n;
    }
};
}  // namespace

TEST_F(RankClientTest, WithNoServerTheRankingIsOffAndSendsNothing) {
    Start("", nullptr);
    EXPECT_TRUE(client->Off());
    client->SubmitDaily(CivilDate::Today(), Levels());
    client->RefreshBoard(CivilDate::Today());
    harness->StepFrames(10);
    EXPECT_TRUE(http.Sent().empty());
    EXPECT_EQ(StoredRuns(), 0u);
}

TEST_F(RankClientTest, ARunIsSentOnceWithThePlayersTokenThatNeverReachesTheLog) {
    Start();
    const std::string key = client->SubmitDaily(CivilDate::Today(), Levels());
    EXPECT_EQ(key, "2026-12-24-1");
    ASSERT_TRUE(harness->StepUntil([&] { return client->OutcomeOf(key).has_value(); }, 30));
    const RankOutcome outcome = *client->OutcomeOf(key);
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_TRUE(outcome.Scored);
    ASSERT_TRUE(outcome.Standing);
    EXPECT_EQ(outcome.Standing->Rank, 3);
    EXPECT_EQ(outcome.Standing->Percentile, 80);
    EXPECT_EQ(server.players, 1);
    ASSERT_EQ(server.runs.count(key), 1u);
    EXPECT_EQ(server.runs[key]["content_hash"], "0123456789abcdef");
    EXPECT_EQ(server.runs[key]["levels"], Levels());
    EXPECT_EQ(StoredRuns(), 0u);
    EXPECT_EQ(client->Queued(), 0u);
    // Checked after the player was made and the run sent, so the token has been in use by now.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;

    // The next run of the game keeps the player and counts on from its runs.
    Start();
    // No run is waiting here, so the 2 cannot come from counting the queue: the number has to
    // outlive the runs already delivered.
    EXPECT_EQ(client->SubmitDaily(CivilDate::Today(), Levels()), "2026-12-24-2");
    harness->StepFrames(5);
    EXPECT_EQ(server.players, 1);
    EXPECT_EQ(server.runs.size(), 2u);
}

TEST_F(RankClientTest, WithTheServerDownTheQueueIsKeptAcrossARestartAndDeliveredOnceItIsBack) {
    // Down before the first start, so there is no player yet either; once the server is back, the
    // player has to be made before the run can go.
    server.up = false;
    Start();
    const std::string key = client->SubmitDaily(CivilDate::Today(), Levels());
    harness->StepFrames(5);
    EXPECT_EQ(client->Connection(), RankConnection::Offline);
    EXPECT_EQ(StoredRuns(), 1u);
    // No answer is not a refusal: a run has no outcome until the server has judged it.
    EXPECT_FALSE(client->OutcomeOf(key));

    // The game is closed and opened again while the server is still away.
    Start();
    EXPECT_EQ(client->Queued(), 1u);
    harness->StepSeconds(10);
    EXPECT_EQ(StoredRuns(), 1u);

    server.up = true;
    harness->StepSeconds(61);  // at most the longest wait between tries
    EXPECT_EQ(client->Connection(), RankConnection::Online);
    EXPECT_EQ(server.runs.count(key), 1u);
    EXPECT_EQ(StoredRuns(), 0u);
}

TEST_F(RankClientTest, TriesAgainAfterAWaitThatGrows) {
    server.up = false;
    Start();
    client->SubmitDaily(CivilDate::Today(), Levels());
    harness->StepFrames(3);
    // The first try has failed by now. With waits of 2 s and 4 s the next tries fall at about 2 s
    // and 6 s: the checks below stand at 1.5 s (none), 2.5 s (one), 5.5 s (none more) and 7 s
    // (another).
    const size_t first = http.Sent().size();
    harness->StepSeconds(1.5);
    EXPECT_EQ(http.Sent().size(), first) << "tried again before 2 s";
    harness->StepSeconds(1);
    const size_t second = http.Sent().size();
    EXPECT_GT(second, first);
    harness->StepSeconds(3);
    EXPECT_EQ(http.Sent().size(), second) << "the second wait is 4 s";
    harness->StepSeconds(1.5);
    EXPECT_GT(http.Sent().size(), second);
}

TEST_F(RankClientTest, ATokenTheServerForgotMakesANewPlayerAndTheRunGoesWithIt) {
    Start();
    client->SubmitDaily(CivilDate::Today(), Levels());
    harness->StepFrames(5);
    ASSERT_EQ(server.players, 1);
    // From here the server no longer knows the token the client has stored. The same run key must
    // still get its outcome, so the run has to wait while a new player is made.
    server.knownToken = "another-token-5678";
    const std::string key = client->SubmitDaily(CivilDate::Today(), Levels());
    ASSERT_TRUE(harness->StepUntil([&] { return client->OutcomeOf(key).has_value(); }, 30));
    EXPECT_EQ(server.players, 2);
    RankPlayer stored;
    // The new token must also replace the old one in the store, or the next start would send the
    // forgotten one again.
    Records::Load<RankPlayerRecord>(stored);
    EXPECT_EQ(stored.Token, "another-token-5678");
}

TEST_F(RankClientTest, APlayerOfAnotherServerIsNotSentHere) {
    Start();
    client->SubmitDaily(CivilDate::Today(), Levels());
    harness->StepFrames(5);
    ScriptedHttpService other;
    std::vector<HttpRequest> seen;
    other.SetHandler([&](const HttpRequest& r) {
        seen.push_back(r);
        return server(r);
    });
    // The store still holds the player made at kServer. At a new address the first request has to
    // make a player, and with no headers, as the old token would be given away there.
    Start("https://elsewhere.example", &other);
    client->SubmitDaily(CivilDate::Today(), Levels());
    harness->StepFrames(5);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().path, "/v1/players");
    EXPECT_TRUE(seen.front().headers.empty()) << "the first server's token went to another";
}

TEST_F(RankClientTest, ARunRefusedForGoodLeavesTheQueueWithItsReason) {
    server.runStatus = 422;
    Start();
    const std::string key = client->SubmitDaily(CivilDate::Today(), Levels());
    ASSERT_TRUE(harness->StepUntil([&] { return client->OutcomeOf(key).has_value(); }, 30));
    EXPECT_FALSE(client->OutcomeOf(key)->Accepted);
    EXPECT_EQ(client->OutcomeOf(key)->RefusedCode, "bad_date");
    EXPECT_EQ(StoredRuns(), 0u);
    // One request only: a run refused for good is not tried again, unlike one that met no server.
    EXPECT_EQ(SentTo("/v1/runs"), 1u);
}

TEST_F(RankClientTest, RunsOlderThanTheServerTakesAreDroppedFromTheQueue) {
    RankQueue queue;
    // Today is 2026-12-24: the run of the 20th is four days old and goes, the one of the 23rd is a
    // day old and stays. Where between the two the limit lies is not fixed here.
    queue.Add({{"date", "2026-12-20"}, {"run_key", "2026-12-20-1"}, {"levels", json::array()}}, CivilDate::Today());
    queue.Add({{"date", "2026-12-23"}, {"run_key", "2026-12-23-2"}, {"levels", json::array()}}, CivilDate::Today());
    queue.Add({{"date", "2026-12-24"}, {"run_key", "2026-12-24-3"}, {"levels", json::array()}}, CivilDate::Today());
    ASSERT_EQ(queue.Runs.size(), 2u) << "the run of four days ago can never be taken";
    EXPECT_EQ(queue.Runs.front()["run_key"], "2026-12-23-2");
    EXPECT_TRUE(queue.Remove("2026-12-23-2"));
    // Remove tells whether the key was there, so removing a run twice does no harm to the others.
    EXPECT_FALSE(queue.Remove("2026-12-23-2"));
    EXPECT_EQ(queue.Runs.front()["run_key"], "2026-12-24-3");
}

TEST_F(RankClientTest, AStoredQueueWithAnItemNotARunKeepsTheRunsAndSetsTheTextAside) {
    RankQueue queue;
    RecordState state;
    // The 7 is not a run. Parse reports Damaged and still fills the queue with what it could read,
    // so Damaged does not mean that nothing was loaded.
    const RecordLoad load = Records::Parse<RankQueueRecord>(
        R"({"Version": 1, "Runs": [{"date": "2026-12-24", "run_key": "2026-12-24-1", "levels": []}, 7]})", queue, state);
    EXPECT_EQ(load.status, RecordStatus::Damaged);
    ASSERT_EQ(queue.Runs.size(), 1u);
    EXPECT_EQ(queue.Runs[0]["run_key"], "2026-12-24-1");
}

TEST_F(RankClientTest, TheBoardHoldsEveryoneMyStandingAndEachGroup) {
    Start();
    client->RefreshBoard(CivilDate::Today());
    harness->StepFrames(6);
    ASSERT_TRUE(client->Everyone().Loaded);
    ASSERT_EQ(client->Everyone().Rows.size(), 2u);
    EXPECT_EQ(client->Everyone().Rows[0].Nickname, "小明");
    EXPECT_TRUE(client->Everyone().Rows[1].Me);
    ASSERT_TRUE(client->MyStanding());
    // Ranks count from 1 and rows from 0, so rank 2 is the row at index 1.
    EXPECT_EQ(client->MyStanding()->Rank, 2);
    ASSERT_EQ(client->Groups().size(), 1u);
    EXPECT_EQ(client->Groups()[0].Code, "KAMURO");
    EXPECT_TRUE(client->Groups()[0].Loaded);
}

TEST_F(RankClientTest, AGroupCodeIsCheckedBeforeItIsSentAndAnUnknownOneIsSaid) {
    Start();
    const size_t before = http.Sent().size();
    client->JoinGroup("KAM");
    EXPECT_EQ(client->GroupMessage(), "组号是六个字母");
    // Six characters, but one is a digit: the length alone is not enough.
    client->JoinGroup("KAMU1O");
    EXPECT_EQ(http.Sent().size(), before);
    client->JoinGroup("badoke");
    harness->StepFrames(5);
    // Typed in small letters, sent in capitals.
    EXPECT_EQ(SentTo("/v1/groups/BADOKE/members"), 1u);
    EXPECT_EQ(client->GroupMessage(), "没有这个组号的小组");
    // A failed join has to end the busy state too.
    EXPECT_FALSE(client->GroupBusy());
}
