// The main thread's cost of recording one answer in the answer history, on a
// real disk, with an empty history and with one at its cap of 5,000 answers:
// each answer appends one line and flushes it, and the journal is written
// again whole once every 1,000 answers past the cap, so the cost per answer
// must come out the same for both. The save folder is made under MP_BENCH_DIR,
// else the working folder (not /tmp, which may be memory).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>  // for getpid

#include "content/QuestionKind.h"
#include "flow/AnswerHistory.h"
#include "platform/backend/posix/FileKeyValueStore.h"
#include "platform/core/Log.h"

namespace {
AnswerRecord Answer(int i) {
    AnswerRecord r;
    r.Date = CivilDate{2026, 12, 1}.AddDays(i % 30);
    r.Level = 1 + i % 36;
    r.Kind = QuestionKinds::All()[static_cast<size_t>(i) % QuestionKinds::All().size()].Id;
    r.Result = static_cast<EAnswerResult>(i % 3);
    r.Seconds = 1.25f + static_cast<float>(i % 7);
    r.Seed = 1'000'000u + static_cast<uint64_t>(i);
    r.Sorce = 10 * i;
    return r;
}

void BM_AnswerAppended(benchmark::State& state) {
    const char* root = std::getenv("MP_BENCH_DIR");
    const std::filesystem::path dir = std::filesystem::path(root && *root ? root : ".") /
                                      ("bench-history-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Log::SetSink(nullptr);
    {
        auto previous = KeyValueStore::Install(std::make_unique<FileKeyValueStore>(dir.string()));
        std::vector<AnswerRecord> stored;
        for (int i = 0; i < state.range(0); ++i) stored.push_back(Answer(i));
        KeyValueStore::Main().SetString(AnswerHistory::kKey, AnswerHistory::Serialize(stored));
        AnswerHistory history;
        history.Load();
        int i = static_cast<int>(state.range(0));
        for (auto _ : state) benchmark::DoNotOptimize(history.Append(Answer(i++)));
        state.counters["answers"] = static_cast<double>(history.Answers().size());
        KeyValueStore::Install(std::move(previous));
    }
    Log::SetSink(&Log::StdoutSink);
    std::filesystem::remove_all(dir);
}
}  // namespace

// 3,000 answers each: three rewrites of the whole journal for the full history.
BENCHMARK(BM_AnswerAppended)->Arg(0)->Arg(5000)->Iterations(3000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
