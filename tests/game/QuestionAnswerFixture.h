// A headless main scene for the answer screen tests: the real game manager, play
// engine, sound manager and score header under a 1080x1920 canvas, built as the
// game builds its main scene. A question can come from a real level play
// (PlayToQuestion) or be set by the test (Ask).
#pragma once

#include "TestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "answer/AnswerButtonView.h"
#include "answer/CountDownLine.h"
#include "answer/QuestionAnswerPanel.h"
#include "config/StatQuestionCfg.h"
#include "effects/SoundManager.h"
#include "flow/GameManager.h"
#include "platform/backend/PointerQueue.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Clock.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Text.h"
#include "scene/HeadViewBuilder.h"
#include "scene/Templates.h"
#include "scene/Widgets.h"
#include "screens/HeadView.h"
#include "SeenIntroCards.h"

struct QuestionAnswerFixture : ::testing::Test {
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(StoreWithIntroCardsSeen());
    Harness harness{60};
    HeadlessPlatform platform;
    LogCapture log;
    EasyUIManager::UIManager* ui = nullptr;
    GameEngine* engine = nullptr;
    GameManager* gm = nullptr;
    HeadView* head = nullptr;

    void SetUp() override {
        PointerQueue::Main().Clear();
        Random::Seed(11);
    }
    void TearDown() override {
        PointerQueue::Main().Clear();
        KeyValueStore::Install(std::move(previousStore));
    }
    static std::string Path(const std::string& name) {
        return std::string(EasyUIManager::UIManager::kPanelPrefix) + name;
    }

    static LevelCfgPtr Level(int32_t totalCount, QuestionCfgPtr question = std::make_shared<StatQuestionCfg>()) {
        auto cfg = std::make_shared<LevelCfg>();
        cfg->TotalCount = totalCount;
        cfg->AnimalTypeCount = 1;  // a score of TotalCount for a counting question
        cfg->QuestionCfgList = {std::move(question)};
        return cfg;
    }

    void Boot(std::vector<LevelCfgPtr> levels) {
        TestScene scene = TestScene::Build(harness.GetScene(), std::move(levels));
        ui = scene.ui;
        head = scene.head;
        engine = scene.engine;
        gm = scene.gm;
        harness.StepFrame();  // the manager starts
    }

    void StartLevel() {
        gm->Record().CurLevel = 1;
        gm->ChangeState(EGameState::Playing);
    }
    // Plays the level until the flow pushes its answer screen.
    template <class P>
    P* PlayToQuestion() {
        StartLevel();
        const bool asked = harness.StepUntil([&] { return gm->GetState() == EGameState::QuestionAnswer; }, 60 * 120);
        EXPECT_TRUE(asked);
        return dynamic_cast<P*>(ui->Top());
    }
    // A level launched with its play stopped, to ask a question the test made.
    void StopPlay() {
        StartLevel();
        engine->StopAllRoutines();
    }
    template <class P>
    P* Show(Model::Question::QuestionPtr question, const std::string& panel = P::PanelName()) {
        engine->GameQuestion = std::move(question);
        return dynamic_cast<P*>(ui->PushUIPanel(panel));
    }
    template <class P>
    P* Ask(Model::Question::QuestionPtr question) {
        StopPlay();
        return Show<P>(std::move(question));
    }

    Node* Find(const std::string& name) { return PointerScript::FindTopmost(harness.Root(), name); }
    // Taps the node through the real pointer path; the tap lands in the next frame.
    void Tap(const std::string& name) {
        Node* node = Find(name);
        ASSERT_NE(node, nullptr) << name;
        PointerScript::Tap(*node);
        harness.StepFrame();
    }
    // Option button names, in template order.
    static std::vector<std::string> Names(const std::vector<AnswerButtonView*>& buttons) {
        std::vector<std::string> names;
        for (auto* b : buttons) names.push_back(b->GetNode()->name);
        return names;
    }
    // The game times at which a clip was played.
    std::vector<int64_t> Played(const std::string& clip) {
        std::vector<int64_t> at;
        for (const auto& p : platform.Audio().History())
            if (p.clip == clip) at.push_back(p.micros);
        return at;
    }
    static int64_t Now() { return Clock::Main().NowMicros(); }
    int Entered(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.Lines()) n += l == line ? 1 : 0;
        return n;
    }
};
