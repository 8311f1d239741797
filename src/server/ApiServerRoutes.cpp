// The routes of the API: players, runs, days, groups.
#include <chrono>
#include <fmt/format.h>

#include "server/ApiError.h"
#include "server/ApiServer.h"
#include "server/JsonBody.h"
#include "server/PlayerText.h"
#include "server/RunJudge.h"

using httplib::Request;
using httplib::Response;
using nlohmann::json;

namespace {
// Answers the routes that ApiServer registers. Apart from Health, a handler identifies the player
// if the route needs one, checks its body or path, calls the store and sends the result. A failed
// check throws ApiError, which Route's wrapper turns into the answer, so nothing after it runs and
// Send is reached only on success. SubmitRun is the longest path: it judges the sent levels
// against the day's sheet before it stores the run.
constexpr size_t kMaxNicknameBytes = Nickname::kMaxBytes;

// An empty optional nickname is returned as it is and skips the rules; a required one is checked
// even when empty. The problem text becomes the message, the rule's name the reason.
std::string CheckedNickname(const json& body, bool required) {
    const std::string nickname = required ? JsonBody::String(body, "nickname", kMaxNicknameBytes)
                                          : JsonBody::OptionalString(body, "nickname", kMaxNicknameBytes);
    if (nickname.empty() && !required) return nickname;
    if (const std::string problem = PlayerText::NicknameProblem(nickname); !problem.empty())
        throw ApiError(400, "bad_nickname", problem, std::string(Nickname::Name(Nickname::Check(nickname))));
    return nickname;
}

// Today on the server's clock, in UTC: a player's local day is within a day of it.
CivilDate UtcToday() {
    const auto now = std::chrono::system_clock::now();
    // Whole hours divided by 24, the rest dropped: 473375 hours give day 19723, with 23 hours of
    // that day passed.
    const auto days = std::chrono::duration_cast<std::chrono::hours>(now.time_since_epoch()).count() / 24;
    return CivilDate::FromDays(days);
}

bool IsRunKey(const std::string& key) {
    return key.size() >= 8 && key.size() <= 64 &&
           key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") == std::string::npos;
}

bool IsVersion(const std::string& v) {
    // The lower bound also refuses bytes from 0x80 up where char is signed, as they are negative
    // there. Spaces fail too: "1.2 beta" is no version.
    return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

json Entries(const std::vector<RankedEntry>& entries) {
    json list = json::array();
    for (const RankedEntry& e : entries)
        list.push_back({{"rank", e.Rank}, {"nickname", e.Nickname}, {"score", e.Sorce}, {"me", e.Me}});
    return list;
}

json StandingJson(const std::optional<Standing>& s) {
    if (!s) return nullptr;
    return {{"score", s->Sorce}, {"rank", s->Rank}, {"players", s->Players}, {"percentile", s->Percentile()}};
}
}  // namespace

void ApiServer::CreatePlayer(const Request& req, Response& res) {
    const json body = JsonBody::Object(req.body, true);
    const std::string nickname = CheckedNickname(body, false);
    const NewPlayer player = mStore.CreatePlayer(nickname);
    Send(res, 201, {{"id", player.Id}, {"token", player.Token}, {"nickname", nickname}});
}

void ApiServer::Me(const Request& req, Response& res) {
    const Player me = Authenticate(req);
    Send(res, 200, {{"id", me.Id}, {"nickname", me.Nickname}, {"groups", mStore.GroupsOf(me.Id)}});
}

void ApiServer::SetNickname(const Request& req, Response& res) {
    const Player me = Authenticate(req);
    const std::string nickname = CheckedNickname(JsonBody::Object(req.body), true);
    mStore.SetNickname(me.Id, nickname);
    Send(res, 200, {{"nickname", nickname}});
}

void ApiServer::DeleteMe(const Request& req, Response& res) {
    const Player me = Authenticate(req);
    mStore.DeletePlayer(me.Id);
    Send(res, 200, {{"deleted", true}});
}

// Malformed fields answer 400; well-formed ones the server will not take, such as a distant day or
// an unknown content hash, answer 422. These checks come before SaveRun, so a refused run is not
// saved.
void ApiServer::SubmitRun(const Request& req, Response& res) {
    const Player me = Authenticate(req);
    const json body = JsonBody::Object(req.body);
    const std::string dayText = JsonBody::String(body, "date", 10);
    const std::string key = JsonBody::String(body, "run_key", 64);
    const std::string version = JsonBody::String(body, "game_version", 32);
    const std::string hash = JsonBody::String(body, "content_hash", 16);
    if (!IsRunKey(key)) throw ApiError(400, "bad_request", "\"run_key\" is 8 to 64 letters, digits, - or _");
    if (!IsVersion(version)) throw ApiError(400, "bad_request", "\"game_version\" is printable ASCII");
    const auto day = CivilDate::Parse(dayText);
    if (!day) throw ApiError(400, "bad_date", "\"date\" is a day, YYYY-MM-DD");
    // With 10 March on the server, runs dated 9, 10 and 11 March pass. At noon UTC a player at
    // UTC+14 is already at 02:00 the next day.
    const int64_t offset = day->DaysSinceEpoch() - UtcToday().DaysSinceEpoch();
    if (offset < -1 || offset > 1) throw ApiError(422, "bad_date", "runs are taken for today only (a day either side)");
    if (!mSheets.Knows(hash)) throw ApiError(422, "unknown_content", "the server does not know this game content");
    const auto sheet = mSheets.Sheet(hash, *day);
    if (!sheet) throw ApiError(422, "unknown_content", "this content has no daily parade for that day");
    // at() throws on a missing key, and that exception would end as a 500 instead of a 400.
    if (!body.contains("levels")) throw ApiError(400, "bad_request", "\"levels\" is missing");
    const RunVerdict verdict = RunJudge::Judge(*sheet, body.at("levels"));
    if (!verdict.Accepted) throw ApiError(422, verdict.Code, verdict.Message);

    RunToStore run;
    run.PlayerId = me.Id;
    run.RunKey = key;
    run.Day = dayText;
    run.ContentHash = hash;
    run.GameVersion = version;
    run.LevelsJson = body.at("levels").dump();
    // The score and the win come from the judge's verdict, not from fields of the body.
    run.Sorce = verdict.Sorce;
    run.Won = verdict.Won;
    const StoredRun stored = mStore.SaveRun(run);
    // The answer is built from what the store returned, not from the run just sent, because a
    // replayed run answers 200 with the stored values. The standing costs a further store call
    // only when SaveRun did not return one.
    Send(res, stored.Replayed ? 200 : 201,
         {{"date", stored.Day},
          {"scored", stored.Scored},
          {"replayed", stored.Replayed},
          {"score", stored.Sorce},
          {"won", stored.Won},
          {"standing", StandingJson(stored.Now ? stored.Now : mStore.StandingOf(stored.Day, me.Id))}});
}

void ApiServer::DayTop(const Request& req, Response& res) {
    const std::string day = DayIn(req, 1);
    const std::optional<Player> me = MaybeAuthenticate(req);
    int n = 20;
    if (req.has_param("n")) {
        const std::string v = req.get_param_value("n");
        // The length and digit tests come before std::stoi, which would otherwise throw on "abc"
        // or a huge number. "100" passes and "007" counts as 7; "0" and "101" are refused.
        if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) < 1 ||
            std::stoi(v) > kMaxTop)
            throw ApiError(400, "bad_request", fmt::format("n is from 1 to {}", kMaxTop));
        n = std::stoi(v);
    }
    const auto top = mStore.Top(day, n, me ? me->Id : std::string());
    Send(res, 200, {{"date", day}, {"players", mStore.PlayersOn(day)}, {"top", Entries(top)}});
}

void ApiServer::DayMe(const Request& req, Response& res) {
    // This and DayIn throw before the query, so a malformed token or day costs no database trip.
    const std::string digest = TokenDigestOf(req);
    const std::string day = DayIn(req, 1);
    // The player and the standing in one statement: the busiest read is one round trip.
    const auto [player, standing] = mStore.StandingByToken(digest, day);
    // Must come before the standing is looked at: an unknown token has no standing either and
    // would get 404 instead of 401.
    Admit(player);
    if (!standing) throw ApiError(404, "no_run", "no scored run of this player on that day");
    json body = StandingJson(standing);
    body["date"] = day;
    Send(res, 200, body);
}

void ApiServer::CreateGroup(const Request& req, Response& res) {
    const Player me = Authenticate(req);
    const auto code = mStore.CreateGroup(me.Id);
    if (!code)
        throw ApiError(409, "too_many_groups", fmt::format("a player is in at most {} groups", RankStore::kMaxGroupsPerPlayer));
    Send(res, 201, {{"code", *code}});
}

void ApiServer::JoinGroup(const Request& req, Response& res) {
    const Player me = Authenticate(req);
    const std::string code = CodeIn(req, 1);
    // Joining again is no error: it answers 200 with "joined" false, so a client can repeat the
    // request after a lost answer.
    switch (mStore.JoinGroup(me.Id, code)) {
        case RankStore::JoinResult::Joined: return Send(res, 200, {{"code", code}, {"joined", true}});
        case RankStore::JoinResult::AlreadyIn: return Send(res, 200, {{"code", code}, {"joined", false}});
        case RankStore::JoinResult::NoSuchGroup: throw ApiError(404, "no_such_group", "there is no group with that code");
        case RankStore::JoinResult::GroupFull:
            throw ApiError(409, "group_full", fmt::format("a group has at most {} members", RankStore::kMaxGroupMembers));
        case RankStore::JoinResult::TooManyGroups:
            throw ApiError(409, "too_many_groups", fmt::format("a player is in at most {} groups", RankStore::kMaxGroupsPerPlayer));
    }
}

void ApiServer::LeaveGroup(const Request& req, Response& res) {
    const Player me = Authenticate(req);
    const std::string code = CodeIn(req, 1);
    if (!mStore.LeaveGroup(me.Id, code)) throw ApiError(404, "not_member", "this player is not in that group");
    Send(res, 200, {{"code", code}, {"left", true}});
}

void ApiServer::GroupDay(const Request& req, Response& res) {
    const Player me = Authenticate(req);
    const std::string code = CodeIn(req, 1);
    const std::string day = DayIn(req, 2);
    // An empty result has a single answer, so the client is not told whether the group exists.
    const auto ranking = mStore.GroupDay(me.Id, code, day);
    if (!ranking) throw ApiError(404, "not_member", "no group of this player has that code");
    Send(res, 200, {{"code", code}, {"date", day}, {"ranking", Entries(*ranking)}});
}

// Does not touch the store, so it shows that the server answers, not that the database can be
// reached.
void ApiServer::Health(const Request&, Response& res) { Send(res, 200, {{"ok", true}}); }
