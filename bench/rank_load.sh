#!/usr/bin/env bash
# The ranking server's benchmark, run by scripts/bench: a private PostgreSQL in a
# temporary folder, the server and a bare cpp-httplib endpoint on 127.0.0.1, and
# bounded loads against both in the same run (5 s each): verified submissions a
# second with p50/p99 at 50 and 200 clients, with every commit flushed to disk
# and again with PostgreSQL's synchronous_commit off; then the rank query's p99
# with a million runs stored for one day, and that query's own time in the
# database. Writes bench/rank_report.md.
# Usage: bench/rank_load.sh BUILD_DIR   (MP_JOBS: build jobs, default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
cmake --build "$build" --target memory-parade-rank rank_load rank_bare -- -j"${MP_JOBS:-4}" >/dev/null
work="$(mktemp -d /tmp/mp-rank-bench-XXXXXX)"
chmod 0755 "$work"
server_pid="" bare_pid=""
cleanup() {
  for pid in $server_pid $bare_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  scripts/rank-server --data "$work/db" --stop-db || true
  rm -rf "$work"
}
trap cleanup EXIT
url="$(scripts/rank-server --data "$work/db" --db-only)" || {
  echo "rank bench: PostgreSQL is not available; skipped" >&2
  exit 0
}
pg_bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)"
sql() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$pg_bin/psql" -q -v ON_ERROR_STOP=1 -h "$work/db/sock" -U rank -d rank "$@"
  else "$pg_bin/psql" -q -v ON_ERROR_STOP=1 -h "$work/db/sock" -U rank -d rank "$@"; fi
}

"$build/memory-parade-rank" --db "$url" --port 0 --port-file "$work/port" --assets assets --threads 256 \
  --db-connections 128 --player-rate 1000 --address-rate 1000000 2>"$work/server.log" &
server_pid=$!
"$build/rank_bare" "$work/bare-port" 256 &
bare_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && [ -s "$work/bare-port" ] && break; sleep 0.1; done
port="$(cat "$work/port")" bare="$(cat "$work/bare-port")"

load() { "$build/rank_load" "$@" --assets assets; }
results=()
for commit in on off; do
  sql -c "ALTER SYSTEM SET synchronous_commit = $commit" -c "SELECT pg_reload_conf()" >/dev/null
  for clients in 50 200; do
    # Fresh players enough for 5 s of runs: one run each, all scored.
    load players $((clients * 250)) --port "$port" --clients 50 >"$work/tokens"
    results+=("$(load submit --port "$port" --clients "$clients" --seconds 5 --tokens "$work/tokens" |
                 sed "s/\"mode\":\"submit\"/\"mode\":\"submit-$commit\"/")")
    results+=("$(load bare --port "$bare" --clients "$clients" --seconds 5)")
  done
done
sql -c "ALTER SYSTEM RESET synchronous_commit" -c "SELECT pg_reload_conf()" >/dev/null

# A million scored runs on one day, with its histogram, and players whose tokens the load knows.
day=2000-01-01
load players 2000 --port "$port" --clients 50 >"$work/tokens-rank"
sql <<SQL
INSERT INTO players (token_digest, nickname) SELECT 'bench-' || g, 'p' FROM generate_series(1, 1000000) g;
INSERT INTO runs (player_id, run_key, day, scored, sorce, won, content_hash, game_version, levels)
  SELECT id, 'bench', DATE '$day', true, (random() * 53)::int, 5, 'bench', 'bench', '[]'
  FROM players WHERE nickname IN ('p', 'bench');
INSERT INTO day_scores (day, sorce, shard, players)
  SELECT day, sorce, ascii(right(player_id::text, 1)) % 8, count(*) FROM runs WHERE day = DATE '$day'
  GROUP BY 1, 2, 3;
ANALYZE;
SQL
stored="$(sql -tAc "SELECT count(*) FROM runs WHERE day = DATE '$day'")"
for clients in 8 50; do
  results+=("$(load rank --port "$port" --clients "$clients" --seconds 5 --tokens "$work/tokens-rank" --day "$day")")
done
# The rank statement's own time, in the database, for one of those players.
player="$(sql -tAc "SELECT id FROM players WHERE nickname = 'bench' LIMIT 1")"
explain="$(sql -tAc "EXPLAIN (ANALYZE, FORMAT JSON) WITH me AS (SELECT sorce FROM runs WHERE day = DATE '$day' AND player_id = '$player' AND scored) SELECT me.sorce, SUM(d.players) FILTER (WHERE d.sorce > me.sorce), SUM(d.players) FILTER (WHERE d.sorce < me.sorce), SUM(d.players) FROM me LEFT JOIN day_scores d ON d.day = DATE '$day' GROUP BY me.sorce")"
histogram="$(sql -tAc "SELECT count(*) FROM day_scores WHERE day = DATE '$day'")"
load_average="$(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$stored" "$histogram" "$load_average" "$explain" "${results[@]}" >bench/rank_report.md <<'PY'
import json, os, sys
stored, histogram, load_average = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
plan = json.loads(sys.argv[4])[0]
rows = [json.loads(r) for r in sys.argv[5:]]
out = ["# Ranking server benchmark", "",
       f"Measured by `bench/rank_load.sh` on {os.cpu_count()} cores; 5 s per load on 127.0.0.1, "
       f"keep-alive clients sending one request after another; load average {load_average} when it ended "
       "(the machine is shared).", "",
       "| load | clients | requests | ok | per second | p50 ms | p99 ms |", "|---|---|---|---|---|---|---|"]
names = {"submit-on": "verified submissions, each commit flushed", "submit-off": "verified submissions, synchronous_commit off",
         "bare": "bare cpp-httplib, 200", "rank": f"rank query, {stored:,} runs that day"}
for r in rows:
    out.append(f"| {names[r['mode']]} | {r['clients']} | {r['requests']} | {r['ok']} | {r['per_second']:.0f} | "
               f"{r['p50_ms']:.2f} | {r['p99_ms']:.2f} |")
out += ["", f"The rank statement itself (EXPLAIN ANALYZE, one player, {stored:,} runs that day): "
        f"{plan['Execution Time']:.3f} ms in the database, reading the day's {histogram} histogram rows.",
        "", "Targets: at least 2,000 verified submissions a second at p99 50 ms or less; rank query p99 5 ms or less.", ""]
print("\n".join(out))
PY
cat bench/rank_report.md
