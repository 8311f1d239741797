// The store's statements and transactions.
#include "server/RankStore.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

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
    // A batch of runs arrives as one JSON list of objects (BatchJson): one round
    // trip for the batch, whatever its size. First each run as the day's scored
    // one, in the order sent, with the histogram's counts of those taken, in one
    // statement that commits on its own: both or neither. The histogram's rows
    // are updated in key order, so two writers never wait on each other
    // crosswise. The same statement reads the days' histograms as they were
    // before it (a statement does not see its own writes): rows 'h' (day, score,
    // players) beside the runs taken, rows 'r' (player, key).
    {"insert_scored_runs",
     "WITH input AS (SELECT * FROM jsonb_to_recordset($1::jsonb) AS t(i int, player_id uuid, run_key text, day date, "
     "sorce int, won smallint, content_hash text, game_version text, levels jsonb, shard smallint)), "
     "run AS (INSERT INTO runs (player_id, run_key, day, scored, sorce, won, content_hash, game_version, levels) "
     "SELECT player_id, run_key, day, true, sorce, won, content_hash, game_version, levels FROM input ORDER BY i "
     "ON CONFLICT DO NOTHING RETURNING player_id, run_key, day, sorce), "
     "counted AS (INSERT INTO day_scores (day, sorce, shard, players) "
     "SELECT run.day, run.sorce, input.shard, count(*) FROM run JOIN input USING (player_id, run_key) "
     "GROUP BY 1, 2, 3 ORDER BY 1, 2, 3 "
     "ON CONFLICT (day, sorce, shard) DO UPDATE SET players = day_scores.players + EXCLUDED.players) "
     "SELECT 'r', player_id::text, run_key, 0::bigint FROM run "
     "UNION ALL SELECT 'h', day::text, sorce::text, SUM(players)::bigint FROM day_scores "
     "WHERE day IN (SELECT DISTINCT day FROM input) GROUP BY day, sorce"},
    // Then the rest as practice; a key stored before stays as it was.
    {"insert_practice_runs",
     "INSERT INTO runs (player_id, run_key, day, scored, sorce, won, content_hash, game_version, levels) "
     "SELECT player_id, run_key, day, false, sorce, won, content_hash, game_version, levels "
     "FROM jsonb_to_recordset($1::jsonb) AS t(i int, player_id uuid, run_key text, day date, sorce int, won smallint, "
     "content_hash text, game_version text, levels jsonb) ORDER BY i "
     "ON CONFLICT DO NOTHING RETURNING player_id::text, run_key"},
    // And the runs stored before under their keys, as they were stored.
    {"find_runs",
     "SELECT r.player_id::text, r.run_key, r.scored, r.sorce, r.won, r.day::text FROM runs r "
     "JOIN jsonb_to_recordset($1::jsonb) AS t(player_id uuid, run_key text) USING (player_id, run_key)"},
    // The player's scored run of the day and the day's histogram around it: as many
    // rows read as the day has distinct scores, times the shards.
    {"standing",
     "WITH me AS (SELECT sorce FROM runs WHERE day = $1::date AND player_id = $2::uuid AND scored) "
     "SELECT me.sorce, COALESCE(SUM(d.players) FILTER (WHERE d.sorce > me.sorce), 0)::bigint, "
     "COALESCE(SUM(d.players) FILTER (WHERE d.sorce < me.sorce), 0)::bigint, COALESCE(SUM(d.players), 0)::bigint "
     "FROM me LEFT JOIN day_scores d ON d.day = $1::date GROUP BY me.sorce"},
    // The same for the player of a token's digest: no row for an unknown token,
    // a row without a score for a player with no scored run that day.
    {"standing_by_token",
     "WITH p AS (SELECT id, nickname FROM players WHERE token_digest = $1), "
     "me AS (SELECT r.sorce FROM runs r JOIN p ON r.player_id = p.id WHERE r.day = $2::date AND r.scored) "
     "SELECT p.id::text, p.nickname, me.sorce, COALESCE(SUM(d.players) FILTER (WHERE d.sorce > me.sorce), 0)::bigint, "
     "COALESCE(SUM(d.players) FILTER (WHERE d.sorce < me.sorce), 0)::bigint, COALESCE(SUM(d.players), 0)::bigint "
     "FROM p LEFT JOIN me ON true LEFT JOIN day_scores d ON me.sorce IS NOT NULL AND d.day = $2::date "
     "GROUP BY p.id, p.nickname, me.sorce"},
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

// A standing from the columns score, players above, players below, players, from `at`.
Standing StandingAt(const pqxx::row& row, int at) {
    Standing s;
    s.Sorce = row[at].as<int32_t>();
    s.Rank = row[at + 1].as<int64_t>() + 1;
    s.Below = row[at + 2].as<int64_t>();
    s.Players = row[at + 3].as<int64_t>();
    return s;
}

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

RankStore::RankStore(ConnectionPool& pool)
    : mPool(pool), mBatcher(std::make_unique<RunBatcher>(pool, &RankStore::WriteRuns)) {}

RankStore::~RankStore() = default;

StoredRun RankStore::SaveRun(const RunToStore& run) { return mBatcher->Save(run); }

std::vector<StoredRun> RankStore::WriteRuns(pqxx::transaction_base& w, const std::vector<const RunToStore*>& runs) {
    // A key sent twice in one batch is written once: the later copy is the earlier's replay.
    using Key = std::pair<std::string, std::string>;
    std::map<Key, size_t> firstOf;
    std::vector<size_t> copyOf(runs.size(), runs.size());
    std::vector<size_t> open;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto [at, fresh] = firstOf.emplace(Key{runs[i]->PlayerId, runs[i]->RunKey}, i);
        if (fresh) open.push_back(i);
        else copyOf[i] = at->second;
    }
    std::vector<StoredRun> out(runs.size());
    std::vector<bool> written(runs.size(), false);
    const auto take = [&](size_t i, bool scored) {
        out[i] = StoredRun{scored, false, runs[i]->Sorce, runs[i]->Won, runs[i]->Day, std::nullopt};
        written[i] = true;
    };
    // The first run of the day for each player is scored; ON CONFLICT covers both
    // a scored run already there that day and the same key sent before.
    std::map<std::string, std::map<int32_t, int64_t>> histograms;  // by day, by score: players
    for (const auto& row : w.exec_prepared("insert_scored_runs", BatchJson(runs, open))) {
        if (row[0].as<std::string>() == "h")
            histograms[row[1].as<std::string>()][std::stoi(row[2].as<std::string>())] += row[3].as<int64_t>();
        else
            take(firstOf.at(Key{row[1].as<std::string>(), row[2].as<std::string>()}), true);
    }
    std::erase_if(open, [&](size_t i) { return written[i]; });
    // A second run of the day is practice; what is left was sent before under its key.
    if (!open.empty()) {
        for (const auto& row : w.exec_prepared("insert_practice_runs", BatchJson(runs, open)))
            take(firstOf.at(Key{row[0].as<std::string>(), row[1].as<std::string>()}), false);
        std::erase_if(open, [&](size_t i) { return written[i]; });
    }
    if (!open.empty())
        for (const auto& row : w.exec_prepared("find_runs", BatchJson(runs, open))) {
            const size_t i = firstOf.at(Key{row[0].as<std::string>(), row[1].as<std::string>()});
            out[i] = StoredRun{row[2].as<bool>(), true, row[3].as<int32_t>(), row[4].as<int32_t>(),
                               row[5].as<std::string>(), std::nullopt};
        }

    // The standings of the runs scored now: the histograms as they were, with this batch's runs counted in.
    const auto scoredNow = [&](size_t i) { return copyOf[i] == runs.size() && out[i].Scored && !out[i].Replayed; };
    for (size_t i = 0; i < runs.size(); ++i)
        if (scoredNow(i)) ++histograms[out[i].Day][out[i].Sorce];
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!scoredNow(i)) continue;
        Standing s;
        s.Sorce = out[i].Sorce;
        int64_t above = 0;
        for (const auto& [sorce, players] : histograms[out[i].Day]) {
            s.Players += players;
            if (sorce > s.Sorce) above += players;
            if (sorce < s.Sorce) s.Below += players;
        }
        s.Rank = above + 1;
        out[i].Now = s;
    }
    for (size_t i = 0; i < runs.size(); ++i)
        if (copyOf[i] != runs.size()) {
            out[i] = out[copyOf[i]];
            out[i].Replayed = true;
        }
    return out;
}

std::string RankStore::BatchJson(const std::vector<const RunToStore*>& runs, const std::vector<size_t>& which) {
    // The levels are JSON already (dumped from the parsed body): they go in as they are.
    std::string out = "[";
    for (const size_t i : which) {
        const RunToStore& r = *runs[i];
        if (out.size() > 1) out += ',';
        out += fmt::format(R"({{"i":{},"player_id":{},"run_key":{},"day":{},"sorce":{},"won":{},"content_hash":{},)"
                           R"("game_version":{},"shard":{},"levels":{}}})",
                           i, nlohmann::json(r.PlayerId).dump(), nlohmann::json(r.RunKey).dump(),
                           nlohmann::json(r.Day).dump(), r.Sorce, r.Won, nlohmann::json(r.ContentHash).dump(),
                           nlohmann::json(r.GameVersion).dump(), ShardOf(r.PlayerId), r.LevelsJson);
    }
    return out + "]";
}

std::optional<Standing> RankStore::StandingOf(const std::string& day, const std::string& playerId) {
    return mPool.With([&](pqxx::connection& c) -> std::optional<Standing> {
        pqxx::nontransaction w(c);  // one statement: no BEGIN and COMMIT round trips
        const pqxx::result r = w.exec_prepared("standing", day, playerId);
        if (r.empty()) return std::nullopt;
        return StandingAt(r[0], 0);
    });
}

std::pair<std::optional<Player>, std::optional<Standing>> RankStore::StandingByToken(const std::string& tokenDigest,
                                                                                   const std::string& day) {
    return mPool.With([&](pqxx::connection& c) -> std::pair<std::optional<Player>, std::optional<Standing>> {
        pqxx::nontransaction w(c);  // one statement: no BEGIN and COMMIT round trips
        const pqxx::result r = w.exec_prepared("standing_by_token", tokenDigest, day);
        if (r.empty()) return {std::nullopt, std::nullopt};
        const Player player{r[0][0].as<std::string>(), r[0][1].as<std::string>()};
        if (r[0][2].is_null()) return {player, std::nullopt};
        return {player, StandingAt(r[0], 2)};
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
