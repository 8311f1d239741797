// Set-up of a run and its end conditions.
#include "app/GameSession.h"

#include <cstdio>
#include <fmt/format.h>

#include "app/AutoplayBot.h"
#include "app/GameBoot.h"
#include "app/InputScript.h"
#include "app/ScriptRunner.h"
#include "content/ContentLoader.h"
#include "config/ContentHash.h"
#include "config/RankingSettings.h"
#include "config/StoreLoginSettings.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/CivilDate.h"
#include "platform/core/StandInStoreAccountService.h"
#include "flow/DailyParade.h"
#include "flow/GameManager.h"
#include "flow/RankClient.h"
#include "platform/core/Clock.h"
#include "platform/backend/posix/FileKeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"

// Nothing is opened here; that is left to Open, which can report a failure.
GameSession::GameSession(const CommandLine& cmd, HttpServiceOpener openHttp) : mCmd(cmd), mOpenHttp(openHttp) {}

GameSession::~GameSession() {
    // The manager belongs to the scene, so the handler must be removed before the scene goes. The
    // pointer is null when Open failed before the scene was built.
    if (mMain.manager) mMain.manager->OnStateChanged.Remove(this, &GameSession::OnStateChanged);
    mScene.reset();
    mHttp.reset();  // after the scene: the client's callbacks are gone first
    // The sink set by StartLog captures this session, so it is replaced before the members go, but
    // after the scene, whose teardown may still log.
    Log::SetSink(&Log::StdoutSink);
}

void GameSession::StartLog() {
    Log::SetSink([this](LogSeverity level, std::string_view line) {
        std::string text;
        // Simulated microseconds become seconds with three decimals: 12350000 prints as [12.350].
        if (mCmd.logTime) text = fmt::format("[{:.3f}] ", static_cast<double>(Clock::Main().NowMicros()) / 1e6);
        if (level == LogSeverity::Warning) text += "warning: ";
        if (level == LogSeverity::Error) text += "error: ";
        text += PrintableText::Escape(line);
        // Added after Escape, so that the line break ending the entry is not itself escaped.
        text += '\n';
        std::fwrite(text.data(), 1, text.size(), stdout);
        if (mLogFile) mLogFile << text;
    });
}

bool GameSession::Open(std::string& error) {
    std::vector<ScriptCommand> script;
    // The script and the log file come first, so a bad path fails before a temporary folder or a
    // scene exists.
    if (!mCmd.scriptFile.empty() && !InputScript::Load(mCmd.scriptFile, script, error)) return false;
    if (!mCmd.logFile.empty()) {
        mLogFile.open(mCmd.logFile, std::ios::binary | std::ios::trunc);
        if (!mLogFile) {
            error = "cannot write the log file " + PrintableText::Quote(mCmd.logFile);
            return false;
        }
    }

    // The log file is open by now, and the warnings of OpenStoreLogin and OpenRanking further down
    // go through this sink.
    StartLog();
    // The seed is kept in a member because the boot, the bot and the summary all use it; passing
    // the printed number to --seed gives a later run the same one.
    mSeed = mCmd.seed ? *mCmd.seed
                      : static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());
    // A run of the bot or of a script never plays over the player's own progress.
    std::string saveDir = mCmd.saveDir.empty() ? FileKeyValueStore::DefaultFolder() : mCmd.saveDir;
    // True only when --save-dir is absent, so this never replaces a folder the user named.
    if (mCmd.SavesInTemporaryFolder()) {
        if (!mTemporarySave.Create(error)) return false;
        saveDir = mTemporarySave.Path();
    }
    const std::string contentDir = mCmd.contentDir.empty() ? ContentLoader::DefaultDir() : mCmd.contentDir;
    // Start seeds the random numbers and installs the store before it builds the scene, and it
    // fills mMain. What follows needs the manager found there.
    mScene = GameBoot::Start({mSeed, std::make_unique<FileKeyValueStore>(saveDir), contentDir}, mMain, error);
    if (!mScene) return false;
    // Paired with the Remove in the destructor. It comes before the bot and the script are added,
    // so no level they play goes uncounted.
    mMain.manager->OnStateChanged.Add(this, &GameSession::OnStateChanged);
    if (!OpenStoreLogin(error)) return false;
    if (!OpenRanking(contentDir, error)) return false;
    // A given day is today for the whole run: the history's dates and the daily parade's day.
    if (const auto day = CivilDate::Parse(mCmd.daily.empty() ? mCmd.date : mCmd.daily)) CivilDate::SetToday(*day);
    // A day asked for that the content cannot make would leave the run waiting on the menu.
    if (const auto day = CivilDate::Parse(mCmd.daily);
        day && !DailyParade::For(*day, mMain.manager->GameEngine()->AuthoredLevels())) {
        error = fmt::format("the content in {} has no daily parade: it asks fewer than {} kinds of question",
                            PrintableText::Quote(contentDir), DailyParade::kMinKinds);
        return false;
    }

    if (!mCmd.autoplay.empty()) {
        AutoplayBot::Answer answer{};
        AutoplayBot::OnLose onLose{};
        // Reading the command line has already limited both texts to the listed names, and onLose
        // starts as "revive", so the results are not looked at.
        AutoplayBot::ParseAnswer(mCmd.autoplay, answer);
        AutoplayBot::ParseOnLose(mCmd.onLose, onLose);
        // The bot reports trouble through Fail, which marks the run as failed and so ends it
        // through Done.
        auto* bot = mScene->Root().AddChild("AutoplayBot")->AddComponent<AutoplayBot>(
            *mMain.manager, answer, onLose, [this](const std::string& why) { Fail(why); }, mSeed);
        bot->playDaily = !mCmd.daily.empty();
    }
    if (!mCmd.scriptFile.empty()) {
        ScriptRunner::Hooks hooks;
        hooks.screenshot = [this](const std::string& file) {
            // Tested when the script asks, not when the hook is made: RunGame sets the handler
            // only after Open has returned.
            if (mScreenshot) mScreenshot(file);
            else Log::Warning("script: screenshot " + PrintableText::Excerpt(file) + " needs a window; none was taken");
        };
        hooks.quit = [this] { Quit(); };
        hooks.fail = [this](const std::string& why) { Fail(why); };
        // The commands are moved into the runner, leaving `script` spent. The pointer is kept so
        // that Done can ask whether the script has finished.
        mScript = mScene->Root().AddChild("ScriptRunner")->AddComponent<ScriptRunner>(
            *mMain.manager, mCmd.scriptFile, std::move(script), hooks);
    }
    return true;
}

bool GameSession::OpenStoreLogin(std::string& error) {
    StoreLoginSettings login;
    std::string problem;
    // A settings file that cannot be read is only a warning; the options below can still turn the
    // login on.
    if (!StoreLoginSettings::Load(AssetPaths::Resolve(StoreLoginSettings::kFile), login, problem))
        Log::Warning("store login settings: " + problem + "; the store login stays off");
    // An outcome on the command line turns the login on even when the file has it off. A client id
    // alone, taken over below, does not.
    if (!mCmd.storeLogin.empty()) {
        login.Enabled = true;
        login.StandIn = mCmd.storeLogin;
    }
    if (!mCmd.storeClientId.empty()) login.ClientId = mCmd.storeClientId;
    if (!login.Enabled) return true;
    // Checked after the options are merged in, so an id from the command line can make up for one
    // the file lacks.
    if (const std::string bad = login.Problem(); !bad.empty()) {
        error = "store login: " + bad + " (set it in " + StoreLoginSettings::kFile + " or with --store-client-id)";
        return false;
    }
    auto* service = mScene->Root().AddChild("StoreAccountService")->AddComponent<StandInStoreAccountService>(
        *StandInStoreAccountService::ParseOutcome(login.StandIn));
    mMain.ShowStoreLogin(*service, login.ClientId);
    return true;
}

bool GameSession::OpenRanking(const std::string& contentDir, std::string& error) {
    RankingSettings settings;
    std::string problem;
    if (!RankingSettings::Load(AssetPaths::Resolve(RankingSettings::kFile), settings, problem))
        Log::Warning("ranking settings: " + problem + "; the ranking stays off");
    // This replaces the address from the file, also when the file could not be read, so the option
    // can turn the ranking on by itself.
    if (!mCmd.rankServer.empty()) settings.ServerUrl = mCmd.rankServer;
    // Stays null when the ranking is off or no client could be opened; the hash and the address
    // passed to RankClient are then empty too.
    HttpService* http = nullptr;
    if (!settings.Off()) {
        // Simulated time: each answer comes at the next frame, however long the exchange took.
        if (mOpenHttp) mHttp = mOpenHttp(settings.ServerUrl, mCmd.mode == CommandLine::Mode::Headless);
        // The session keeps ownership and the rank client gets a bare pointer, which is why the
        // destructor drops the scene before mHttp.
        if (mHttp) http = mHttp.get();
        else Log::Warning("ranking: this build has no HTTP client; the ranking stays off");
    }
    // Only runs sent to a server carry the hash; reading every content file for it costs as much as loading them.
    const std::string hash = http ? ContentHash::Of(contentDir) : std::string();
    if (http && hash.empty()) {
        error = "the content in " + PrintableText::Quote(contentDir) + " cannot be read whole for its content hash";
        return false;
    }
    // Added even without a service, so mRank is set after each successful call and RankWaits asks
    // it whether it is off.
    mRank = mScene->Root().AddChild("RankClient")->AddComponent<RankClient>(
        http, http ? settings.ServerUrl : std::string(), hash, RankingSettings::kGameVersion);
    return true;
}

void GameSession::OnStateChanged(EGameState from, EGameState to) {
    // This stands before the filter on `from`, because a daily parade can also reach GameOver from
    // a state other than QuestionAnswer.
    if (mMain.manager->InDaily() && (to == EGameState::MaybeLose || to == EGameState::GameOver)) mDailyOver = true;
    // Only a level's outcome is counted. QuestionAnswer to MaybeLose adds one loss and one play; a
    // later step from MaybeLose to GameOver adds nothing.
    if (from != EGameState::QuestionAnswer) return;
    if (to == EGameState::Win) ++mWon, ++mPlayed;
    if (to == EGameState::MaybeLose) ++mLost, ++mPlayed;
}

// The run is not stopped here. The flag is seen the next time Done is asked, so the caller gets
// control back first.
void GameSession::Fail(const std::string& why) {
    std::fprintf(stderr, "memory-parade: %s\n", PrintableText::Escape(why).c_str());
    Log::Error(why);
    mFailed = true;
}

bool GameSession::Done() const {
    // Quitting and failing come before all other conditions, so neither waits for the ranking
    // server.
    if (mQuit || mFailed) return true;
    // Without a window, nothing is left to do once the script is played; a window stays with the player.
    if (mScript && mScript->Finished() && mCmd.mode == CommandLine::Mode::Headless) return true;
    // A replayed day ends with its result, unless a script carries on.
    // (and once the ranking server has answered its run, when one is set and answers).
    if (!mCmd.daily.empty() && mDailyOver && mCmd.scriptFile.empty() && !RankWaits()) return true;
    // Won and lost levels both count: with --max-levels 3, two wins and one loss end the run.
    if (mCmd.maxLevels && mPlayed >= *mCmd.maxLevels) return true;
    // Frame time, pauses included: a run left paused still ends.
    if (mCmd.maxSeconds && static_cast<double>(Clock::Main().RunMicros()) / 1e6 >= *mCmd.maxSeconds) return true;
    // The level comes from the saved record, so a save already at or past N ends the run at the
    // first check.
    if (mCmd.untilLevel && mMain.manager && mMain.manager->Record().GetCurLevel() >= *mCmd.untilLevel) return true;
    return false;
}

bool GameSession::RankWaits() const {
    // An offline connection ends the wait even with runs still queued; otherwise a server out of
    // reach would hold a replayed day open.
    return mRank && !mRank->Off() && mRank->Queued() > 0 && mRank->Connection() != RankConnection::Offline;
}

std::string GameSession::Summary() const {
    // Needs the manager, so call this only after Open has succeeded.
    const auto& data = mMain.manager->Record();
    // The steady clock is not moved by changes to the system time, so the real duration stays
    // right beside the simulated one.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - mWallStart).count();
    return fmt::format("played {0} levels (won {1}, lost {2}), score {3}, best {4}, level {5}, seed {6}, "
                       "{7:.1f} s simulated in {8:.2f} s, {9} frames",
                       mPlayed, mWon, mLost, data.CurSorce, data.MaxSorce, data.GetCurLevel(), mSeed,
                       static_cast<double>(Clock::Main().NowMicros()) / 1e6, wall, Clock::Main().Frame());
}
