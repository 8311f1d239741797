// The ranking screen of the real main scene, opened by the menu's ranking
// button: off, offline, everyone, a group, and joining a group on the code
// keypad, with the ranking client on the scripted HTTP service.
#include <memory>

#include "MainSceneFixture.h"
#include "ScriptedRankServer.h"
#include "flow/RankClient.h"
#include "platform/core/ScriptedHttpService.h"
#include "screens/RankingPanel.h"

namespace {
struct RankingPanelTest : MainSceneFixture {
    ScriptedRankServer server;
    ScriptedHttpService http;
    RankClient* client = nullptr;

    void Open(bool withServer) {
        http.SetHandler([this](const HttpRequest& r) { return server(r); });
        Launch();
        if (withServer)
            client = harness->Root().AddChild("RankClient")->AddComponent<RankClient>(&http, kServer, "0123456789abcdef",
                                                                                     "1.0.0");
        harness->StepFrame();
        Tap("RankingBtn");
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
    EXPECT_FALSE(Shown("JoinBox"));
    EXPECT_EQ(TextOf("GroupMessageText"), "没有这个组号的小组");
}
