// One run of the real game, headless or windowed: the save folder, the random
// seed, the debug log, the content, the main scene, and the autoplay bot or input
// script when asked for. It counts the level plays that ended and says when the
// run is over (--until-level, --max-levels, --max-seconds, quit, the end of a
// headless run's script, a failure).
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/TemporaryFolder.h"
#include "flow/EGameState.h"
#include "platform/core/Scene.h"
#include "scene/MainScene.h"

class HttpService;
class RankClient;
class ScriptRunner;

// Opens the HTTP service the ranking client talks through, `simulated` for a
// headless run; null where the program has no HTTP client.
using HttpServiceOpener = std::unique_ptr<HttpService> (*)(const std::string& baseUrl, bool simulated);

class GameSession {
public:
    // Without `openHttp` a run with a ranking server set keeps the ranking off, saying so.
    explicit GameSession(const CommandLine& cmd, HttpServiceOpener openHttp = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Everything up to the first frame; false with `error` when the run cannot start.
    bool Open(std::string& error);
    Scene& GetScene() { return *mScene; }
    const MainScene& Main() const { return mMain; }

    // Where a script's screenshot goes: the platform's screenshot request.
    void SetScreenshotHandler(std::function<void(const std::string&)> handler) { mScreenshot = std::move(handler); }

    // Asked after every frame.
    bool Done() const;
    void Quit() { mQuit = true; }
    void Fail(const std::string& why);
    int ExitCode() const { return mFailed ? 1 : 0; }
    // "played 6 levels (won 6, lost 0), score 54, best 54, level 7, 67.2 s simulated in 0.21 s,
    // 4032 frames": the frames are the scene's, one a step headless, one a drawn frame in a window.
    std::string Summary() const;

private:
    void StartLog();
    // The store login screen over the menu, when the settings or the command line ask for it.
    bool OpenStoreLogin(std::string& error);
    // The ranking client, on the HTTP service of the run (none: the ranking is off).
    bool OpenRanking(const std::string& contentDir, std::string& error);
    // A replayed day's run is still on its way to the ranking server.
    bool RankWaits() const;
    void OnStateChanged(EGameState from, EGameState to);

    const CommandLine& mCmd;
    // The save folder of a run that names none and must not touch the player's; removed last.
    TemporaryFolder mTemporarySave;
    std::unique_ptr<Scene> mScene;
    MainScene mMain;
    ScriptRunner* mScript = nullptr;
    HttpServiceOpener mOpenHttp;
    std::unique_ptr<HttpService> mHttp;
    RankClient* mRank = nullptr;
    std::function<void(const std::string&)> mScreenshot;
    std::ofstream mLogFile;
    std::chrono::steady_clock::time_point mWallStart = std::chrono::steady_clock::now();
    unsigned long long mSeed = 0;
    int mPlayed = 0, mWon = 0, mLost = 0;
    bool mQuit = false, mFailed = false;
    bool mDailyOver = false;
};
