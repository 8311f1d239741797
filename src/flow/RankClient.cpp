// The ranking client: the player, the queue of runs and the board, over the
// asynchronous HTTP service.
#include "flow/RankClient.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/GroupCode.h"
#include "flow/AnswerRecorder.h"
#include "flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

using nlohmann::json;

namespace {
// Sends daily runs to a ranking server and keeps the board, the player's standing and the group
// tables. OnAnswered gathers answers in mSheet, SubmitDaily gives a run its key, and Update moves
// pending runs into the saved queue and sends the front one. Requests go out through Call, mostly
// inside WithPlayer, which first has the server make a player if none is known; the replies then
// update the shared state. mRetryAt steers the sending: negative means nothing is scheduled, 0
// means at once, and anything else is the clock time to wait for.
std::string CodeOf(const json& body) {
    if (body.is_object() && body.contains("error") && body["error"].is_object())
        return body["error"].value("code", std::string());
    return {};
}

// A failure that sending again cannot mend: the server read the run and refused it.
bool RefusedForGood(int status) { return status == 400 || status == 404 || status == 409 || status == 413 || status == 422; }

// A 429 counts as no answer although the server did reply, so a run that meets it is kept and
// tried later.
bool NoAnswer(const HttpResponse& r) { return !r.Answered() || r.status >= 500 || r.status == 429; }

}  // namespace

std::string RankClient::ErrorCodeOf(const json& body) { return CodeOf(body); }

bool RankClient::Unanswered(const HttpResponse& r) { return NoAnswer(r); }

namespace {
// Entries that are not objects are dropped, and a missing member takes its default, so a row can
// have rank 0 or an empty nickname. Anything but a list gives no rows.
std::vector<RankRow> RowsOf(const json& list) {
    std::vector<RankRow> rows;
    if (!list.is_array()) return rows;
    for (const json& e : list) {
        if (!e.is_object()) continue;
        RankRow row;
        row.Rank = e.value("rank", int64_t{0});
        row.Nickname = e.value("nickname", std::string());
        row.Sorce = e.value("score", int32_t{0});
        row.Me = e.value("me", false);
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

// Only an object with an integer rank makes a standing; the other members read as 0 when they are
// missing.
std::optional<RankStanding> RankStanding::FromJson(const json& j) {
    if (!j.is_object() || !j.contains("rank") || !j["rank"].is_number_integer()) return std::nullopt;
    RankStanding s;
    s.Sorce = j.value("score", int32_t{0});
    s.Rank = j.value("rank", int64_t{0});
    s.Players = j.value("players", int64_t{0});
    s.Percentile = j.value("percentile", int64_t{0});
    return s;
}

// mAlive is a shared cell that points at this client. The callbacks made in Call hold it weakly,
// so a reply that comes after destruction finds no client and is dropped.
RankClient::RankClient(HttpService* http, std::string server, std::string contentHash, std::string gameVersion)
    : mHttp(http),
      mServer(std::move(server)),
      mContentHash(std::move(contentHash)),
      mGameVersion(std::move(gameVersion)),
      mAlive(std::make_shared<RankClient*>(this)) {
    if (mHttp && !mServer.empty()) mConnection = RankConnection::Unknown;
}

RankClient::~RankClient() {
    *mAlive = nullptr;
    // The recorder may have gone or been replaced since Awake, so the handler is removed only if
    // the same one is still current.
    if (mRecorder && AnswerRecorder::Instance() == mRecorder) mRecorder->Answered.Remove(this, &RankClient::OnAnswered);
}

void RankClient::Awake() {
    // When the claim fails, nothing is hooked up or loaded.
    if (!ClaimInstance("RankClient")) return;
    if (AnswerRecorder* recorder = AnswerRecorder::Instance(); recorder && !Off()) {
        recorder->Answered.Add(this, &RankClient::OnAnswered);
        mRecorder = recorder;
    }
    if (Off()) {
        Log::Info("Ranking: off (no server address is set)");
        return;
    }
    if (Records::Load<RankPlayerRecord>(mPlayer).status != RecordStatus::Read || mPlayer.Server != mServer) {
        // A player of another server is not one of this: its token is never sent here.
        const int32_t runs = mPlayer.RunCount;
        mPlayer = RankPlayer{};
        // The count outlives the player because run keys are built from it; starting again from 0
        // would repeat the keys of earlier runs.
        mPlayer.RunCount = runs;
    }
    Records::Load<RankQueueRecord>(mQueue);
    Log::Info(fmt::format("Ranking: server {0}, {1} queued run{2}", mServer, mQueue.Runs.size(),
                          mQueue.Runs.size() == 1 ? "" : "s"));
    if (!mQueue.Runs.empty()) mRetryAt = 0;
}

void RankClient::OnAnswered(const AnswerRecord& answer, const json& chosen) {
    const GameManager* gm = GameManager::Instance();
    const DailyRun* daily = gm ? gm->Daily() : nullptr;
    // Every daily run is sent, practice too (its answers are not the history's
    // daily ones): the server tells the day's scored run from the others.
    if (!daily || !gm->GameEngine()) return;
    // The answer names its level by its number in the content's list: its place
    // is the next one of that number (a parade may ask one level twice).
    const auto& levels = daily->Parade().Levels;
    // levels.size() stands for "not found". The search starts at mSheet.Size() and falls back to
    // the whole list: with levels 4, 7, 4 and a size of 2, an answer to level 4 gets place 2,
    // while with a size of 3 the second loop gives place 0.
    size_t place = levels.size();
    for (size_t i = mSheet.Size(); i < levels.size() && place == levels.size(); ++i)
        if (levels[i] == answer.Level) place = i;
    for (size_t i = 0; i < levels.size() && place == levels.size(); ++i)
        if (levels[i] == answer.Level) place = i;
    if (place == levels.size()) return;
    mSheet.Note(answer, chosen, place);
}

// Only fixes the key; the answers are collected at the next Update. The count rises even when
// ranking is off, and the key ends in the new count, so a count of 7 gives a key ending in -8.
std::string RankClient::SubmitDaily(CivilDate date) {
    ++mPlayer.RunCount;
    const std::string key = fmt::format("{0}-{1}", date.ToString(), mPlayer.RunCount);
    if (!Off()) mPendingDaily.emplace_back(date, key);
    return key;
}

void RankClient::Update() {
    if (Off()) return;
    // The run's last answer is noted after the run's end asked for it: it goes now.
    for (auto& [date, key] : mPendingDaily) Queue(date, key, mSheet.Take());
    mPendingDaily.clear();
    mHttp->Poll();
    // One run is out at a time: mSending bars another send until OnRunAnswered or a failed player
    // request clears it.
    if (!mSending && !mQueue.Runs.empty() && mRetryAt >= 0 && Clock::Main().NowMicros() >= mRetryAt) SendNext();
}

// Sends one request, with the player's token when there is one and signedIn is set. Noted runs
// before the reply, so the connection state is current by then. A body that does not parse reaches
// the reply as null JSON instead of throwing from the parser.
void RankClient::Call(const char* method, std::string path, json body, Reply reply, bool signedIn) {
    HttpRequest request;
    request.method = method;
    request.path = std::move(path);
    if (!body.is_null()) request.body = body.dump();
    if (signedIn && mPlayer.Known()) request.headers.emplace_back("Authorization", "Bearer " + mPlayer.Token);
    std::weak_ptr<RankClient*> alive = mAlive;
    mHttp->Send(std::move(request), [alive, reply = std::move(reply)](const HttpResponse& r) {
        const auto self = alive.lock();
        if (!self || !*self) return;
        (*self)->Noted(r);
        const json parsed = json::parse(r.body, nullptr, false);
        reply(r, parsed.is_discarded() ? json() : parsed);
    });
}

void RankClient::Noted(const HttpResponse& r) {
    // A server that says 429 can be reached, so it counts as Online here although NoAnswer holds
    // for it; a 503 or a failed connection counts as Offline.
    const RankConnection now = NoAnswer(r) && r.status != 429 ? RankConnection::Offline : RankConnection::Online;
    if (now == mConnection) return;
    if (now == RankConnection::Offline)
        Log::Info(fmt::format("Ranking: the server does not answer ({0})",
                              r.Answered() ? fmt::format("status {0}", r.status) : r.error));
    else
        Log::Info("Ranking: the server answers");
    mConnection = now;
    // Reached only when the state has changed, so repeated failures neither log nor notify again.
    Changed();
}

void RankClient::ForgetPlayer() {
    Log::Info("Ranking: the server no longer knows this player; a new one is made");
    const int32_t runs = mPlayer.RunCount;
    mPlayer = RankPlayer{};
    mPlayer.RunCount = runs;
}

// Runs `then` at once when a player is known, else after the server has made one. Callers that
// arrive meanwhile join mAfterPlayer and share the one request, so a board refresh during a run's
// first send does not make a second player.
void RankClient::WithPlayer(std::function<void()> then) {
    if (mPlayer.Known()) return then();
    mAfterPlayer.push_back(std::move(then));
    if (mMakingPlayer) return;
    mMakingPlayer = true;
    Call(
        "POST", "/v1/players", json::object(),
        [this](const HttpResponse& r, const json& body) {
            mMakingPlayer = false;
            // Taken out before anything runs: on failure these calls are dropped, and on success a
            // call that uses WithPlayer again does not disturb the list being walked.
            auto waiting = std::move(mAfterPlayer);
            mAfterPlayer.clear();
            if (r.status == 201 && body.is_object() && body.value("id", std::string()).size() <= RankPlayer::kMaxIdBytes &&
                body.value("token", std::string()).size() <= RankPlayer::kMaxTokenBytes) {
                mPlayer.Server = mServer;
                mPlayer.Id = body.value("id", std::string());
                mPlayer.Token = body.value("token", std::string());
            }
            if (!mPlayer.Known()) {
                // What waited on the player waits for the next try.
                if (mSending) Retry();
                mSending = false;
                // A group action may be among the dropped calls. Its own reply will never come to
                // clear mGroupBusy, which would block every later create, join and leave.
                if (mGroupBusy) {
                    mGroupBusy = false;
                    mGroupMessage = "连不上排行榜服务器，请稍后再试";
                }
                Changed();
                return;
            }
            Log::Info("Ranking: a new player " + mPlayer.Id);
            // Stored before the waiting calls run, so the token is handed to the record layer
            // before any request uses it.
            Records::Save<RankPlayerRecord>(mPlayer);
            for (auto& f : waiting) f();
        },
        false);
}

// For a caller that already holds the levels: the run is queued right away and mSheet is left
// alone.
std::string RankClient::SubmitDaily(CivilDate date, json levels) {
    ++mPlayer.RunCount;
    const std::string key = fmt::format("{0}-{1}", date.ToString(), mPlayer.RunCount);
    if (!Off()) Queue(date, key, std::move(levels));
    return key;
}

// Puts the run into the saved queue under its key, by which OnRunAnswered later removes it, and
// makes it due at the next Update.
void RankClient::Queue(CivilDate date, const std::string& key, json levels) {
    Records::Save<RankPlayerRecord>(mPlayer);  // the key's count, whatever comes of the run
    json run = {{"date", date.ToString()},
                {"run_key", key},
                {"game_version", mGameVersion},
                {"content_hash", mContentHash},
                {"levels", std::move(levels)}};
    mQueue.Add(std::move(run), CivilDate::Today());
    SaveQueue();
    Log::Info(fmt::format("Ranking: run {0} queued ({1} waiting)", key, mQueue.Runs.size()));
    mRetryAt = 0;  // at once, whatever the wait was
    mRetryWait = kFirstRetryMicros;
    Changed();
}

void RankClient::SaveQueue() {
    if (!Records::Save<RankQueueRecord>(mQueue)) Log::Warning("Ranking: the queue of runs could not be saved");
}

std::optional<RankOutcome> RankClient::OutcomeOf(const std::string& runKey) const {
    const auto it = mOutcomes.find(runKey);
    if (it == mOutcomes.end()) return std::nullopt;
    return it->second;
}

// Schedules the next try and doubles the wait after it: from a first wait w the tries come after
// w, 2w, 4w and so on, up to kLastRetryMicros.
void RankClient::Retry() {
    mRetryAt = Clock::Main().NowMicros() + mRetryWait;
    mRetryWait = std::min(mRetryWait * 2, kLastRetryMicros);
}

void RankClient::SendNext() {
    if (mQueue.Runs.empty()) return;
    // Set before WithPlayer, because its failure path schedules a retry only while mSending is
    // true.
    mSending = true;
    // Nothing is scheduled while the run is out; the outcome of the request sets the next time.
    mRetryAt = -1;
    WithPlayer([this] {
        if (mQueue.Runs.empty()) {
            mSending = false;
            return;
        }
        // The run is copied and stays in the queue until it is answered, so a lost reply leads to
        // the same run_key being sent again.
        const json run = mQueue.Runs.front();
        const std::string key = run.value("run_key", std::string());
        Call("POST", "/v1/runs", run, [this, key](const HttpResponse& r, const json& body) { OnRunAnswered(key, r, body); });
    });
}

// Settles the run that was out. One that is taken or refused for good gets an outcome and leaves
// the queue; in the other cases it stays queued for another try.
void RankClient::OnRunAnswered(const std::string& key, const HttpResponse& r, const json& body) {
    mSending = false;
    if (r.status == 401) {
        ForgetPlayer();
        // The run is due again at the next Update, where WithPlayer first gets a new player
        // because the old one was just forgotten.
        mRetryAt = 0;
        return;
    }
    if (NoAnswer(r)) {
        Retry();
        return;
    }
    RankOutcome outcome;
    if (r.status == 200 || r.status == 201) {
        outcome.Accepted = true;
        outcome.Scored = body.value("scored", false);
        outcome.Sorce = body.value("score", int32_t{0});
        if (body.is_object() && body.contains("standing")) outcome.Standing = RankStanding::FromJson(body["standing"]);
        Log::Info(fmt::format("Ranking: run {0} taken, score {1}{2}", key, outcome.Sorce,
                              outcome.Scored ? (outcome.Standing ? fmt::format(", rank {0} of {1}", outcome.Standing->Rank,
                                                                               outcome.Standing->Players)
                                                                 : std::string())
                                             : ", practice"));
        // The standing on show belongs to mBoardDay, so only a scored run of that same day may
        // replace it; a run from an earlier day that was sent late does not.
        if (outcome.Scored && outcome.Standing && mBoardDay.ToString() == body.value("date", std::string()))
            mMyStanding = outcome.Standing;
    } else if (RefusedForGood(r.status)) {
        outcome.RefusedCode = CodeOf(body).empty() ? fmt::format("status {0}", r.status) : CodeOf(body);
        Log::Warning(fmt::format("Ranking: run {0} refused ({1})", key, outcome.RefusedCode));
    } else {
        // A status in neither group, such as 403, settles nothing, so the run is kept and tried
        // after the wait.
        Retry();
        return;
    }
    mOutcomes[key] = outcome;
    mQueue.Remove(key);
    SaveQueue();
    mRetryWait = kFirstRetryMicros;
    // The server has just answered, so a further queued run goes at the next Update without
    // waiting.
    mRetryAt = mQueue.Runs.empty() ? -1 : 0;
    Changed();
}

// Asks for the day's top rows, the player's standing and the player's groups in separate requests.
// Each reply fills in its own part, so one that fails leaves the others to arrive.
void RankClient::RefreshBoard(CivilDate day) {
    if (Off()) return;
    mBoardDay = day;
    // Looking at the board cuts short any wait before the next try of a queued run.
    if (!mSending && !mQueue.Runs.empty()) mRetryAt = 0;
    WithPlayer([this, day] {
        const std::string date = day.ToString();
        Call("GET", fmt::format("/v1/days/{0}/top?n={1}", date, kTop), nullptr, [this](const HttpResponse& r, const json& body) {
            if (r.status != 200) return;
            mEveryone.Rows = RowsOf(body.value("top", json()));
            mEveryone.Players = body.value("players", int64_t{0});
            mEveryone.Loaded = true;
            Changed();
        });
        Call("GET", fmt::format("/v1/days/{0}/me", date), nullptr, [this](const HttpResponse& r, const json& body) {
            // A 404 clears the standing, while other failures leave the last one in place.
            if (r.status == 200) mMyStanding = RankStanding::FromJson(body);
            else if (r.status == 404) mMyStanding.reset();
            Changed();
        });
        Call("GET", "/v1/me", nullptr, [this](const HttpResponse& r, const json& body) {
            if (r.status == 401) return ForgetPlayer();
            if (r.status != 200 || !body.contains("groups") || !body["groups"].is_array()) return;
            if (body.contains("nickname") && body["nickname"].is_string()) mNickname = body["nickname"];
            std::vector<std::string> codes;
            for (const json& c : body["groups"])
                if (c.is_string())
                    if (auto code = GroupCode::Normal(c.get<std::string>())) codes.push_back(*code);
            LoadBoardGroups(codes);
        });
    });
}

// Rebuilds mGroups in the order of `codes`. A table that is already there keeps its rows until its
// reply comes, a new code starts empty and not loaded, and groups no longer listed drop out.
void RankClient::LoadBoardGroups(const std::vector<std::string>& codes) {
    std::vector<RankTable> groups;
    for (const std::string& code : codes) {
        const auto old = std::find_if(mGroups.begin(), mGroups.end(), [&](const RankTable& t) { return t.Code == code; });
        groups.push_back(old != mGroups.end() ? *old : RankTable{code, {}, 0, false});
    }
    mGroups = std::move(groups);
    Changed();
    for (const std::string& code : codes)
        Call("GET", fmt::format("/v1/groups/{0}/days/{1}", code, mBoardDay.ToString()), nullptr,
             [this, code](const HttpResponse& r, const json& body) {
                 if (r.status != 200) return;
                 // The table is looked up by code again because mGroups may have been rebuilt, or
                 // the group left, while the request was out.
                 for (RankTable& t : mGroups)
                     if (t.Code == code) {
                         t.Rows = RowsOf(body.value("ranking", json()));
                         t.Players = static_cast<int64_t>(t.Rows.size());
                         t.Loaded = true;
                     }
                 Changed();
             });
}

// Creating, joining and leaving share mGroupBusy, so a second action is ignored until the first is
// answered.
void RankClient::CreateGroup() {
    if (Off() || mGroupBusy) return;
    mGroupBusy = true;
    mGroupMessage = "正在创建小组…";
    Changed();
    WithPlayer([this] {
        Call("POST", "/v1/groups", json::object(), [this](const HttpResponse& r, const json& body) {
            mGroupBusy = false;
            if (r.status == 201) {
                const std::string code = body.value("code", std::string());
                mGroupMessage = "小组已创建，把组号告诉朋友：" + code;
                Log::Info("Ranking: group " + code + " made");
                mLastGroup = code;
                // The new group gets its table through this refresh: the server's list of the
                // player's groups leads to LoadBoardGroups.
                RefreshBoard(mBoardDay);
            } else if (CodeOf(body) == "too_many_groups") {
                mGroupMessage = "你加入的小组太多了";
            } else {
                mGroupMessage = NoAnswer(r) ? "连不上排行榜服务器，请稍后再试" : "没能创建小组";
            }
            Changed();
        });
    });
}

void RankClient::JoinGroup(const std::string& typed) {
    if (Off() || mGroupBusy) return;
    const auto code = GroupCode::Normal(typed);
    // Checked before mGroupBusy is set, so a mistyped code sends nothing and the player can try
    // again at once.
    if (!code) {
        mGroupMessage = "组号是六个字母";
        Changed();
        return;
    }
    mGroupBusy = true;
    mGroupMessage = "正在加入小组…";
    Changed();
    WithPlayer([this, c = *code] {
        Call("POST", fmt::format("/v1/groups/{0}/members", c), json::object(),
             [this, c](const HttpResponse& r, const json& body) {
                 mGroupBusy = false;
                 const std::string why = CodeOf(body);
                 if (r.status == 200) {
                     // A 200 covers both cases: `joined` is true for a new member, and false or
                     // missing for one who already belonged.
                     mGroupMessage = body.value("joined", false) ? "已加入小组 " + c : "你已经在小组 " + c + " 里了";
                     Log::Info("Ranking: joined group " + c);
                     mLastGroup = c;
                     RefreshBoard(mBoardDay);
                 } else if (why == "no_such_group") {
                     mGroupMessage = "没有这个组号的小组";
                 } else if (why == "group_full") {
                     mGroupMessage = "这个小组已经满了";
                 } else if (why == "too_many_groups") {
                     mGroupMessage = "你加入的小组太多了";
                 } else {
                     mGroupMessage = NoAnswer(r) ? "连不上排行榜服务器，请稍后再试" : "没能加入小组";
                 }
                 Changed();
             });
    });
}

void RankClient::LeaveGroup(const std::string& typed) {
    // The request goes straight through Call, so a known player is required here; leaving a group
    // never makes a new one.
    if (Off() || mGroupBusy || !mPlayer.Known()) return;
    const auto code = GroupCode::Normal(typed);
    if (!code) return;
    mGroupBusy = true;
    mGroupMessage = "正在退出小组…";
    Changed();
    Call("DELETE", fmt::format("/v1/groups/{0}/members/me", *code), nullptr,
         [this, c = *code](const HttpResponse& r, const json& body) {
             mGroupBusy = false;
             // Not a member (any more) is as good as left: the table goes either way.
             if (r.status == 200 || CodeOf(body) == "not_member" || CodeOf(body) == "no_such_group") {
                 // The table is removed here without a board refresh, and mLastGroup is cleared
                 // only if it named this group.
                 std::erase_if(mGroups, [&](const RankTable& t) { return t.Code == c; });
                 if (mLastGroup == c) mLastGroup.clear();
                 mGroupMessage = "已退出小组 " + c;
                 Log::Info("Ranking: left group " + c);
             } else {
                 mGroupMessage = NoAnswer(r) ? "连不上排行榜服务器，请稍后再试" : "没能退出小组";
             }
             Changed();
         });
}
