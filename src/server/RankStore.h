// What the ranking keeps in PostgreSQL, as operations: players, runs with the
// per-day score histogram, groups. Every statement is prepared once per
// connection and run with its values as parameters; no value is ever written
// into SQL text. Each operation is one transaction; a batch of runs is written
// by statements that each commit on their own (RunBatcher).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/ConnectionPool.h"

class RunBatcher;

struct Player {
    std::string Id;
    std::string Nickname;
};

struct NewPlayer {
    std::string Id;
    std::string Token;
};

// A scored run's place on its day, from the histogram.
struct Standing {
    int32_t Sorce = 0;
    int64_t Rank = 0;     // 1 + the players who scored more
    int64_t Players = 0;  // who scored that day
    int64_t Below = 0;    // who scored less
    // Whole percent of the other players who scored less (100 when alone).
    int64_t Percentile() const { return Players > 1 ? Below * 100 / (Players - 1) : 100; }
};

// A run as stored: the first with its key, or the one stored before under it.
struct StoredRun {
    bool Scored = false;
    bool Replayed = false;  // sent before under the same key
    int32_t Sorce = 0;
    int32_t Won = 0;
    std::string Day;
    // The run's standing when this write scored it; none for practice and replays.
    std::optional<Standing> Now;
};

struct RunToStore {
    std::string PlayerId, RunKey, Day, ContentHash, GameVersion, LevelsJson;
    int32_t Sorce = 0;
    int32_t Won = 0;
};

struct RankedEntry {
    int64_t Rank = 0;
    std::string Nickname;
    int32_t Sorce = 0;
    bool Me = false;
};

class RankStore {
public:
    static constexpr int kMaxGroupsPerPlayer = 10;
    static constexpr int kMaxGroupMembers = 50;

    enum class JoinResult { Joined, AlreadyIn, NoSuchGroup, GroupFull, TooManyGroups };

    explicit RankStore(ConnectionPool& pool);
    ~RankStore();
    static void Prepare(pqxx::connection& c);

    std::optional<Player> Authenticate(const std::string& tokenDigest);
    NewPlayer CreatePlayer(const std::string& nickname);
    void SetNickname(const std::string& playerId, const std::string& nickname);
    // Durable when it returns: runs sent together share one commit (RunBatcher).
    StoredRun SaveRun(const RunToStore& run);
    std::optional<Standing> StandingOf(const std::string& day, const std::string& playerId);
    // The player of a token's digest (none: unknown) and their standing on `day` (none: no scored run).
    std::pair<std::optional<Player>, std::optional<Standing>> StandingByToken(const std::string& tokenDigest,
                                                                             const std::string& day);
    int64_t PlayersOn(const std::string& day);
    std::vector<RankedEntry> Top(const std::string& day, int n, const std::string& playerId);

    // The new group's code, or none when the player is in too many groups.
    std::optional<std::string> CreateGroup(const std::string& playerId);
    JoinResult JoinGroup(const std::string& playerId, const std::string& code);
    // False when the player was not in it. A group left empty is deleted.
    bool LeaveGroup(const std::string& playerId, const std::string& code);
    // The members' scored runs of the day, ranked; none when the player is not a member.
    std::optional<std::vector<RankedEntry>> GroupDay(const std::string& playerId, const std::string& code,
                                                     const std::string& day);
    std::vector<std::string> GroupsOf(const std::string& playerId);
    // The player, their runs (taken out of the histograms), memberships and the groups left empty.
    void DeletePlayer(const std::string& playerId);

    // Shards of a day's histogram rows.
    static constexpr int kShards = 8;
    static int ShardOf(const std::string& playerId);

private:
    static std::vector<StoredRun> WriteRuns(pqxx::transaction_base& w, const std::vector<const RunToStore*>& runs);
    // The runs of `which` as the JSON list the batch statements read.
    static std::string BatchJson(const std::vector<const RunToStore*>& runs, const std::vector<size_t>& which);

    ConnectionPool& mPool;
    std::unique_ptr<RunBatcher> mBatcher;
};
