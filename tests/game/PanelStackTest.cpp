// The panel stack over the real main scene and its templates: pushes build
// templates by name above earlier panels and hand them their parameter, pops
// take the top first and call OnExit, a missing template creates nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScene.h"
#include "config/StatQuestionCfg.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Resources.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Text.h"
#include "panels/TransformExtension.h"
#include "panels/UIManager.h"
#include "panels/UManagerHelper.h"
#include "screens/FightPanel.h"
#include "screens/ResultLosePanel.h"
#include "screens/ResultWinPanel.h"

using EasyUIManager::UIManager;

namespace {
// A running scene with its own UI manager and an empty panel stack, made afresh for each test.
// Pushes and pops go through ui; their effect is read back through Names, TextIn and Subscribers.
struct PanelStackTest : ::testing::Test {
    // Comes before the harness and the scene because members are built in this order: the
    // in-memory store must be in place first. Install hands back the store it replaced, kept here
    // for TearDown to put back.
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    Harness harness;
    LogCapture log;
    TestScene scene;
    UIManager* ui = nullptr;

    // Ends with nothing on the stack and no panel nodes left. The second frame is needed because a
    // popped panel's node goes only by the end of the frame, and some tests expect no children at
    // all.
    void SetUp() override {
        auto level = std::make_shared<LevelCfg>();
        level->QuestionCfgList = {std::make_shared<StatQuestionCfg>()};
        scene = TestScene::Build(harness.GetScene(), {level});
        ui = scene.ui;
        harness.StepFrame();  // the game starts with the menu on the stack
        ui->PopAllUIPanel();
        harness.StepFrame();
    }
    void TearDown() override { KeyValueStore::Install(std::move(previousStore)); }
    // Node names in stack order, the earliest push first and the top last.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* panel : ui->Stack()) names.push_back(panel->GetNode()->name);
        return names;
    }
    std::string TextIn(EasyUIManager::BasePanel* panel, const char* name) const {
        Node* node = panel->GetNode()->Find(name);
        return node ? node->GetComponent<Text>()->text : "<none>";
    }
    // A play screen adds one handler on entering and removes it in OnExit, so this counts the
    // FightPanels still waiting for their exit.
    size_t Subscribers() const { return scene.engine->OnGameEngineEvent.Count(); }
};
}  // namespace

TEST_F(PanelStackTest, PushPlacesThePanelAboveEarlierOnesAndHandsItsParameter) {
    auto* lose = ui->PushUIPanel("ResultLosePanel", ResultLosePanel::Param{7, 1, ELoseReason::TimeUp});
    auto* win = ui->PushUIPanel("ResultWinPanel");
    ASSERT_NE(lose, nullptr);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ResultLosePanel", "ResultWinPanel"}));
    EXPECT_EQ(ui->GetNode()->Children().back()->name, "ResultWinPanel") << "drawn above";
    EXPECT_EQ(TextIn(lose, "CurLevelText"), "Level 7") << "the parameter reached OnEnter";
    EXPECT_EQ(TextIn(lose, "ReasonText"), ResultLosePanel::kTimeUpText);
    EXPECT_EQ(UIManager::Instance(), ui);
    EXPECT_EQ(EasyUIManager::UManagerHelper::GetUIManager(), ui);
}

// Checks two moments: the handler count and the stack change within the pop itself, the node is
// gone only after the next frame.
TEST_F(PanelStackTest, PopTakesOnlyTheTopCallsItsExitAndDestroysItByTheEndOfTheFrame) {
    ui->PushUIPanel("ResultWinPanel");
    ui->PushUIPanel("FightPanel", FightPanel::Param{});
    ASSERT_EQ(Subscribers(), 1u) << "the play screen listens to the engine while it is on the stack";
    ui->PopUIPanel();
    EXPECT_EQ(Subscribers(), 0u) << "its OnExit ran";
    EXPECT_EQ(Names(), std::vector<std::string>{"ResultWinPanel"});
    harness.StepFrame();
    EXPECT_EQ(ui->GetNode()->Find("FightPanel"), nullptr);
    EXPECT_NE(ui->GetNode()->Find("ResultWinPanel"), nullptr);
}

// The same template is pushed three times, which the stack keeps as three panels; the count
// falling from 3 to 0 shows an exit for each.
TEST_F(PanelStackTest, PopAllExitsEveryPanel) {
    for (int i = 0; i < 3; ++i) ui->PushUIPanel("FightPanel", FightPanel::Param{});
    ASSERT_EQ(Subscribers(), 3u);
    ui->PopAllUIPanel();
    EXPECT_EQ(Subscribers(), 0u);
    EXPECT_TRUE(ui->Stack().empty());
    ui->PopUIPanel();  // empty: nothing happens
    harness.StepFrame();
    EXPECT_TRUE(ui->GetNode()->Children().empty());
}

TEST_F(PanelStackTest, TypedPushLoadsTheTemplateNamedAfterTheClass) {
    auto* panel = ui->PushUIPanel<ResultWinPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetNode()->name, "ResultWinPanel");
}

// The logged path is the panel folder plus the requested name, so the log tells which template was
// not found.
TEST_F(PanelStackTest, AMissingTemplateLogsAndPushesNothing) {
    EXPECT_EQ(ui->PushUIPanel("NoSuchPanel"), nullptr);
    EXPECT_TRUE(ui->Stack().empty());
    EXPECT_TRUE(ui->GetNode()->Children().empty());
    EXPECT_TRUE(log.Contains("Prefabs/UI/Panels/NoSuchPanel"));
}

TEST_F(PanelStackTest, DestroyChildrenClearsEveryChild) {
    Node* parent = harness.Root().AddChild("lines");
    Extensions::TransformExtension::DestroyChildren(parent);  // none: nothing happens
    for (int i = 0; i < 3; ++i) parent->AddChild("line");
    Extensions::TransformExtension::DestroyChildren(parent);
    harness.StepFrame();
    EXPECT_TRUE(parent->Children().empty());
}

// The middle of three panels is destroyed without a pop. The stack must leave it out at once, with
// no frame in between, and the two pops that follow must reach the play screens on either side of
// it: the handler count goes 2, 1, 0.
TEST_F(PanelStackTest, APanelDestroyedAnotherWayDropsOffTheStackUncalled) {
    ui->PushUIPanel("FightPanel", FightPanel::Param{});
    EasyUIManager::BasePanel* b = ui->PushUIPanel("ResultWinPanel");
    ui->PushUIPanel("FightPanel", FightPanel::Param{});
    ASSERT_NE(b, nullptr);
    harness.GetScene().DestroyImmediate(b->GetNode());
    EXPECT_EQ(Names(), (std::vector<std::string>{"FightPanel", "FightPanel"}));
    ui->PopUIPanel();
    EXPECT_EQ(Subscribers(), 1u);
    ui->PopUIPanel();
    EXPECT_EQ(Subscribers(), 0u) << "both remaining panels had their OnExit";
    EXPECT_EQ(ui->Top(), nullptr);
    ui->PopUIPanel();  // nothing left: nothing called
}
