// The real main scene (MainScene::Build over a level list of the test's) on the
// headless harness, for the order and route answer screens: a level is launched
// with its play stopped, and the screen is shown for a question the test made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "answer/AnswerButtonView.h"
#include "config/GameContent.h"
#include "config/LevelCfg.h"
#include "config/StatQuestionCfg.h"
#include "engine/GameEngine.h"
#include "flow/GameManager.h"
#include "panels/UIManager.h"
#include "platform/backend/PointerQueue.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Clock.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Random.h"
#include "platform/ui/PointerScript.h"
#include "scene/MainScene.h"
#include "SeenIntroCards.h"

struct AnswerScreenFixture : ::testing::Test {
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(StoreWithIntroCardsSeen());
    Harness harness{60};
    HeadlessPlatform platform;
    LogCapture log;
    MainScene scene;

    void SetUp() override {
        PointerQueue::Main().Clear();
        Random::Seed(7);
        GameContent content;
        auto list = std::make_shared<LevelListData>();
        for (int i = 0; i < 3; ++i) {
            auto cfg = std::make_shared<LevelCfg>();
            cfg->TotalCount = 3;
            cfg->AnimalTypeCount = 1;
            cfg->QuestionCfgList = {std::make_shared<StatQuestionCfg>()};
            list->List.push_back(cfg);
        }
        content.LevelLists = {list};
        scene = MainScene::Build(harness.GetScene(), content);
        harness.StepFrame();  // the manager starts and shows the menu
    }
    void TearDown() override {
        PointerQueue::Main().Clear();
        KeyValueStore::Install(std::move(previousStore));
    }

    // Launches level 1, stops its play and shows panel P for `question`.
    template <class P>
    P* Ask(Model::Question::QuestionPtr question) {
        scene.manager->Record().CurLevel = 1;
        scene.manager->ChangeState(EGameState::Playing);
        scene.engine->StopAllRoutines();
        scene.engine->GameQuestion = std::move(question);
        return dynamic_cast<P*>(scene.ui->PushUIPanel(P::PanelName()));
    }

    EGameState State() const { return scene.manager->GetState(); }
    Node* Find(const std::string& name) { return PointerScript::FindTopmost(harness.Root(), name); }
    void Tap(Node& node) {
        PointerScript::Tap(node);
        harness.StepFrame();
    }
    static int64_t Now() { return Clock::Main().NowMicros(); }
};
