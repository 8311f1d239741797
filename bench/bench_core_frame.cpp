// One frame of the engine core with 10,000 live routines and 10,000 live tweens,
// the load of a busy scene many times over.
#include <benchmark/benchmark.h>

#include "platform/core/Harness.h"
#include "platform/core/Tween.h"

namespace {
struct Spinner : Component {};

Routine Forever() {
    for (;;) co_await NextFrame{};
}

void BM_FrameWithRoutinesAndTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Harness harness(60);
    Node* holder = harness.Root().AddChild("holder");
    auto* spinner = holder->AddComponent<Spinner>();
    for (int i = 0; i < count; ++i) {
        spinner->StartRoutine(Forever());
        Node* n = holder->AddChild("t");
        // Long enough never to finish during the measurement.
        Tween::Move(n, {1000, 1000, 0}, 1e6f).SetEase(Ease::Linear);
    }
    harness.StepFrame();
    for (auto _ : state) harness.StepFrame();
    state.counters["routines"] = static_cast<double>(harness.GetScene().Routines().Count());
    state.counters["tweens"] = static_cast<double>(harness.GetScene().Tweens().Count());
}
BENCHMARK(BM_FrameWithRoutinesAndTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
