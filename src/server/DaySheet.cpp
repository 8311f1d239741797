// Playing a day's parade headless to write down its right answers.
#include "server/DaySheet.h"

#include <fmt/format.h>
#include <memory>
#include <mutex>

#include "answer/QuestionAnswerPanel.h"
#include "app/AutoplayBot.h"
#include "content/ChosenAnswer.h"
#include "engine/GameEngine.h"
#include "flow/DailyParade.h"
#include "flow/GameManager.h"
#include "panels/UIManager.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Random.h"
#include "scene/MainScene.h"

namespace {
std::mutex gGameState;  // the game's random source, clocks, store and log are process-wide

// Restores what the play changed of the process-wide state.
struct GameStateScope {
    std::unique_ptr<KeyValueStore> store = KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    Log::Sink sink = Log::SetSink([](LogSeverity, std::string_view) {});
    ~GameStateScope() {
        CivilDate::SetToday(std::nullopt);
        Log::SetSink(std::move(sink));
        KeyValueStore::Install(std::move(store));
    }
};

// A day's five levels take well under ten minutes of game time.
constexpr int kFps = 60;
constexpr int64_t kMaxFrames = int64_t{kFps} * 600;
}  // namespace

std::optional<DaySheet> DaySheet::Play(CivilDate date, const GameContent& content, std::string& error) {
    std::lock_guard lock(gGameState);
    GameStateScope scope;
    Clock::Main().Reset(true);
    HeadlessPlatform platform(PixelSize{1080, 1920}, kFps, false);
    Random::Seed(1);  // the parade reseeds with the day's seed when it starts
    CivilDate::SetToday(date);

    DaySheet sheet;
    sheet.Date = date;
    bool over = false;
    std::string failure;
    {
        Scene scene;
        MainScene main = MainScene::Build(scene, content);
        GameManager& manager = *main.manager;
        const auto token = manager.OnStateChanged.Add(std::function<void(EGameState, EGameState)>(
            [&](EGameState, EGameState to) {
                if (!manager.InDaily()) return;
                // Read once the question is built and its screen is up; the level's
                // configuration is the parade's, as the engine moves on within the state change.
                if (to == EGameState::QuestionAnswer) {
                    const DailyParade& parade = manager.Daily()->Parade();
                    const size_t at = sheet.Levels.size();
                    if (at >= parade.Cfgs.size()) return;
                    auto* panel = dynamic_cast<QuestionAnswerPanel*>(main.ui->Top());
                    const auto& question = manager.GameEngine()->GameQuestion;
                    LevelSheet level;
                    level.Kind = parade.Kinds[at];
                    level.Sorce = parade.Cfgs[at]->GetSorce();
                    level.CountdownSeconds = panel ? panel->GetAnswerDuration() : 0;
                    if (question && panel) level.Right = ChosenAnswer::RightOf(*question);
                    sheet.Levels.push_back(std::move(level));
                }
                if (to == EGameState::MaybeLose || to == EGameState::GameOver) over = true;
            }));
        auto* bot = scene.Root().AddChild("AutoplayBot")->AddComponent<AutoplayBot>(
            manager, AutoplayBot::Answer::Right, AutoplayBot::OnLose::Menu,
            [&](const std::string& why) { failure = why; });
        bot->playDaily = true;
        for (int64_t frame = 0; frame < kMaxFrames && !over && failure.empty(); ++frame) platform.Step(scene);
        manager.OnStateChanged.Remove(token);
    }
    if (!failure.empty()) {
        error = "the day's play stopped: " + failure;
        return std::nullopt;
    }
    if (!over || sheet.Levels.empty()) {
        error = fmt::format("the content has no daily parade for {}", date.ToString());
        return std::nullopt;
    }
    return sheet;
}
