// The ranking screen of the real main scene, opened by the menu's ranking
// button: off, offline, everyone, a group, joining a group on the code keypad,
// leaving one, picking a nickname and deleting the player, with the ranking
// client on the scripted HTTP service.
#include <memory>
#include <set>

#include "MainSceneFixture.h"
#include "ScriptedRankServer.h"
#include "config/Nickname.h"
#include "flow/RankClient.h"
#include "flow/RankNames.h"
#include "platform/core/SeededRandom.h"
#include "platform/core/ScriptedHttpService.h"
#include "screens/RankingPanel.h"

namespace {
// The main scene is launched, a ranking client may be added to it, and each test goes on as a
// player would: it taps buttons by name and reads the texts and rows that are shown. What a tap
// changes on the screen can be read at once, while what the server answers needs a few frames
// first. Server and HTTP service belong to the fixture, so a test can take the server away or
// change its answers with the screen open. The last test needs no scene and checks the offered
// names alone.
struct RankingPanelTest : MainSceneFixture {
    ScriptedRankServer server;
    ScriptedHttpService http;
    RankClient* client = nullptr;

    void Open(bool withServer) {
        http.SetHandler([this](const HttpRequest& r) { return server(r); });
        Launch();
        // With no client in the scene the ranking counts as off, and client stays null, so tests
        // that use it need Open(true). The client can only be added after Launch, when the scene
        // is there.
        if (withServer)
            client = harness->Root().AddChild("RankClient")->AddComponent<RankClient>(&http, kServer, "0123456789abcdef",
                                                                                     "1.0.0");
        harness->StepFrame();
        Tap("RankingBtn");
        // Frames for the board's requests to be answered, so tests start on a filled screen.
        harness->StepFrames(8);
    }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
};
}  // namespace

TEST_F(RankingPanelTest, WithNoServerTheButtonAndTheScreenSayTheRankingIsOff) {
    Open(false);
    EXPECT_EQ(Top(), "RankingPanel");
    EXPECT_EQ(TextOf("StatusText"), "排行榜未开启");
    EXPECT_FALSE(Shown("CreateGroupBtn"));
    EXPECT_FALSE(Shown("EveryoneBtn"));
    Tap("CloseBtn");
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(TextOf("RankingStateText"), "未开启");
}

TEST_F(RankingPanelTest, EveryoneShowsTheTopWithThePlayersOwnRowAndRank) {
    Open(true);
    EXPECT_EQ(TextOf("HeadText"), "今天共2人上榜");
    EXPECT_EQ(TextOf("MyText"), "我的排名：第2名，超过了100%的玩家");
    EXPECT_EQ(Find("Row_1")->Find("NameText")->GetComponent<Text>()->text, "小明");
    EXPECT_EQ(Find("Row_2")->Find("NameText")->GetComponent<Text>()->text, "我");
    EXPECT_TRUE(Find("Row_2")->Find("Mine")->ActiveSelf());
    // Find on a row also returns a mark that is switched off, so ActiveSelf is asked here and not
    // whether the mark is found.
    EXPECT_FALSE(Find("Row_1")->Find("Mine")->ActiveSelf());
    EXPECT_FALSE(Shown("Row_3"));
    EXPECT_FALSE(Shown("StatusText"));
}

TEST_F(RankingPanelTest, AGroupTabShowsThatGroupsRanking) {
    Open(true);
    Tap("GroupsBtn");
    harness->StepFrame();
    EXPECT_EQ(TextOf("HeadText"), "小组 KAMURO");
    EXPECT_EQ(Find("Row_1")->Find("NameText")->GetComponent<Text>()->text, "我");
    EXPECT_FALSE(Shown("Row_2"));
    EXPECT_FALSE(Shown("PrevGroupBtn")) << "one group needs no arrows";
}

TEST_F(RankingPanelTest, WithTheServerAwayTheScreenSaysItIsOffline) {
    // Down before the screen opens, so no board was ever loaded. The client is there, which makes
    // this offline and not off.
    server.up = false;
    Open(true);
    EXPECT_EQ(TextOf("StatusText"), "连不上排行榜服务器");
    EXPECT_FALSE(Shown("Row_1"));
    EXPECT_FALSE(Shown("JoinGroupBtn"));
}

TEST_F(RankingPanelTest, TheKeypadOffersOnlyTheLettersOfEachPlaceAndJoinsByTheTypedCode) {
    Open(true);
    Tap("JoinGroupBtn");
    EXPECT_TRUE(Shown("CodeKey_15")) << "a consonant place offers fifteen keys";
    // B A D O K E: consonant 1, vowel 1, consonant 2, vowel 4, consonant 6, vowel 2.
    Tap("CodeKey_1");
    EXPECT_FALSE(Shown("CodeKey_6")) << "a vowel place offers five keys";
    Tap("CodeKey_1");
    Tap("CodeKey_2");
    Tap("CodeKey_4");
    // A wrong fifth letter, taken back by the delete key. The keypad must then return to the
    // consonants: the vowel keys of the sixth place end at 5, so there would be no CodeKey_6 for
    // the K.
    Tap("CodeKey_9");
    Tap("CodeDeleteBtn");
    Tap("CodeKey_6");
    Tap("CodeKey_2");
    auto* panel = dynamic_cast<RankingPanel*>(scene.ui->Top());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TypedCode(), "BADOKE");
    EXPECT_EQ(TextOf("CodeSlot_6"), "E");
    EXPECT_FALSE(Shown("CodeKey_1")) << "a whole code takes no more letters";
    Tap("CodeJoinBtn");
    harness->StepFrames(4);
    // The box closes although the group is unknown; the reason is shown on the board behind it.
    EXPECT_FALSE(Shown("JoinBox"));
    EXPECT_EQ(TextOf("GroupMessageText"), "没有这个组号的小组");
}

TEST_F(RankingPanelTest, TheBoxesCoverTheCloseButtonAndTheirOwnButtonsLeadBack) {
    Open(true);
    EXPECT_TRUE(Shown("CloseBtn"));
    for (const char* open : {"JoinGroupBtn", "PlayerBtn"}) {
        Tap(open);
        EXPECT_FALSE(Shown("CloseBtn")) << "the close button's corner would show over the box of " << open;
        // Made a std::string so that the letters are compared; two char pointers would compare by
        // address.
        Tap(std::string(open) == "PlayerBtn" ? "PlayerBackBtn" : "CodeCancelBtn");
        EXPECT_TRUE(Shown("CloseBtn"));
    }
}

TEST_F(RankingPanelTest, ANicknameIsPickedFromOfferedNamesAndSaved) {
    Open(true);
    Tap("PlayerBtn");
    EXPECT_EQ(TextOf("NicknameText"), "还没有昵称，榜上显示为“匿名玩家”");
    Tap("NicknameBtn");
    auto* panel = dynamic_cast<RankingPanel*>(scene.ui->Top());
    ASSERT_NE(panel, nullptr);
    // A copy, as it is compared with the panel's names after the next draw.
    const std::vector<std::string> first = panel->OfferedNames();
    ASSERT_EQ(first.size(), RankNames::kShown);
    // Buttons count from 1, so NameBtn_3 shows the name at index 2.
    EXPECT_EQ(Find("NameBtn_3")->Find("Text")->GetComponent<Text>()->text, first[2]);
    Tap("MoreNamesBtn");
    EXPECT_NE(panel->OfferedNames(), first) << "more names are other names";
    const std::string picked = panel->OfferedNames()[2];
    Tap("NameBtn_3");
    Tap("NameSaveBtn");
    harness->StepFrames(4);
    EXPECT_EQ(server.nickname, picked);
    EXPECT_EQ(panel->Showing(), RankingPanel::View::Player);
    EXPECT_EQ(TextOf("NicknameText"), "昵称：" + picked);
    EXPECT_EQ(TextOf("PlayerMessageText"), "昵称已改为“" + picked + "”");
}

TEST_F(RankingPanelTest, TheServersRefusalOfANicknameIsShownWithItsReason) {
    struct Case {
        std::string reason, shown;
    };
    // The third reason is one this game has no text for: the sentence then ends before the colon,
    // and the unknown word is not shown to the player.
    const Case cases[] = {
        {"link", "服务器没有接受这个昵称：昵称不能像网址"},
        {"too_long", "服务器没有接受这个昵称：昵称最多12个字"},
        {"a_rule_of_a_newer_server", "服务器没有接受这个昵称"},
    };
    for (const Case& c : cases) {
        server.refuseNickname = c.reason;
        Open(true);
        Tap("PlayerBtn");
        Tap("NicknameBtn");
        // Saved without tapping a name, so the picker must have one chosen from the moment it
        // opens.
        Tap("NameSaveBtn");
        harness->StepFrames(4);
        auto* panel = dynamic_cast<RankingPanel*>(scene.ui->Top());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Showing(), RankingPanel::View::Name) << "the picker stays for another name";
        EXPECT_EQ(TextOf("NameMessageText"), c.shown);
        EXPECT_TRUE(server.nickname.empty());
    }
}

TEST_F(RankingPanelTest, LeavingAGroupAsksFirstThenTheGroupLeavesTheBoard) {
    Open(true);
    EXPECT_FALSE(Shown("LeaveGroupBtn")) << "everyone's board has no group to leave";
    Tap("GroupsBtn");
    Tap("LeaveGroupBtn");
    EXPECT_EQ(TextOf("LeaveText"), "退出小组 KAMURO？");
    Tap("LeaveCancelBtn");
    // The question alone must not touch the membership; only the confirm button does.
    EXPECT_EQ(server.groups.size(), 1u);
    Tap("LeaveGroupBtn");
    Tap("LeaveConfirmBtn");
    harness->StepFrames(4);
    EXPECT_TRUE(server.groups.empty());
    // Two texts at once: what was just done, and why the board is now empty.
    EXPECT_EQ(TextOf("GroupMessageText"), "已退出小组 KAMURO");
    EXPECT_EQ(TextOf("StatusText"), "你还没有加入小组");
    EXPECT_FALSE(Shown("LeaveGroupBtn"));
}

TEST_F(RankingPanelTest, DeletingAsksFirstThenForgetsThePlayerAndTheQueueHere) {
    Open(true);
    // Submitting only queues the run. The server goes away before the next frame, so the sending
    // fails and the run is still waiting when the player is deleted.
    client->SubmitDaily(CivilDate::Today(), nlohmann::json::array());
    server.up = false;  // the run waits in the queue
    harness->StepFrames(4);
    // Back again, as deleting needs the server's answer. No frame passes before the checks below,
    // so the run is still queued.
    server.up = true;
    ASSERT_TRUE(KeyValueStore::Main().HasKey(RankPlayer::kKey));
    ASSERT_TRUE(KeyValueStore::Main().HasKey(RankQueue::kKey));
    ASSERT_EQ(client->Queued(), 1u);
    Tap("PlayerBtn");
    Tap("DeleteMeBtn");
    Tap("DeleteCancelBtn");
    EXPECT_FALSE(server.deleted);
    EXPECT_TRUE(Shown("DeleteMeBtn"));
    Tap("DeleteMeBtn");
    Tap("DeleteConfirmBtn");
    harness->StepFrames(4);
    EXPECT_TRUE(server.deleted);
    EXPECT_EQ(TextOf("PlayerMessageText"), "你的排行榜数据已删除");
    EXPECT_FALSE(KeyValueStore::Main().HasKey(RankPlayer::kKey));
    // The queue has to go with the player: a stored run is loaded at the next start and would be
    // sent again after the deletion.
    EXPECT_FALSE(KeyValueStore::Main().HasKey(RankQueue::kKey));
    EXPECT_EQ(client->Queued(), 0u);
    Tap("PlayerBackBtn");
    // The scripted board still holds the row; only its name changes, from "me" to the nameless
    // player's.
    EXPECT_EQ(Find("Row_2")->Find("NameText")->GetComponent<Text>()->text, "匿名玩家") << "that row is no longer mine";
}

TEST_F(RankingPanelTest, WithTheServerAwayNothingIsDeletedAndItSaysSo) {
    Open(true);
    ASSERT_TRUE(KeyValueStore::Main().HasKey(RankPlayer::kKey));
    // Away only after the player was made, so there is something to delete and a token to lose.
    server.up = false;
    Tap("PlayerBtn");
    Tap("DeleteMeBtn");
    Tap("DeleteConfirmBtn");
    harness->StepFrames(4);
    EXPECT_EQ(TextOf("DeleteMessageText"), "连不上排行榜服务器，没有删除，请稍后再试");
    EXPECT_TRUE(KeyValueStore::Main().HasKey(RankPlayer::kKey)) << "the token is what deletes the player later";
}

TEST(RankNames, EveryOfferedNameKeepsTheNicknameRuleAndADrawHasNoRepeats) {
    for (const std::string& name : RankNames::All()) EXPECT_EQ(Nickname::Check(name), NicknameProblem::None) << name;
    // A fixed seed, so each run of the test draws the same names.
    SeededRandom random(7);
    const auto names = RankNames::Draw(random, 50);
    // The set drops repeats, so 50 left means 50 names were drawn and no two are alike.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 50u);
}
