#!/usr/bin/env bash
# End-to-end runs of the daily parade, the answer history's table and the store
# login settings on the real binary: the same day gives the same parade, the
# daily run leaves the progress record alone, --stats prints the figures, and
# bad values stop with a message.
# Usage: daily_test.sh PATH/TO/memory-parade
source "$(dirname "$0")/lib.sh"

echo "== a day's parade, twice, over saved progress"
"$BIN" --headless --seed 7 --autoplay right --until-level 4 --save-dir "$WORK/a" >/dev/null 2>&1
cp -r "$WORK/a" "$WORK/b"
before=$(cat "$WORK/a/GameData")
for run in a b; do
  "$BIN" --headless --daily 2026-12-23 --autoplay right --log-time --save-dir "$WORK/$run" \
    >"$WORK/daily-$run.log" 2>"$WORK/daily-$run.err"
  expect_exit $? 0
done
cmp -s "$WORK/daily-a.log" "$WORK/daily-b.log" && pass "the same day plays the same" || fail "the same day played differently"
expect_contains "$WORK/daily-a.log" "StartDaily 2026-12-23"
expect_contains "$WORK/daily-a.log" "记忆大游行 每日挑战 2026-12-23"
expect_contains "$WORK/daily-a.log" "✔✔✔✔✔"
expect_lacks "$WORK/daily-a.log" "ResultLosePanel"
[ "$(cat "$WORK/a/GameData")" = "$before" ] && pass "GameData untouched" || fail "the daily run changed GameData"
expect_json "$WORK/a/DailyBest" Date 2026-12-23

echo "== another day, another parade"
"$BIN" --headless --daily 2026-12-24 --autoplay right --log-time --save-dir "$WORK/c" >"$WORK/daily-c.log" 2>/dev/null
expect_exit $? 0
grep -v "2026-12-2[34]" "$WORK/daily-a.log" >"$WORK/a.rest"
grep -v "2026-12-2[34]" "$WORK/daily-c.log" >"$WORK/c.rest"
cmp -s "$WORK/a.rest" "$WORK/c.rest" && fail "two days played the same" || pass "two days differ"

echo "== the history's table"
"$BIN" --stats --save-dir "$WORK/a" --date 2026-12-23 >"$WORK/stats.out" 2>"$WORK/stats.err"
expect_exit $? 0
expect_contains "$WORK/stats.out" "kind               answers  right  accuracy"
expect_contains "$WORK/stats.out" "统计"
expect_contains "$WORK/stats.out" "levels played: 8"
"$BIN" --stats --save-dir "$WORK/none" >"$WORK/none.out" 2>&1
expect_exit $? 0
expect_contains "$WORK/none.out" "no answers recorded yet"
mkdir -p "$WORK/bad" && echo "{ broken" >"$WORK/bad/AnswerHistory"
"$BIN" --stats --save-dir "$WORK/bad" >"$WORK/bad.out" 2>&1
expect_exit $? 1
expect_contains "$WORK/bad.out" "is damaged"

echo "== a damaged history is set aside by the game, the progress record kept"
cp "$WORK/a/GameData" "$WORK/bad/GameData"
"$BIN" --headless --seed 2 --autoplay right --max-levels 1 --save-dir "$WORK/bad" >"$WORK/bad.log" 2>/dev/null
expect_exit $? 0
expect_contains "$WORK/bad.log" "AnswerHistory: the stored entry is damaged (not an answer history); its text is kept as AnswerHistory.bad."
expect_contains "$WORK/bad.log" "Load GameData Succeed"
[ "$(cat "$WORK"/bad/AnswerHistory.bad.*)" = "{ broken" ] && pass "kept aside" || fail "not kept aside"

echo "== bad values"
for args in "--daily 2026-13-01" "--daily" "--date 23.12.2026" "--store-login maybe" "--store-client-id ABC"; do
  # shellcheck disable=SC2086
  "$BIN" --headless $args >"$WORK/arg.out" 2>&1
  expect_exit $? 2
done
expect_contains "$WORK/arg.out" "--store-client-id takes 18 lowercase letters and digits"

echo "== a daily run that cannot play ends at once with one line"
cp -r "$(dirname "$0")/../../assets/content" "$WORK/one-kind"
python3 - "$WORK/one-kind/levels" <<'PY'
import json, os, sys
for name in os.listdir(sys.argv[1]):
    json.dump({"List": [{"QuestionCfgList": ["count"]}] * 6}, open(os.path.join(sys.argv[1], name), "w"))
PY
for args in "--daily 2026-12-23 --autoplay right --content $WORK/one-kind" "--daily 2026-12-23"; do
  # shellcheck disable=SC2086
  timeout 60 "$BIN" --headless $args --save-dir "$WORK/never" >"$WORK/never.log" 2>"$WORK/never.err"
  code=$?
  [ "$code" = 2 ] && [ "$(wc -l <"$WORK/never.err")" = 1 ] && pass "$args: exit 2, one line" \
    || fail "$args: exit $code, $(wc -l <"$WORK/never.err") lines"
done
timeout 60 "$BIN" --headless --daily 2026-12-23 --autoplay right --content "$WORK/one-kind" --save-dir "$WORK/never" \
  >/dev/null 2>"$WORK/never.err"
expect_contains "$WORK/never.err" "has no daily parade: it asks fewer than 3 kinds of question"

echo "== control characters in the save folder's name are escaped"
odd="$WORK/odd"$'\033]0;owned\007'
cp -r "$WORK/a" "$odd"
"$BIN" --stats --save-dir "$odd" >"$WORK/odd.out" 2>&1
expect_exit $? 0
mkdir -p "$odd-empty"
"$BIN" --stats --save-dir "$odd-empty" >>"$WORK/odd.out" 2>&1
expect_contains "$WORK/odd.out" 'odd\x1b]0;owned\x07-empty'
if grep -q $'\033' "$WORK/odd.out"; then fail "a raw escape in --stats"; else pass "--stats escaped"; fi

echo "== the store login's cancelled path, the token kept out of the log"
printf 'wait 1\ntap LoginBtn\nwait 1\nquit\n' >"$WORK/login.txt"
"$BIN" --headless --store-login cancel --script "$WORK/login.txt" --save-dir "$WORK/login" >"$WORK/login.log" 2>&1
expect_exit $? 0
expect_contains "$WORK/login.log" "当前未登录"
expect_contains "$WORK/login.log" "encounter exception:80002"
expect_contains "$WORK/login.log" "登录取消"
expect_lacks "$WORK/login.log" "standin-token"
finish
