// memory-parade in the browser: the assets the page placed under /assets, the
// progress record in localStorage, the main scene on the browser's animation
// frames, a short vibration on a right and on a wrong answer, and the ranking
// over the browser's fetch when the page names a server.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/web/WebGame.h"
#include "config/ContentHash.h"
#include "config/ContentLoader.h"
#include "config/RankingSettings.h"
#include "flow/GameManager.h"
#include "flow/KindScreens.h"
#include "flow/RankClient.h"
#include "platform/backend/web/FetchHttpService.h"
#include "platform/backend/web/LocalStorageStore.h"
#include "platform/backend/web/WebBridge.h"
#include "platform/backend/web/WebPlatform.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/KeyValueStore.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace {
constexpr int kRightVibrateMs = 40;
constexpr int kWrongVibrateMs = 120;

class Haptics {
public:
    void OnStateChanged(EGameState from, EGameState to) {
        if (from != EGameState::QuestionAnswer) return;
        if (to == EGameState::Win) mpw_vibrate(kRightVibrateMs);
        else if (to == EGameState::MaybeLose) mpw_vibrate(kWrongVibrateMs);
    }
};
}  // namespace

int main() {
    AssetPaths::SetRoot("/assets");
    Random::Seed(static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count()));
    KeyValueStore::Install(std::make_unique<LocalStorageStore>());

    // Everything below lives as long as the page: the browser runs the frames.
    auto* platform = new WebPlatform(60);
    GameContent content = ContentLoader::Load(ContentLoader::DefaultDir());
    for (const auto& e : content.Errors) std::fprintf(stderr, "memory-parade: content: %s\n", e.ToString().c_str());
    if (content.LevelCount() == 0) {
        std::fprintf(stderr, "memory-parade: the content has no playable level\n");
        return 1;
    }
    auto* scene = new Scene();
    auto* game = new WebGame{MainScene::Build(*scene, content), scene};
    // A kind without its screens would leave the player on a question that cannot be answered.
    if (const std::string missing = KindScreens::MissingFor(content); !missing.empty()) {
        std::fprintf(stderr, "memory-parade: %s\n", missing.c_str());
        return 1;
    }
    // The ranking server is the page's setting; a bad address leaves the ranking off.
    std::string server = FetchHttpService::PageServer();
    if (const std::string problem = RankingSettings::UrlProblem(server); !server.empty() && !problem.empty()) {
        std::fprintf(stderr, "memory-parade: the page's mp-rank-server: %s; the ranking stays off\n", problem.c_str());
        server.clear();
    }
    server = RankingSettings::Normal(server);
    HttpService* http = server.empty() ? nullptr : new FetchHttpService(server);
    scene->Root().AddChild("RankClient")->AddComponent<RankClient>(
        http, server, http ? ContentHash::Of(ContentLoader::DefaultDir()) : std::string(), RankingSettings::kGameVersion);
    static Haptics haptics;
    game->main.manager->OnStateChanged.Add(&haptics, &Haptics::OnStateChanged);
    WebGame::SetCurrent(game);
    platform->Start(*scene);
    return 0;
}
