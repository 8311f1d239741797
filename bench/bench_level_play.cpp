// The cost of one whole level play on the headless harness at 60 frames a
// second: a default level (5 animals, two start and end points, one counting
// question) from Launch to the question built, with nothing else in the scene.
// Reports simulated seconds of play per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "config/GameDefine.h"
#include "config/LevelListData.h"
#include "config/StatQuestionCfg.h"
#include "engine/GameEngine.h"
#include "platform/core/Clock.h"
#include "platform/core/Harness.h"
#include "platform/core/Random.h"

namespace {
class BenchHost : public GameEngineHost {
public:
    bool finished = false;
    int32_t GetCurLevel() const override { return 1; }
    void RequestQuestionAnswer() override { finished = true; }
};
}  // namespace

static void BM_DefaultLevelPlay(benchmark::State& state) {
    GameDefine::Init();
    Random::Seed(7);
    Harness harness(60);
    BenchHost host;
    auto* engine = harness.Root().AddChild("GameEngine")->AddComponent<GameEngine>();
    engine->SetHost(&host);
    auto level = std::make_shared<LevelCfg>();
    level->QuestionCfgList = {std::make_shared<StatQuestionCfg>()};
    auto list = std::make_shared<LevelListData>();
    list->List = {level};
    engine->SetLevelLists({list});
    int commands = 0;
    engine->OnGameEngineEvent.Add([&commands](const Command::GameCommandPtr&) { ++commands; });

    int64_t simulatedMicros = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const int64_t start = Clock::Main().NowMicros();
        host.finished = false;
        engine->Launch();
        while (!host.finished) harness.StepFrame();
        engine->CreateQuestion();
        benchmark::DoNotOptimize(engine->GameQuestion);
        simulatedMicros += Clock::Main().NowMicros() - start;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    const double simulatedSeconds = static_cast<double>(simulatedMicros) / Clock::kMicrosPerSecond;
    state.counters["sim_s_per_play"] = simulatedSeconds / static_cast<double>(state.iterations());
    state.counters["sim_s_per_wall_s"] = wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0;
    state.counters["commands_per_play"] = static_cast<double>(commands) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DefaultLevelPlay)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
