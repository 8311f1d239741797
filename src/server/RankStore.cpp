// The store's statements and transactions.
#include "server/RankStore.h"

#include "server/PlayerText.h"
#include "server/RunBatcher.h"
#include "server/Secrets.h"

namespace {
struct Statement {
    const char* name;
    const char* sql;
};
constexpr Statement kStatements[] = {
    {"authenticate", "SELECT id::text, nickname FROM players WHERE token_digest = $1"},
    {"create_player", "INSERT INTO players (token_digest, nickname) VALUES ($1, $2) RETURNING id::text"},
    {"set_nickname", "UPDATE players SET nickname = $2 WHERE id = $1::uuid"},
    // The scored run and its count in the histogram, in one statement: both or neither.
    {"insert_scored_run",
     "WITH run AS (INSERT INTO runs (player_id, run_key, day, scored, sorce, won, content_hash, game_version, levels) "
     "VALUES ($1::uuid, $2, $3::date, true, $4, $5, $6, $7, $8::jsonb) ON CONFLICT DO NOTHING RETURNING day, sorce), "
     "counted AS (INSERT INTO day_scores (day, sorce, shard, players) SELECT day, sorce, $9, 1 FROM run "
     "ON CONFLICT (day, sorce, shard) DO UPDATE SET players = day_scores.players + 1 RETURNING 1) "
     "SELECT count(*) FROM counted"},
    {"insert_practice_run",
     "INSERT INTO runs (player_id, run_key, day, scored, sorce, won, content_hash, game_version, levels) "
     "VALUES ($1::uuid, $2, $3::date, false, $4, $5, $6, $7, $8::jsonb) ON CONFLICT DO NOTHING RETURNING 1"},
    {"find_run", "SELECT scored, sorce, won, day::text FROM runs WHERE player_id = $1::uuid AND run_key = $2"},
    // The player's scored run of the day and the day's histogram around it: as many
    // rows read as the day has distinct scores, times the shards.
    {"standing",
     "WITH me AS (SELECT sorce FROM runs WHERE day = $1::date AND player_id = $2::uuid AND scored) "
     "SELECT me.sorce, COALESCE(SUM(d.players) FILTER (WHERE d.sorce > me.sorce), 0)::bigint, "
     "COALESCE(SUM(d.players) FILTER (WHERE d.sorce < me.sorce), 0)::bigint, COALESCE(SUM(d.players), 0)::bigint "
     "FROM me LEFT JOIN day_scores d ON d.day = $1::date GROUP BY me.sorce"},
    {"players_on", "SELECT COALESCE(SUM(players), 0)::bigint FROM day_scores WHERE day = $1::date"},
    {"top",
     "SELECT p.nickname, r.sorce, r.player_id::text = $3 FROM runs r JOIN players p ON p.id = r.player_id "
     "WHERE r.day = $1::date AND r.scored ORDER BY r.sorce DESC, r.created_at LIMIT $2"},
    {"groups_of",
     "SELECT g.code FROM group_members m JOIN groups g ON g.id = m.group_id WHERE m.player_id = $1::uuid "
     "ORDER BY m.joined_at"},
    {"count_groups", "SELECT COUNT(*) FROM group_members WHERE player_id = $1::uuid"},
    {"create_group", "INSERT INTO groups (code) VALUES ($1) ON CONFLICT DO NOTHING RETURNING id"},
    {"group_by_code", "SELECT id FROM groups WHERE code = $1 FOR UPDATE"},
    {"count_members", "SELECT COUNT(*) FROM group_members WHERE group_id = $1"},
    {"add_member",
     "INSERT INTO group_members (group_id, player_id) VALUES ($1, $2::uuid) ON CONFLICT DO NOTHING RETURNING 1"},
    {"remove_member", "DELETE FROM group_members WHERE group_id = $1 AND player_id = $2::uuid RETURNING 1"},
    {"drop_if_empty",
     "DELETE FROM groups g WHERE g.id = $1 AND NOT EXISTS (SELECT 1 FROM group_members m WHERE m.group_id = g.id)"},
    {"is_member", "SELECT 1 FROM group_members WHERE group_id = $1 AND player_id = $2::uuid"},
    {"group_day",
     "SELECT p.nickname, r.sorce, r.player_id::text = $3 FROM group_members m "
     "JOIN runs r ON r.player_id = m.player_id AND r.day = $2::date AND r.scored "
     "JOIN players p ON p.id = m.player_id WHERE m.group_id = $1 ORDER BY r.sorce DESC, r.created_at"},
    {"group_ids_of", "SELECT group_id FROM group_members WHERE player_id = $1::uuid"},
    {"uncount_scores",
     "UPDATE day_scores d SET players = d.players - 1 FROM runs r "
     "WHERE r.player_id = $1::uuid AND r.scored AND d.day = r.day AND d.sorce = r.sorce AND d.shard = $2"},
    {"delete_player", "DELETE FROM players WHERE id = $1::uuid"},
};

std::vector<RankedEntry> Ranked(const pqxx::result& rows) {
    std::vector<RankedEntry> out;
    for (const auto& row : rows) {
        RankedEntry e;
        e.Nickname = row[0].as<std::string>();
        e.Sorce = row[1].as<int32_t>();
        e.Me = row[2].as<bool>();
        e.Rank = !out.empty() && out.back().Sorce == e.Sorce ? out.back().Rank : static_cast<int64_t>(out.size()) + 1;
        out.push_back(std::move(e));
    }
    return out;
}
}  // namespace

void RankStore::Prepare(pqxx::connection& c) {
    for (const Statement& s : kStatements) c.prepare(s.name, s.sql);
}

int RankStore::ShardOf(const std::string& playerId) {
    return playerId.empty() ? 0 : static_cast<unsigned char>(playerId.back()) % kShards;
}

std::optional<Player> RankStore::Authenticate(const std::string& tokenDigest) {
    return mPool.With([&](pqxx::connection& c) -> std::optional<Player> {
        pqxx::nontransaction w(c);  // one statement: no BEGIN and COMMIT round trips
        const pqxx::result r = w.exec_prepared("authenticate", tokenDigest);
        if (r.empty()) return std::nullopt;
        return Player{r[0][0].as<std::string>(), r[0][1].as<std::string>()};
    });
}

NewPlayer RankStore::CreatePlayer(const std::string& nickname) {
    const std::string token = Secrets::NewToken();
    return mPool.With([&](pqxx::connection& c) {
        pqxx::work w(c);
        const pqxx::row r = w.exec_prepared1("create_player", Secrets::TokenDigest(token), nickname);
        w.commit();
        return NewPlayer{r[0].as<std::string>(), token};
    });
}

void RankStore::SetNickname(const std::string& playerId, const std::string& nickname) {
    mPool.With([&](pqxx::connection& c) {
        pqxx::work w(c);
        w.exec_prepared("set_nickname", playerId, nickname);
        w.commit();
    });
}

RankStore::RankStore(ConnectionPool& pool) : mPool(pool), mBatcher(std::make_unique<RunBatcher>(pool, &RankStore::WriteRun)) {}

RankStore::~RankStore() = default;

StoredRun RankStore::SaveRun(const RunToStore& run) { return mBatcher->Save(run); }

StoredRun RankStore::WriteRun(pqxx::transaction_base& w, const RunToStore& run) {
    // The first run of the day for this player is scored; ON CONFLICT covers both a
    // scored run already there that day and the same key sent before. A second run
    // of the day is practice. The batch's transaction holds the statements.
    if (w.exec_prepared1("insert_scored_run", run.PlayerId, run.RunKey, run.Day, run.Sorce, run.Won, run.ContentHash,
                         run.GameVersion, run.LevelsJson, ShardOf(run.PlayerId))[0]
            .as<int64_t>() > 0)
        return StoredRun{true, false, run.Sorce, run.Won, run.Day};
    if (!w.exec_prepared("insert_practice_run", run.PlayerId, run.RunKey, run.Day, run.Sorce, run.Won,
                         run.ContentHash, run.GameVersion, run.LevelsJson)
             .empty())
        return StoredRun{false, false, run.Sorce, run.Won, run.Day};
    const pqxx::row r = w.exec_prepared1("find_run", run.PlayerId, run.RunKey);
    return StoredRun{r[0].as<bool>(), true, r[1].as<int32_t>(), r[2].as<int32_t>(), r[3].as<std::string>()};
}

std::optional<Standing> RankStore::StandingOf(const std::string& day, const std::string& playerId) {
    return mPool.With([&](pqxx::connection& c) -> std::optional<Standing> {
        pqxx::nontransaction w(c);  // one statement: no BEGIN and COMMIT round trips
        const pqxx::result r = w.exec_prepared("standing", day, playerId);
        if (r.empty()) return std::nullopt;
        Standing s;
        s.Sorce = r[0][0].as<int32_t>();
        s.Rank = r[0][1].as<int64_t>() + 1;
        s.Below = r[0][2].as<int64_t>();
        s.Players = r[0][3].as<int64_t>();
        return s;
    });
}

int64_t RankStore::PlayersOn(const std::string& day) {
    return mPool.With([&](pqxx::connection& c) {
        pqxx::nontransaction w(c);  // one statement: no BEGIN and COMMIT round trips
        return w.exec_prepared1("players_on", day)[0].as<int64_t>();
    });
}

std::vector<RankedEntry> RankStore::Top(const std::string& day, int n, const std::string& playerId) {
    return mPool.With([&](pqxx::connection& c) {
        pqxx::nontransaction w(c);  // one statement: no BEGIN and COMMIT round trips
        return Ranked(w.exec_prepared("top", day, n, playerId));
    });
}

std::optional<std::string> RankStore::CreateGroup(const std::string& playerId) {
    return mPool.With([&](pqxx::connection& c) -> std::optional<std::string> {
        pqxx::work w(c);
        if (w.exec_prepared1("count_groups", playerId)[0].as<int64_t>() >= kMaxGroupsPerPlayer) return std::nullopt;
        for (int attempt = 0;; ++attempt) {
            const std::string code = PlayerText::NewCode();
            const pqxx::result r = w.exec_prepared("create_group", code);
            if (r.empty()) {
                if (attempt < 20) continue;
                throw std::runtime_error("no free group code found");
            }
            w.exec_prepared("add_member", r[0][0].as<int64_t>(), playerId);
            w.commit();
            return code;
        }
    });
}

RankStore::JoinResult RankStore::JoinGroup(const std::string& playerId, const std::string& code) {
    return mPool.With([&](pqxx::connection& c) {
        pqxx::work w(c);
        const pqxx::result g = w.exec_prepared("group_by_code", code);  // locks the group: its size holds
        if (g.empty()) return JoinResult::NoSuchGroup;
        const int64_t id = g[0][0].as<int64_t>();
        if (!w.exec_prepared("is_member", id, playerId).empty()) return JoinResult::AlreadyIn;
        if (w.exec_prepared1("count_groups", playerId)[0].as<int64_t>() >= kMaxGroupsPerPlayer)
            return JoinResult::TooManyGroups;
        if (w.exec_prepared1("count_members", id)[0].as<int64_t>() >= kMaxGroupMembers) return JoinResult::GroupFull;
        w.exec_prepared("add_member", id, playerId);
        w.commit();
        return JoinResult::Joined;
    });
}

bool RankStore::LeaveGroup(const std::string& playerId, const std::string& code) {
    return mPool.With([&](pqxx::connection& c) {
        pqxx::work w(c);
        const pqxx::result g = w.exec_prepared("group_by_code", code);
        if (g.empty()) return false;
        const int64_t id = g[0][0].as<int64_t>();
        if (w.exec_prepared("remove_member", id, playerId).empty()) return false;
        w.exec_prepared("drop_if_empty", id);
        w.commit();
        return true;
    });
}

std::optional<std::vector<RankedEntry>> RankStore::GroupDay(const std::string& playerId, const std::string& code,
                                                            const std::string& day) {
    return mPool.With([&](pqxx::connection& c) -> std::optional<std::vector<RankedEntry>> {
        pqxx::nontransaction w(c);  // reads only, each on its own
        const pqxx::result g = w.exec_params("SELECT id FROM groups WHERE code = $1", code);
        if (g.empty()) return std::nullopt;
        const int64_t id = g[0][0].as<int64_t>();
        if (w.exec_prepared("is_member", id, playerId).empty()) return std::nullopt;
        return Ranked(w.exec_prepared("group_day", id, day, playerId));
    });
}

std::vector<std::string> RankStore::GroupsOf(const std::string& playerId) {
    return mPool.With([&](pqxx::connection& c) {
        pqxx::nontransaction w(c);  // one statement: no BEGIN and COMMIT round trips
        std::vector<std::string> codes;
        for (const auto& row : w.exec_prepared("groups_of", playerId)) codes.push_back(row[0].as<std::string>());
        return codes;
    });
}

void RankStore::DeletePlayer(const std::string& playerId) {
    mPool.With([&](pqxx::connection& c) {
        pqxx::work w(c);
        std::vector<int64_t> groups;
        for (const auto& row : w.exec_prepared("group_ids_of", playerId)) groups.push_back(row[0].as<int64_t>());
        w.exec_prepared("uncount_scores", playerId, ShardOf(playerId));
        w.exec_prepared("delete_player", playerId);
        for (int64_t id : groups) w.exec_prepared("drop_if_empty", id);
        w.commit();
    });
}
