// The panel stack: pushes build templates by name above earlier panels, pops
// call OnExit newest first, a missing template creates nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "panels/TransformExtension.h"
#include "panels/UIManager.h"
#include "panels/UManagerHelper.h"

using EasyUIManager::BasePanel;
using EasyUIManager::UIManager;

namespace {
std::vector<std::string> gTrace;

struct TestPanel : BasePanel {
    std::string id;
    explicit TestPanel(std::string name) : id(std::move(name)) {}
    void OnEnter(const std::any& param) override {
        const int* n = std::any_cast<int>(&param);
        gTrace.push_back(id + ".OnEnter(" + (n ? std::to_string(*n) : "none") + ")");
    }
    void OnExit() override { gTrace.push_back(id + ".OnExit"); }
};

struct ResultWinPanel : TestPanel {
    ResultWinPanel() : TestPanel("ResultWinPanel") {}
    static const char* PanelName() { return "ResultWinPanel"; }
};

struct PanelStackTest : ::testing::Test {
    Harness harness;
    UIManager* ui = nullptr;

    void SetUp() override {
        gTrace.clear();
        for (const char* name : {"A", "B", "C"})
            Resources::Register(std::string(UIManager::kPanelPrefix) + name, [name] {
                auto root = std::make_unique<Node>(name);
                root->AddComponent<TestPanel>(name);
                return root;
            });
        Resources::Register("Prefabs/UI/Panels/ResultWinPanel", [] {
            auto root = std::make_unique<Node>("ResultWinPanel");
            root->AddComponent<ResultWinPanel>();
            return root;
        });
        ui = harness.Root().AddChild("UIManager")->AddComponent<UIManager>();
    }
    void TearDown() override {
        for (const char* name : {"A", "B", "C", "ResultWinPanel"})
            Resources::Unregister(std::string(UIManager::kPanelPrefix) + name);
    }
};
}  // namespace

TEST_F(PanelStackTest, PushPlacesThePanelAboveEarlierOnesAndHandsItsParameter) {
    ui->PushUIPanel("A", 7);
    ui->PushUIPanel("B");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"A.OnEnter(7)", "B.OnEnter(none)"}));
    ASSERT_EQ(ui->Stack().size(), 2u);
    EXPECT_EQ(ui->GetNode()->Children().back()->name, "B");
    EXPECT_EQ(UIManager::Instance(), ui);
    EXPECT_EQ(EasyUIManager::UManagerHelper::GetUIManager(), ui);
}

TEST_F(PanelStackTest, PopTakesOnlyTheTopAndDestroysItByTheEndOfTheFrame) {
    ui->PushUIPanel("A");
    ui->PushUIPanel("B");
    gTrace.clear();
    ui->PopUIPanel();
    EXPECT_EQ(gTrace, std::vector<std::string>{"B.OnExit"});
    harness.StepFrame();
    EXPECT_EQ(harness.Root().Find("B"), nullptr);
    EXPECT_NE(harness.Root().Find("A"), nullptr);
}

TEST_F(PanelStackTest, PopAllExitsNewestFirst) {
    for (const char* name : {"A", "B", "C"}) ui->PushUIPanel(name);
    gTrace.clear();
    ui->PopAllUIPanel();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"C.OnExit", "B.OnExit", "A.OnExit"}));
    EXPECT_TRUE(ui->Stack().empty());
    ui->PopUIPanel();  // empty: nothing happens
}

TEST_F(PanelStackTest, TypedPushLoadsTheTemplateNamedAfterTheClass) {
    auto* panel = ui->PushUIPanel<ResultWinPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetNode()->name, "ResultWinPanel");
}

TEST_F(PanelStackTest, AMissingTemplateLogsAndPushesNothing) {
    LogCapture log;
    EXPECT_EQ(ui->PushUIPanel("PathQuestionAnswerPanel"), nullptr);
    EXPECT_TRUE(ui->Stack().empty());
    EXPECT_TRUE(ui->GetNode()->Children().empty());
    EXPECT_TRUE(log.Contains("Prefabs/UI/Panels/PathQuestionAnswerPanel"));
}

TEST_F(PanelStackTest, DestroyChildrenClearsEveryChild) {
    Node* parent = harness.Root().AddChild("lines");
    Extensions::TransformExtension::DestroyChildren(parent);  // none: nothing happens
    for (int i = 0; i < 3; ++i) parent->AddChild("line");
    Extensions::TransformExtension::DestroyChildren(parent);
    harness.StepFrame();
    EXPECT_TRUE(parent->Children().empty());
}

TEST_F(PanelStackTest, APanelDestroyedAnotherWayDropsOffTheStackUncalled) {
    ui->PushUIPanel("A");
    BasePanel* b = ui->PushUIPanel("B");
    ui->PushUIPanel("C");
    harness.GetScene().DestroyImmediate(b->GetNode());
    EXPECT_EQ(ui->Stack().size(), 2u);
    gTrace.clear();
    ui->PopUIPanel();
    ui->PopUIPanel();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"C.OnExit", "A.OnExit"}));
    EXPECT_EQ(ui->Top(), nullptr);
    ui->PopUIPanel();  // nothing left: nothing called
    EXPECT_EQ(gTrace.size(), 2u);
}
