// Shared set-up of the engine tests: a play engine on a node of a headless
// harness at 60 frames a second, a fake flow as its host, a record of every
// command raised with the frame it came in, and level builders.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "config/GameDefine.h"
#include "config/LevelListData.h"
#include "engine/GameEngine.h"
#include "engine/GameEngineHost.h"
#include "model/CreateAnimalGameCommand.h"
#include "model/CreateFoodGameCommand.h"
#include "model/StartPlayGameCommand.h"
#include "platform/core/Clock.h"
#include "platform/core/Harness.h"
#include "platform/core/Random.h"
#include "platform/core/ScriptedRandom.h"
#include "platform/core/SeededRandom.h"

namespace rules_test {

class FakeHost : public GameEngineHost {
public:
    int32_t curLevel = 1;
    int requests = 0;
    std::function<void()> onRequest;
    int32_t GetCurLevel() const override { return curLevel; }
    void RequestQuestionAnswer() override {
        ++requests;
        if (onRequest) onRequest();
    }
};

// Installs a random source for the scope of a test and puts the previous one back.
class RandomScope {
public:
    explicit RandomScope(std::unique_ptr<RandomSource> source) : mPrevious(Random::Install(std::move(source))) {}
    ~RandomScope() { Random::Install(std::move(mPrevious)); }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    std::unique_ptr<RandomSource> mPrevious;
};

struct Raised {
    int64_t frame;
    Command::GameCommandPtr cmd;
};

template <class Cfg>
std::shared_ptr<Cfg> Question(int32_t percent = 50) {
    auto cfg = std::make_shared<Cfg>();
    cfg->Percent = percent;
    return cfg;
}

inline LevelCfgPtr Level(std::function<void(LevelCfg&)> edit = {}) {
    auto level = std::make_shared<LevelCfg>();
    if (edit) edit(*level);
    return level;
}

inline std::shared_ptr<Command::CreateAnimalGameCommand::Body> AnimalBody(const Command::GameCommandPtr& cmd) {
    return cmd->BodyAs<Command::CreateAnimalGameCommand::Body>();
}
inline std::shared_ptr<Command::CreateFoodGameCommand::Body> FoodBody(const Command::GameCommandPtr& cmd) {
    return cmd->BodyAs<Command::CreateFoodGameCommand::Body>();
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        GameDefine::Init();
        engine = harness.Root().AddChild("GameEngine")->AddComponent<GameEngine>();
        engine->SetHost(&host);
        engine->OnGameEngineEvent.Add([this](const Command::GameCommandPtr& cmd) {
            raised.push_back({Clock::Main().Frame(), cmd});
        });
    }
    ~EngineTest() override { GameDefine::Init(); }

    void UseLevels(std::vector<LevelCfgPtr> levels) {
        auto list = std::make_shared<LevelListData>();
        list->List = std::move(levels);
        engine->SetLevelLists({list});
    }
    // Launches level 1 of a single-level sequence and steps until the play asks for the question.
    void PlayLevel(const LevelCfgPtr& level) {
        UseLevels({level});
        engine->Launch();
        ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 60 * 120));
    }
    std::vector<Raised> OfHead(Command::ECmdHead head) const {
        std::vector<Raised> out;
        for (const auto& r : raised)
            if (r.cmd->Head == head) out.push_back(r);
        return out;
    }

    Harness harness{60};
    FakeHost host;
    GameEngine* engine = nullptr;
    std::vector<Raised> raised;
};

}  // namespace rules_test
