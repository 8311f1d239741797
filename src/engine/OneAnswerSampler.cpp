// Plays of one level back to back, one frame a second: the play's waits are
// whole seconds, and only its draws decide the question.
#include "engine/OneAnswerSampler.h"

#include <memory>

#include "engine/GameEngine.h"
#include "engine/GameEngineHost.h"
#include "platform/core/Harness.h"
#include "platform/core/Random.h"
#include "platform/core/SeededRandom.h"

namespace {
// Enough for the longest play the content rules allow (100 animals).
constexpr int64_t kMaxFramesPerPlay = 100'000;

class SamplingHost : public GameEngineHost {
public:
    explicit SamplingHost(int32_t level) : mLevel(level) {}
    int32_t GetCurLevel() const override { return mLevel; }
    void RequestQuestionAnswer() override { finished = true; }
    bool finished = false;

private:
    int32_t mLevel;
};
}  // namespace

double OneAnswerSampler::Share(const LevelCfgPtr& level, int plays, uint64_t seed) {
    if (plays <= 0 || !level) return 0;
    auto list = std::make_shared<LevelListData>();
    list->List.push_back(level);
    auto previous = Random::Install(std::make_unique<SeededRandom>(seed));
    int oneAnswer = 0;
    {
        SamplingHost host(1);  // outlives the engine on the harness below
        Harness harness(1);
        auto* engine = harness.Root().AddChild("GameEngine")->AddComponent<GameEngine>();
        engine->SetHost(&host);
        engine->SetLevelLists({list});
        for (int i = 0; i < plays; ++i) {
            host.finished = false;
            engine->Launch();
            harness.StepUntil([&] { return host.finished || !engine->IsPlaying(); }, kMaxFramesPerPlay);
            engine->CreateQuestion();
            if (engine->GameQuestion && engine->GameQuestion->HasOneAnswer()) ++oneAnswer;
        }
        engine->SetHost(nullptr);
    }
    Random::Install(std::move(previous));
    return static_cast<double>(oneAnswer) / plays;
}
