// The game's side of the ranking server, on the HTTP service the app hands it
// (none: the ranking is off). Everything is asynchronous: a request is sent
// and its answer handled in a later frame, at the Poll in Update, so a frame
// never waits on the network.
//
// - The anonymous player (RankPlayer) is made on the server at the first need
//   and kept in the store; a token the server no longer knows (401) makes a
//   new player.
// - A finished daily run goes into the queue (RankQueue) first, then to the
//   server, one run at a time in the order played; a run leaves the queue only
//   when the server has answered it. With no answer (no network, the server
//   down, 5xx, 429) the queue stays and is tried again after a wait that grows
//   from 2 s to 60 s of game time; a new run, or the ranking screen opening,
//   tries at once.
// - The ranking screen's board: today's top 20 for everyone and for each of
//   the player's groups, with the player's rank and percentile; making and
//   joining a group by its code, and leaving one.
// - The player's own: the nickname (checked here by the server's rule before
//   it goes) and deleting the player, on the server and then here (the player
//   and the queued runs), so that nothing of theirs is left anywhere.
// The token goes only into the Authorization header and never into a log.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "config/Nickname.h"
#include "flow/RankPlayer.h"
#include "flow/RankQueue.h"
#include "flow/RankRunSheet.h"
#include "platform/core/CivilDate.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/HttpService.h"
#include "platform/core/Singleton.h"

class AnswerRecorder;

enum class RankConnection {
    Off,      // no server address is set
    Unknown,  // nothing asked yet
    Online,   // the last request was answered
    Offline,  // the last request got no answer (or 5xx); the queue waits
};

// A player's place on a day: the score, the rank among who played, and the
// whole percent of the others who scored less.
struct RankStanding {
    int32_t Sorce = 0;
    int64_t Rank = 0;
    int64_t Players = 0;
    int64_t Percentile = 0;
    static std::optional<RankStanding> FromJson(const nlohmann::json& j);
};

struct RankRow {
    int64_t Rank = 0;
    std::string Nickname;
    int32_t Sorce = 0;
    bool Me = false;
};

// One ranking of the board: everyone (empty code) or one group.
struct RankTable {
    std::string Code;
    std::vector<RankRow> Rows;
    int64_t Players = 0;
    bool Loaded = false;
};

// A request of the player's (a nickname, the deletion) while it goes and once
// answered: `Message` says so in words for the player.
struct RankAsk {
    bool Busy = false;
    bool Done = false;  // the server did it
    std::string Message;
};

// What became of a sent run.
struct RankOutcome {
    bool Accepted = false;
    bool Scored = false;  // the day's first run; later ones are practice
    int32_t Sorce = 0;
    std::optional<RankStanding> Standing;
    std::string RefusedCode;  // set when the server refused the run for good
};

class RankClient : public Component, public Singleton<RankClient> {
public:
    static constexpr int kTop = 20;
    static constexpr int64_t kFirstRetryMicros = 2'000'000;
    static constexpr int64_t kLastRetryMicros = 60'000'000;

    // `http` null or `server` empty: the ranking is off. `contentHash` and
    // `gameVersion` go with every run.
    RankClient(HttpService* http, std::string server, std::string contentHash, std::string gameVersion);
    ~RankClient() override;

    void Awake() override;
    void Update() override;

    RankConnection Connection() const { return mConnection; }
    bool Off() const { return mConnection == RankConnection::Off; }
    // Queued runs, the one in flight included.
    size_t Queued() const { return mQueue.Runs.size() + mPendingDaily.size(); }

    // Queues a daily run of `levels` ({"answer", "ms"} each, in play order) and
    // sends it when it can; returns its key.
    std::string SubmitDaily(CivilDate date, nlohmann::json levels);
    // The same with the levels of the daily run just played (noted from the
    // answer recorder as they were answered); queued at the next frame, once
    // the last answer is noted.
    std::string SubmitDaily(CivilDate date);
    // The server's answer to a run of this session; none while it waits.
    std::optional<RankOutcome> OutcomeOf(const std::string& runKey) const;

    // Asks the server for the board of `day` again; the tables fill as the answers come.
    void RefreshBoard(CivilDate day);
    const RankTable& Everyone() const { return mEveryone; }
    const std::vector<RankTable>& Groups() const { return mGroups; }
    const std::optional<RankStanding>& MyStanding() const { return mMyStanding; }
    // A new group with the player in it; its code joins the board.
    void CreateGroup();
    // Joins the group of `code` (typed in either case).
    void JoinGroup(const std::string& code);
    // What the last group request came to, in words for the player; empty while none.
    const std::string& GroupMessage() const { return mGroupMessage; }
    bool GroupBusy() const { return mGroupBusy; }
    // The code of the group last made or joined; empty while none.
    const std::string& LastGroup() const { return mLastGroup; }
    // Takes the player out of the group of `code`; its table leaves the board.
    void LeaveGroup(const std::string& code);

    // The player's nickname as the server last said; empty while none is set.
    const std::string& Nickname() const { return mNickname; }
    // Sends `nickname` when it keeps the nickname rule; else says why not.
    void SetNickname(const std::string& nickname);
    const RankAsk& NameAsk() const { return mNameAsk; }
    // Deletes the player and everything of theirs on the server; once that is
    // done, forgets the player and the queued runs here too.
    void DeletePlayer();
    const RankAsk& DeleteAsk() const { return mDeleteAsk; }
    // Clears the answers shown of the last nickname and deletion requests.
    void ClearAsks();
    // Why a nickname breaks the rule, in words for the player; empty when it does not.
    static std::string NicknameWords(NicknameProblem problem);

    // Raised whenever something the screens show changed.
    Event<> Changed;

private:
    using Reply = std::function<void(const HttpResponse&, const nlohmann::json&)>;
    // The error's code of an answer's body ("" when none), and whether it came to no answer.
    static std::string ErrorCodeOf(const nlohmann::json& body);
    static bool Unanswered(const HttpResponse& r);
    void Call(const char* method, std::string path, nlohmann::json body, Reply reply, bool signedIn = true);
    // Runs `then` once the player is known (made on the server when needed).
    void WithPlayer(std::function<void()> then);
    void Queue(CivilDate date, const std::string& key, nlohmann::json levels);
    void SendNext();
    void OnRunAnswered(const std::string& key, const HttpResponse& r, const nlohmann::json& body);
    void Noted(const HttpResponse& r);
    void Retry();
    void ForgetPlayer();
    void SaveQueue();
    void LoadBoardGroups(const std::vector<std::string>& codes);
    void OnAnswered(const AnswerRecord& answer, const nlohmann::json& chosen);
    void OnPlayerDeleted();

    HttpService* mHttp;
    std::string mServer, mContentHash, mGameVersion;
    RankConnection mConnection = RankConnection::Off;
    RankPlayer mPlayer;
    RankQueue mQueue;
    RankRunSheet mSheet;
    std::vector<std::pair<CivilDate, std::string>> mPendingDaily;
    AnswerRecorder* mRecorder = nullptr;
    bool mMakingPlayer = false;
    std::vector<std::function<void()>> mAfterPlayer;
    bool mSending = false;
    int64_t mRetryAt = -1;
    int64_t mRetryWait = kFirstRetryMicros;
    std::map<std::string, RankOutcome> mOutcomes;
    CivilDate mBoardDay;
    RankTable mEveryone;
    std::vector<RankTable> mGroups;
    std::optional<RankStanding> mMyStanding;
    std::string mGroupMessage;
    bool mGroupBusy = false;
    std::string mLastGroup;
    std::string mNickname;
    RankAsk mNameAsk, mDeleteAsk;
    // Callbacks still pending when the client goes find it gone through this.
    std::shared_ptr<RankClient*> mAlive;
};
