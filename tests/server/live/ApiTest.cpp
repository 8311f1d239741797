// The API end to end, on a real server and database: players, runs with their
// recomputed scores, ranks and percentiles, groups, and the refusals.
#include <cctype>
#include <climits>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include "LiveFixture.h"
#include "server/PlayerText.h"

using nlohmann::json;

namespace {
int SumOf(const DaySheet& sheet, int right) {
    int sum = 0;
    for (int i = 0; i < right; ++i) sum += sheet.Levels[static_cast<size_t>(i)].Sorce;
    return sum;
}
}  // namespace

TEST_F(Live, APlayerIsMadeNamedAndDeleted) {
    const std::string token = s->NewPlayer("小明🐼");
    auto me = s->Call("GET", "/v1/me", nullptr, token);
    ASSERT_EQ(me.status, 200);
    EXPECT_EQ(me.body["nickname"], "小明🐼");
    EXPECT_EQ(me.body["id"].get<std::string>().size(), 36u);
    EXPECT_EQ(s->Sql("SELECT count(*) FROM players WHERE token_digest = '" + token + "'"), "0")
        << "the token itself is never stored";

    EXPECT_EQ(s->Call("PUT", "/v1/me/nickname", json{{"nickname", "阿花"}}, token).status, 200);
    EXPECT_EQ(s->Call("GET", "/v1/me", nullptr, token).body["nickname"], "阿花");
    ASSERT_EQ(s->Call("POST", "/v1/runs", s->Run(Key("del"), 2), token).status, 201);

    const std::string id = me.body["id"];
    EXPECT_EQ(s->Call("DELETE", "/v1/me", nullptr, token).status, 200);
    EXPECT_EQ(s->Call("GET", "/v1/me", nullptr, token).Code(), "unauthorized");
    EXPECT_EQ(s->Sql("SELECT count(*) FROM runs WHERE player_id = '" + id + "'"), "0");
    EXPECT_EQ(s->Sql("SELECT COALESCE(SUM(players), 0) FROM day_scores WHERE day = '" + s->Today() + "'"),
              s->Sql("SELECT count(*) FROM runs WHERE scored AND day = '" + s->Today() + "'"))
        << "the histogram forgets the deleted player's run";
}

TEST_F(Live, NicknamesArePrintableShortAndNoLinks) {
    struct Case {
        std::string nickname;
        bool ok;
    };
    const Case cases[] = {
        {"Robert'); DROP TABLE players;--", false},  // 31 characters: too long, and nothing runs
        {"'; DROP--", true},                          // stored as typed
        {"\" OR 1=1", true},
        {"十二个字的名字正好十二个", true},
        {"十三个字的名字比十二个多一", false},
        {"", false},
        {" lead", false},
        {"tab\there", false},
        {"nul\u0001x", false},
        {"rtl\u202Eevil", false},
        {"zero\u200Bwidth", false},
        {"www.game", false},
        {"see a.cn", false},
        {"http:x", false},
        {"v1.2", true},
    };
    const std::string token = s->NewPlayer();
    for (const Case& c : cases) {
        const auto r = s->Call("PUT", "/v1/me/nickname", json{{"nickname", c.nickname}}, token);
        EXPECT_EQ(r.status, c.ok ? 200 : 400) << c.nickname << " " << r.body.dump();
        if (c.ok) {
            EXPECT_EQ(s->Call("GET", "/v1/me", nullptr, token).body["nickname"], c.nickname);
        } else {
            EXPECT_EQ(r.Code(), "bad_nickname");
            EXPECT_FALSE(r.body["error"].value("reason", "").empty()) << "the rule it broke, for the game to show";
        }
        usleep(200000);  // within the player's rate
    }
    EXPECT_EQ(s->Call("PUT", "/v1/me/nickname", json{{"nickname", "www.game"}}, token).body["error"]["reason"], "link");
    EXPECT_FALSE(s->Sql("SELECT count(*) FROM players").empty()) << "the players table is still there";
    // Bytes that are not UTF-8 never reach the store: the JSON is refused.
    const auto bad = s->CallRaw("PUT", "/v1/me/nickname", std::string("{\"nickname\":\"a\xff\"}"), token);
    EXPECT_EQ(bad.Code(), "bad_json");
}

TEST_F(Live, TheDaysFirstRunIsScoredLaterOnesArePracticeAResentOneCountsOnce) {
    const std::string token = s->NewPlayer("first");
    const int all = static_cast<int>(s->Sheet().Levels.size());
    const std::string key = Key("first");
    const auto first = s->Call("POST", "/v1/runs", s->Run(key, all), token);
    ASSERT_EQ(first.status, 201) << first.body.dump();
    EXPECT_TRUE(first.body["scored"].get<bool>());
    EXPECT_EQ(first.body["score"], SumOf(s->Sheet(), all));
    EXPECT_EQ(first.body["won"], all);
    EXPECT_EQ(first.body["standing"]["score"], SumOf(s->Sheet(), all));

    const auto again = s->Call("POST", "/v1/runs", s->Run(key, all), token);
    EXPECT_EQ(again.status, 200);
    EXPECT_TRUE(again.body["replayed"].get<bool>());
    EXPECT_TRUE(again.body["scored"].get<bool>());

    const auto practice = s->Call("POST", "/v1/runs", s->Run(Key("second"), 1), token);
    EXPECT_EQ(practice.status, 201);
    EXPECT_FALSE(practice.body["scored"].get<bool>());
    EXPECT_EQ(practice.body["score"], SumOf(s->Sheet(), 1));
    EXPECT_EQ(practice.body["standing"]["score"], SumOf(s->Sheet(), all)) << "the first run still counts";

    const std::string id = s->Call("GET", "/v1/me", nullptr, token).body["id"];
    EXPECT_EQ(s->Sql("SELECT count(*) FROM runs WHERE player_id = '" + id + "'"), "2");
    EXPECT_EQ(s->Sql("SELECT count(*) FROM runs WHERE scored AND player_id = '" + id + "'"), "1");
}

TEST_F(Live, RunsSentAtOnceAreEachStoredAsIfSentAlone) {
    // One player's run sent six times at once, and six other runs of that day at
    // once: they meet in the same batches, and still the key is stored once and
    // the day has one scored run.
    const std::string token = s->NewPlayer("batch");
    const std::string key = Key("same");
    const int all = static_cast<int>(s->Sheet().Levels.size());
    std::vector<LiveServer::Reply> same(6), others(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < same.size(); ++i)
        threads.emplace_back([&, i] { same[i] = s->Call("POST", "/v1/runs", s->Run(key, all), token); });
    for (size_t i = 0; i < others.size(); ++i)
        threads.emplace_back([&, i] { others[i] = s->Call("POST", "/v1/runs", s->Run(Key("other"), 1), token); });
    for (auto& t : threads) t.join();

    int made = 0, scored = 0;
    for (const auto& r : same) {
        ASSERT_TRUE(r.status == 201 || r.status == 200) << r.status << " " << r.body.dump();
        made += r.status == 201;
        EXPECT_EQ(r.body["scored"], same[0].body["scored"]) << "every copy answers as the stored run";
        EXPECT_EQ(r.body["score"], SumOf(s->Sheet(), all));
    }
    EXPECT_EQ(made, 1) << "the key is stored by one of the copies";
    for (const auto& r : others) {
        ASSERT_EQ(r.status, 201) << r.body.dump();
        scored += r.body["scored"].get<bool>();
    }
    scored += same[0].body["scored"].get<bool>();
    EXPECT_EQ(scored, 1) << "one run of the day is scored";
    const std::string id = s->Call("GET", "/v1/me", nullptr, token).body["id"];
    EXPECT_EQ(s->Sql("SELECT count(*) FROM runs WHERE player_id = '" + id + "'"), "7");
    EXPECT_EQ(s->Sql("SELECT count(*) FROM runs WHERE scored AND player_id = '" + id + "'"), "1");
    const auto me = s->Call("GET", "/v1/days/" + s->Today() + "/me", nullptr, token);
    ASSERT_EQ(me.status, 200) << me.body.dump();
    for (const auto* list : {&same, &others})
        for (const auto& r : *list)
            if (r.body["scored"].get<bool>() && !r.body["replayed"].get<bool>()) {
                EXPECT_EQ(r.body["standing"]["score"], me.body["score"]);
                EXPECT_LE(r.body["standing"]["rank"].get<int64_t>(), me.body["rank"].get<int64_t>())
                    << "the rank when taken, before later runs of the day";
            }
}

TEST_F(Live, ASentScoreIsNeverReadTheServerJudgesTheAnswers) {
    const std::string token = s->NewPlayer("forger");
    json run = s->Run(Key("forged"), 0);
    run["score"] = 99999;
    run["won"] = 5;
    const auto r = s->Call("POST", "/v1/runs", run, token);
    ASSERT_EQ(r.status, 201) << r.body.dump();
    EXPECT_EQ(r.body["score"], 0);
    EXPECT_EQ(r.body["won"], 0);
}

TEST_F(Live, RunsThatCannotBeRightAreRefused) {
    const std::string token = s->NewPlayer("refused");
    const int all = static_cast<int>(s->Sheet().Levels.size());
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* code;
    };
    const Case cases[] = {
        {"two days ahead", [&](json& r) { r["date"] = CivilDate::Parse(s->Today())->AddDays(2).ToString(); }, "bad_date"},
        {"two days back", [&](json& r) { r["date"] = CivilDate::Parse(s->Today())->AddDays(-2).ToString(); }, "bad_date"},
        {"not a day", [](json& r) { r["date"] = "2026-02-30"; }, "bad_date"},
        {"unknown content", [](json& r) { r["content_hash"] = "0123456789abcdef"; }, "unknown_content"},
        {"too fast", [](json& r) { r["levels"][0]["ms"] = 50; }, "too_fast"},
        {"after the countdown", [](json& r) { r["levels"][0]["ms"] = 60000; }, "too_slow"},
        {"a level after the run ended", [&](json& r) { r["levels"].push_back(r["levels"][0]); }, "bad_run"},
        {"stopped while right", [](json& r) { r["levels"].erase(r["levels"].size() - 1); }, "bad_run"},
        {"a count as text", [](json& r) { r["levels"][0]["answer"] = json{{"count", "3"}, {"order", 1}}; }, "bad_answer"},
        {"levels not a list", [](json& r) { r["levels"] = "all right"; }, "bad_run"},
        {"no levels", [](json& r) { r.erase("levels"); }, "bad_request"},
        {"a key with SQL in it", [](json& r) { r["run_key"] = "x'; DELETE FROM runs;--"; }, "bad_request"},
        {"a date as a number", [](json& r) { r["date"] = 20261224; }, "bad_request"},
        {"ms as text", [](json& r) { r["levels"][0]["ms"] = "2000"; }, "bad_run"},
    };
    for (const Case& c : cases) {
        json run = s->Run(Key("refused"), std::string(c.what) == "stopped while right" ? all : all - 1);
        c.change(run);
        const auto r = s->Call("POST", "/v1/runs", run, token);
        EXPECT_GE(r.status, 400) << c.what;
        EXPECT_LT(r.status, 500) << c.what;
        EXPECT_EQ(r.Code(), c.code) << c.what << ": " << r.body.dump();
        usleep(200000);
    }
    const std::string id = s->Call("GET", "/v1/me", nullptr, token).body["id"];
    EXPECT_EQ(s->Sql("SELECT count(*) FROM runs WHERE player_id = '" + id + "'"), "0");
}

TEST_F(Live, TheTopAndMyRankComeFromTheDaysScores) {
    // Four players: all right, all right, two right, none right.
    const int all = static_cast<int>(s->Sheet().Levels.size());
    const int results[] = {all, all, 2, 0};
    std::vector<std::string> tokens;
    for (int right : results) {
        tokens.push_back(s->NewPlayer("rank" + std::to_string(right)));
        ASSERT_EQ(s->Call("POST", "/v1/runs", s->Run(Key("rank"), right), tokens.back()).status, 201);
    }
    const auto top = s->Call("GET", "/v1/days/" + s->Today() + "/top?n=100", nullptr, tokens[2]);
    ASSERT_EQ(top.status, 200);
    const int64_t players = top.body["players"];
    EXPECT_EQ(std::to_string(players),
              s->Sql("SELECT count(*) FROM runs WHERE scored AND day = '" + s->Today() + "'"));
    int64_t previous = INT64_MAX, previousRank = 0;
    bool sawMe = false;
    for (const json& e : top.body["top"]) {
        EXPECT_LE(e["score"].get<int64_t>(), previous);
        if (e["score"].get<int64_t>() == previous) {
            EXPECT_EQ(e["rank"], previousRank) << "ties share a rank";
        }
        previous = e["score"];
        previousRank = e["rank"];
        sawMe = sawMe || e["me"].get<bool>();
    }
    EXPECT_TRUE(sawMe);

    const auto best = s->Call("GET", "/v1/days/" + s->Today() + "/me", nullptr, tokens[0]).body;
    const auto second = s->Call("GET", "/v1/days/" + s->Today() + "/me", nullptr, tokens[1]).body;
    const auto worst = s->Call("GET", "/v1/days/" + s->Today() + "/me", nullptr, tokens[3]).body;
    EXPECT_EQ(best["rank"], second["rank"]);
    const std::string higher = s->Sql("SELECT count(*) FROM runs WHERE scored AND day = '" + s->Today() +
                                      "' AND sorce > " + std::to_string(worst["score"].get<int>()));
    EXPECT_EQ(worst["rank"].get<int64_t>(), std::stoll(higher) + 1);
    const std::string lower = s->Sql("SELECT count(*) FROM runs WHERE scored AND day = '" + s->Today() +
                                     "' AND sorce < " + std::to_string(best["score"].get<int>()));
    EXPECT_EQ(best["percentile"].get<int64_t>(), std::stoll(lower) * 100 / (best["players"].get<int64_t>() - 1));
    EXPECT_EQ(s->Call("GET", "/v1/days/" + s->Today() + "/top?n=0").Code(), "bad_request");
    EXPECT_EQ(s->Call("GET", "/v1/days/" + s->Today() + "/top?n=1';--").Code(), "bad_request");

    const std::string idle = s->NewPlayer("idle");
    EXPECT_EQ(s->Call("GET", "/v1/days/" + s->Today() + "/me", nullptr, idle).Code(), "no_run");
}

TEST_F(Live, FriendsShareAGroupByItsCode) {
    const std::string ann = s->NewPlayer("ann"), bob = s->NewPlayer("bob"), eve = s->NewPlayer("eve");
    const auto made = s->Call("POST", "/v1/groups", nullptr, ann);
    ASSERT_EQ(made.status, 201);
    const std::string code = made.body["code"];
    ASSERT_TRUE(PlayerText::NormalCode(code).has_value()) << code;
    std::string lower = code;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(s->Call("POST", "/v1/groups/" + lower + "/members", nullptr, bob).body["joined"].get<bool>());
    EXPECT_FALSE(s->Call("POST", "/v1/groups/" + code + "/members", nullptr, bob).body["joined"].get<bool>());
    ASSERT_EQ(s->Call("POST", "/v1/runs", s->Run(Key("g"), 3), ann).status, 201);
    ASSERT_EQ(s->Call("POST", "/v1/runs", s->Run(Key("g"), 1), bob).status, 201);
    ASSERT_EQ(s->Call("POST", "/v1/runs", s->Run(Key("g"), 5), eve).status, 201);

    const auto ranking = s->Call("GET", "/v1/groups/" + code + "/days/" + s->Today(), nullptr, bob);
    ASSERT_EQ(ranking.status, 200);
    ASSERT_EQ(ranking.body["ranking"].size(), 2u) << "only members";
    EXPECT_EQ(ranking.body["ranking"][0]["nickname"], "ann");
    EXPECT_TRUE(ranking.body["ranking"][1]["me"].get<bool>());
    EXPECT_EQ(s->Call("GET", "/v1/groups/" + code + "/days/" + s->Today(), nullptr, eve).Code(), "not_member");
    EXPECT_EQ(s->Call("GET", "/v1/me", nullptr, ann).body["groups"], json::array({code}));

    // Codes that are not a code's shape never reach the database.
    for (const std::string bad : {"AB'--1", "%27%3B--", "ABCDEF", "BABABA%00", "BA%0ABA"})
        EXPECT_EQ(s->Call("POST", "/v1/groups/" + bad + "/members", nullptr, eve).Code().empty(), false) << bad;

    EXPECT_EQ(s->Call("DELETE", "/v1/groups/" + code + "/members/me", nullptr, bob).status, 200);
    EXPECT_EQ(s->Call("DELETE", "/v1/groups/" + code + "/members/me", nullptr, bob).Code(), "not_member");
    EXPECT_EQ(s->Call("DELETE", "/v1/groups/" + code + "/members/me", nullptr, ann).status, 200);
    EXPECT_EQ(s->Call("POST", "/v1/groups/" + code + "/members", nullptr, eve).Code(), "no_such_group")
        << "a group left empty is gone";
}

TEST_F(Live, BadBodiesGetAJsonErrorWithACode) {
    const std::string token = s->NewPlayer("bodies");
    struct Case {
        const char* what;
        std::string body;
        int status;
        const char* code;
    };
    const Case cases[] = {
        {"cut short", "{\"nickname\": \"a", 400, "bad_json"},
        {"not an object", "[1,2]", 400, "bad_json"},
        {"deep", std::string(200, '[') + std::string(200, ']'), 400, "bad_json"},
        {"huge", "{\"nickname\":\"" + std::string(40000, 'a') + "\"}", 413, "too_large"},
        {"wrong type", "{\"nickname\": 5}", 400, "bad_request"},
        {"null", "{\"nickname\": null}", 400, "bad_request"},
        {"long string", "{\"nickname\":\"" + std::string(100, 'a') + "\"}", 400, "bad_request"},
    };
    for (const Case& c : cases) {
        const auto r = s->CallRaw("PUT", "/v1/me/nickname", c.body, token);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.Code(), c.code) << c.what << ": " << r.body.dump();
        usleep(200000);
    }
    EXPECT_EQ(s->Call("GET", "/v1/nothing/here").Code(), "not_found");
}

TEST_F(Live, AWrongTokenIsRefused) {
    const std::string token = s->NewPlayer("owner");
    const std::string forged(64, 'a');
    for (const std::string& header : {"Bearer " + forged, "Bearer " + token.substr(0, 63), "Basic " + token,
                                      "Bearer " + token + "' OR '1'='1", std::string("Bearer ")}) {
        httplib::Headers h{{"Authorization", header}};
        const auto r = s->Call("GET", "/v1/me", nullptr, "", h);
        EXPECT_EQ(r.status, 401) << header;
        EXPECT_EQ(r.Code(), "unauthorized");
    }
    EXPECT_EQ(s->Call("POST", "/v1/runs", s->Run(Key("anon"), 1)).Code(), "unauthorized");
}

TEST_F(Live, AFloodFromOnePlayerIsSlowedDown) {
    const std::string token = s->NewPlayer("flood");
    int ok = 0, limited = 0;
    for (int i = 0; i < 60; ++i) {
        const auto r = s->Call("GET", "/v1/me", nullptr, token);
        if (r.status == 200) ++ok;
        if (r.status == 429) {
            ++limited;
            EXPECT_EQ(r.Code(), "rate_limited");
        }
    }
    EXPECT_GT(ok, 0);
    EXPECT_GT(limited, 0);
    EXPECT_LE(ok, 40) << "a burst of 20 and 5 a second";
    // Another player is not slowed by it.
    EXPECT_EQ(s->Call("GET", "/v1/me", nullptr, s->NewPlayer("calm")).status, 200);
}

TEST_F(Live, OnlyTheConfiguredOriginGetsCors) {
    const auto pre = s->Call("OPTIONS", "/v1/runs", nullptr, "", {{"Origin", "http://localhost:8000"},
                                                             {"Access-Control-Request-Method", "POST"}});
    EXPECT_EQ(pre.status, 204);
    EXPECT_EQ(pre.headers.find("Access-Control-Allow-Origin")->second, "http://localhost:8000");
    const auto ok = s->Call("GET", "/v1/health", nullptr, "", {{"Origin", "http://localhost:8000"}});
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.headers.count("Access-Control-Allow-Origin"), 1u);
    const auto other = s->Call("GET", "/v1/health", nullptr, "", {{"Origin", "https://evil.example"}});
    EXPECT_EQ(other.status, 403);
    EXPECT_EQ(other.Code(), "origin_not_allowed");
    EXPECT_EQ(other.headers.count("Access-Control-Allow-Origin"), 0u);
}
