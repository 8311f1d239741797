// The ranking client's requests about the player: the nickname and deleting
// the player, here and on the server.
#include <fmt/format.h>

#include "config/Nickname.h"
#include "flow/RankClient.h"
#include "platform/core/KeyValueStore.h"
#include "platform/core/Log.h"

using nlohmann::json;

namespace {
// Handles the player's two requests about themselves, the nickname and the deletion. Each has its
// own RankAsk for the screens to read: Busy turns away a second request while the first is out,
// and Changed is raised when the message changes. A nickname is checked here first and then goes
// through WithPlayer, so a player is made if there is none yet. A deletion makes no player: with
// none known it goes straight to OnPlayerDeleted, where a confirmed deletion ends too.
const char* const kUnreachable = "连不上排行榜服务器，请稍后再试";
}  // namespace

std::string RankClient::NicknameWords(NicknameProblem problem) {
    switch (problem) {
        case NicknameProblem::None: return "";
        case NicknameProblem::Empty: return "昵称不能是空的";
        case NicknameProblem::NotUtf8:
        case NicknameProblem::Unprintable: return "昵称里有不能显示的字符";
        case NicknameProblem::TooLong: return fmt::format("昵称最多{0}个字", Nickname::kMaxChars);
        case NicknameProblem::EdgeSpace: return "昵称的开头和结尾不能是空格";
        case NicknameProblem::Link: return "昵称不能像网址";
    }
    return "";
}

void RankClient::SetNickname(const std::string& nickname) {
    if (Off() || mNameAsk.Busy) return;
    mNameAsk = RankAsk{};
    if (const NicknameProblem problem = Nickname::Check(nickname); problem != NicknameProblem::None) {
        mNameAsk.Message = NicknameWords(problem);
        Changed();
        return;
    }
    mNameAsk.Busy = true;
    mNameAsk.Message = "正在保存昵称…";
    Changed();
    WithPlayer([this, nickname] {
        Call("PUT", "/v1/me/nickname", json{{"nickname", nickname}}, [this, nickname](const HttpResponse& r, const json& body) {
            mNameAsk.Busy = false;
            if (r.status == 200) {
                // The name as the server gives it back wins; the one sent stands in only when the
                // answer holds no nickname.
                mNickname = body.value("nickname", nickname);
                mNameAsk.Done = true;
                mNameAsk.Message = "昵称已改为“" + mNickname + "”";
                Log::Info("Ranking: nickname set");
                RefreshBoard(mBoardDay);  // the rows show the new name
            } else if (ErrorCodeOf(body) == "bad_nickname") {
                // The server's rule may be newer than this game's: its reason is shown as it gave it.
                const std::string reason = body["error"].value("reason", std::string());
                // The server's reason is turned into this game's own words; when that gives none,
                // the message stops after the general refusal.
                const std::string words = NicknameWords(Nickname::FromName(reason));
                mNameAsk.Message = "服务器没有接受这个昵称" + (words.empty() ? std::string() : "：" + words);
            } else if (r.status == 401) {
                mNameAsk.Message = kUnreachable;
            } else {
                // 429 is tested before Unanswered so that it gets its own words, whatever
                // Unanswered makes of it.
                mNameAsk.Message = r.status == 429 ? "请求太频繁，请稍后再试" : Unanswered(r) ? kUnreachable : "没能保存昵称";
            }
            Changed();
        });
    });
}

void RankClient::DeletePlayer() {
    if (Off() || mDeleteAsk.Busy) return;
    mDeleteAsk = RankAsk{};
    if (!mPlayer.Known()) {  // nothing of this player is on the server
        OnPlayerDeleted();
        return;
    }
    mDeleteAsk.Busy = true;
    mDeleteAsk.Message = "正在删除…";
    Changed();
    Call("DELETE", "/v1/me", nullptr, [this](const HttpResponse& r, const json&) {
        mDeleteAsk.Busy = false;
        // 401: the server knows this token no more, so nothing of it is left there.
        if (r.status == 200 || r.status == 401) return OnPlayerDeleted();
        // Nothing here has been cleared yet, so the player keeps the token and the queued runs and
        // can ask again.
        mDeleteAsk.Message = r.status == 429 ? "请求太频繁，没有删除，请稍后再试"
                             : Unanswered(r) ? "连不上排行榜服务器，没有删除，请稍后再试"
                                             : "没能删除，请稍后再试";
        Changed();
    });
}

void RankClient::OnPlayerDeleted() {
    Log::Info("Ranking: the player is deleted, here and on the server");
    mPlayer = RankPlayer{};
    mQueue.Runs.clear();
    mPendingDaily.clear();
    // The levels handed back are dropped; the call is made for its side effect of emptying the
    // sheet.
    mSheet.Take();
    mRetryAt = -1;
    KeyValueStore& store = KeyValueStore::Main();
    // HasKey goes first so that an entry that was never stored raises no warning.
    for (const char* key : {RankPlayer::kKey, RankQueue::kKey})
        if (store.HasKey(key) && !store.DeleteKey(key)) Log::Warning(fmt::format("Ranking: {0} could not be removed", key));
    mNickname.clear();
    mMyStanding.reset();
    mGroups.clear();
    mLastGroup.clear();
    mGroupMessage.clear();
    // The board of everyone stays up without being asked for again; only the mark on the player's
    // own row goes.
    for (RankRow& row : mEveryone.Rows) row.Me = false;
    mDeleteAsk.Done = true;
    mDeleteAsk.Message = "你的排行榜数据已删除";
    Changed();
}

void RankClient::ClearAsks() {
    // A busy request is left alone: its answer is still to come, and clearing Busy would let a
    // second one out.
    if (!mNameAsk.Busy) mNameAsk = RankAsk{};
    if (!mDeleteAsk.Busy) mDeleteAsk = RankAsk{};
}
