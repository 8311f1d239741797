// memory-parade in the browser: the assets the page placed under /assets, the
// progress record in localStorage, the boot every run shares (content checked
// as on the desktop), the main scene on the browser's animation frames, a short
// vibration on a right and on a wrong answer, and the ranking over the
// browser's fetch when the page names a server.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "app/web/WebGame.h"
#include "config/ContentHash.h"
#include "content/ContentLoader.h"
#include "config/RankingSettings.h"
#include "flow/GameManager.h"
#include "flow/RankClient.h"
#include "platform/backend/web/FetchHttpService.h"
#include "platform/backend/web/LocalStorageStore.h"
#include "platform/backend/web/WebBridge.h"
#include "platform/backend/web/WebPlatform.h"
#include "platform/core/AssetPaths.h"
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
    // Everything below lives as long as the page: the browser runs the frames.
    auto* platform = new WebPlatform(60);
    MainScene main;
    std::string error;
    std::unique_ptr<Scene> scene = GameBoot::Start(
        {static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count()),
         std::make_unique<LocalStorageStore>(), ContentLoader::DefaultDir()},
        main, error);
    if (!scene) {
        std::fprintf(stderr, "memory-parade: %s\n", error.c_str());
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
    auto* game = new WebGame{main, scene.release()};
    static Haptics haptics;
    game->main.manager->OnStateChanged.Add(&haptics, &Haptics::OnStateChanged);
    WebGame::SetCurrent(game);
    platform->Start(*game->scene);
    return 0;
}
