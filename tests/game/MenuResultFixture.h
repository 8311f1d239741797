// A headless game for the menu and result screen tests: the main scene as the
// game builds it, over levels and milestones of the test's own. Buttons are
// tapped through the real pointer path.
#pragma once

#include "TestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/PassedLevelDescCfg.h"
#include "config/StatQuestionCfg.h"
#include "effects/SoundManager.h"
#include "flow/GameDataJson.h"
#include "flow/GameManager.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Text.h"
#include "scene/Templates.h"
#include "scene/Widgets.h"
#include "screens/ResultLosePanel.h"
#include "SeenIntroCards.h"

namespace menu_result {

struct MenuResultFixture : ::testing::Test {
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(StoreWithIntroCardsSeen());
    HeadlessPlatform platform;
    Harness harness{60};
    LogCapture log;
    Node* canvasNode = nullptr;
    EasyUIManager::UIManager* ui = nullptr;
    GameEngine* engine = nullptr;
    GameManager* gm = nullptr;

    void SetUp() override { Random::Seed(11); }
    void TearDown() override { KeyValueStore::Install(std::move(previousStore)); }

    // A level of one animal worth `score` points, asking a counting question.
    static LevelCfgPtr Level(int32_t score) {
        auto cfg = std::make_shared<LevelCfg>();
        cfg->TotalCount = score;
        cfg->AnimalTypeCount = 1;
        cfg->QuestionCfgList = {std::make_shared<StatQuestionCfg>()};
        return cfg;
    }
    static std::vector<LevelCfgPtr> Levels(int count, int32_t score = 2) {
        std::vector<LevelCfgPtr> list;
        for (int i = 0; i < count; ++i) list.push_back(Level(score));
        return list;
    }
    static void Store(const Model::GameData& data) {
        KeyValueStore::Main().SetString("GameData", GameDataJson::Serialize(data));
    }

    // Builds the scene and runs its first frame: the manager starts and the menu is up.
    void Boot(std::vector<LevelCfgPtr> levels, std::vector<PassedLevelDescCfg> milestones = {}) {
        TestScene scene = TestScene::Build(harness.GetScene(), std::move(levels), milestones);
        canvasNode = scene.canvasNode;
        ui = scene.ui;
        engine = scene.engine;
        gm = scene.gm;
        harness.StepFrame();
    }

    // The name of the panel on top of the stack.
    std::string Top() const {
        auto* top = ui->Top();
        return top ? top->GetNode()->name : "";
    }
    // The front-most active node of that name, or null.
    Node* Find(const std::string& name) { return PointerScript::FindTopmost(*canvasNode, name); }
    // Taps the front-most active node of that name and runs the frame that delivers it.
    void Tap(const std::string& name) {
        Node* node = Find(name);
        ASSERT_NE(node, nullptr) << "no active node " << name;
        PointerScript::Tap(*node);
        harness.StepFrame();
    }
    // A text of the screen on top (the score header has labels of the same names).
    std::string TextOf(const std::string& name) {
        Node* node = ui->Top() ? PointerScript::FindTopmost(*ui->Top()->GetNode(), name) : Find(name);
        Text* text = node ? node->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text " + name + ">";
    }
    Model::GameData Saved() const {
        auto d = GameDataJson::Parse(KeyValueStore::Main().GetString("GameData"));
        return d ? *d : Model::GameData{-99};
    }
    void PlayToQuestion() {
        ASSERT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::QuestionAnswer; }, 60 * 60));
    }
    // From the menu, with its current choice, to a lost level's loss screen.
    void StartAndLose() {
        Tap("StartBtn");
        PlayToQuestion();
        gm->ChangeState(EGameState::MaybeLose);
        harness.StepFrame();
        harness.StepSeconds(ResultLosePanel::kIgnoreInputSeconds);  // until the loss screen takes taps
    }
};

}  // namespace menu_result
