// The game against the real server: a headless daily run that sends its run
// through real HTTP and shows its rank, a wrong answer sent as the player chose
// it and judged wrong there, a run played while the server is down that waits
// in the save folder's queue and goes once the server is back, and the ranking
// screen's own view: a nickname, leaving a group, deleting.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "LiveFixture.h"
#include "flow/RankNames.h"

namespace fs = std::filesystem;

namespace {
struct LiveGame : Live {
    std::string saveDir;
    void SetUp() override {
        Live::SetUp();
        if (!s) return;
        std::string pattern = (fs::temp_directory_path() / "mp-rank-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        saveDir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!saveDir.empty()) fs::remove_all(saveDir, ec);
    }
    int PlayDaily(std::string& out, const std::string& address, const std::string& answers = "right") {
        return s->RunGame({"--headless", "--daily", s->Today(), "--autoplay", answers, "--seed", "3", "--save-dir",
                           saveDir, "--rank-server", address},
                          out);
    }
    std::string Queue() const {
        std::ifstream in(saveDir + "/RankQueue");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};
}  // namespace

TEST_F(LiveGame, AHeadlessDailyRunSubmitsThroughRealHttpAndSeesItsRank) {
    std::string out;
    ASSERT_EQ(PlayDaily(out, s->Address()), 0) << out;
    const std::string key = s->Today() + "-1";
    EXPECT_NE(out.find("Ranking: run " + key + " taken, score"), std::string::npos) << out;
    EXPECT_NE(out.find("DailyResultPanel: 今日排名：第"), std::string::npos) << out;
    const std::string id = s->Sql("SELECT count(*) FROM runs WHERE run_key = '" + key + "' AND scored");
    EXPECT_GE(std::stoi(id), 1);
    EXPECT_EQ(Queue().find(key), std::string::npos) << "a taken run left the queue";

    // The day's second run is practice: taken, and said so.
    ASSERT_EQ(PlayDaily(out, s->Address()), 0) << out;
    EXPECT_NE(out.find("Ranking: run " + s->Today() + "-2 taken, score"), std::string::npos) << out;
    EXPECT_NE(out.find("DailyResultPanel: 练习局"), std::string::npos) << out;
}

TEST_F(LiveGame, AWrongAnswerIsSentAsThePlayerChoseItAndTheServerJudgesItWrong) {
    std::string out;
    ASSERT_EQ(PlayDaily(out, s->Address(), "wrong"), 0) << out;
    const std::string key = s->Today() + "-1";
    EXPECT_NE(out.find("Ranking: run " + key + " taken, score 0"), std::string::npos) << out;
    // This game's run: the newest of that key (another test's player may have one too).
    const auto newest = [&](const std::string& what) {
        return s->Sql("SELECT " + what + " FROM runs WHERE run_key = '" + key + "' ORDER BY created_at DESC LIMIT 1");
    };
    EXPECT_EQ(newest("won"), "0");
    EXPECT_EQ(newest("jsonb_array_length(levels)"), "1") << "the run ends at its wrong answer";
    // The level sent holds the chosen answer, a one-member object of its kind's form, not null.
    const std::string sent = newest("levels->0->'answer'");
    const auto answer = nlohmann::json::parse(sent, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << sent;
    EXPECT_EQ(answer.size(), 1u) << sent;
}

TEST_F(LiveGame, ARunPlayedWhileTheServerIsDownWaitsInTheQueueAndGoesOnceItIsBack) {
    s->KillServer();
    std::string out;
    const int code = PlayDaily(out, s->Address());
    s->StartServer();
    ASSERT_EQ(code, 0) << out;
    const std::string key = s->Today() + "-1";
    EXPECT_NE(out.find("DailyResultPanel: 连不上排行榜"), std::string::npos) << out;
    EXPECT_NE(Queue().find(key), std::string::npos) << "the run is not in the queue";

    // The next start of the game sends it; its key keeps it to one row.
    ASSERT_EQ(s->RunGame({"--headless", "--max-seconds", "3", "--save-dir", saveDir, "--rank-server", s->Address()}, out), 0)
        << out;
    EXPECT_NE(out.find("Ranking: run " + key + " taken"), std::string::npos) << out;
    EXPECT_EQ(Queue().find(key), std::string::npos);
}

TEST_F(LiveGame, ThePlayersOwnViewNamesLeavesAGroupAndDeletesThePlayerOnTheRealServer) {
    const std::string opening = "wait 1\ntap RankingBtn\nwait 1\n";
    const auto play = [&](const std::string& steps, std::string& out) {
        std::this_thread::sleep_for(std::chrono::seconds(3));  // within the player's rate, set low for the flood test
        const std::string file = saveDir + "/steps.txt";
        std::ofstream(file) << opening << steps << "quit\n";
        return s->RunGame({"--headless", "--script", file, "--save-dir", saveDir, "--rank-server", s->Address()}, out);
    };
    std::string out;
    ASSERT_EQ(play("tap PlayerBtn\ntap NicknameBtn\ntap NameBtn_2\ntap NameSaveBtn\nwait 1\n"
                   "tap PlayerBackBtn\ntap GroupsBtn\ntap CreateGroupBtn\nwait 1\n",
                   out),
              0)
        << out;
    std::ifstream in(saveDir + "/RankPlayer");
    const auto player = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(player.is_object()) << out;
    const std::string id = player.value("Id", "");
    ASSERT_FALSE(id.empty()) << player.dump();
    const std::string nickname = s->Sql("SELECT nickname FROM players WHERE id = '" + id + "'");
    const auto names = RankNames::All();
    EXPECT_NE(std::find(names.begin(), names.end(), nickname), names.end()) << "an offered name: " << nickname;
    ASSERT_EQ(s->Sql("SELECT count(*) FROM group_members WHERE player_id = '" + id + "'"), "1") << out;

    ASSERT_EQ(play("tap GroupsBtn\nwait 1\ntap LeaveGroupBtn\ntap LeaveConfirmBtn\nwait 1\n", out), 0) << out;
    EXPECT_EQ(s->Sql("SELECT count(*) FROM group_members WHERE player_id = '" + id + "'"), "0") << out;

    ASSERT_EQ(play("tap PlayerBtn\ntap DeleteMeBtn\ntap DeleteConfirmBtn\nwait 1\n", out), 0) << out;
    EXPECT_NE(out.find("Ranking: the player is deleted"), std::string::npos) << out;
    EXPECT_EQ(s->Sql("SELECT count(*) FROM players WHERE id = '" + id + "'"), "0");
    EXPECT_FALSE(fs::exists(saveDir + "/RankPlayer")) << "the player is forgotten here too";
}
