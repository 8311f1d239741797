#!/usr/bin/env bash
# End-to-end runs of the real game without a window: the autoplay bot winning
# and losing, the saved progress, the log, repeatability, scripts and bad input.
# Usage: headless_test.sh PATH/TO/memory-parade
source "$(dirname "$0")/lib.sh"

echo "== right answers up to level 6"
"$BIN" --headless --seed 7 --autoplay right --until-level 6 --save-dir "$WORK/right" \
  >"$WORK/right.log" 2>"$WORK/right.err"
expect_exit $? 0
expect_contains "$WORK/right.log" "Ready_Enter"
expect_contains "$WORK/right.log" "Load GameData Fail"
expect_contains "$WORK/right.log" "Win_Enter curLevel:5  toLevel:6"
expect_count "$WORK/right.log" "回答正确" 5
expect_lacks "$WORK/right.log" "MaybeLose_Enter"
expect_json "$WORK/right/GameData" CurLevel 6
expect_json "$WORK/right/GameData" MaxPassedLevel 6
expect_json "$WORK/right/GameData" RevivedTimes 0
score=$(json_field "$WORK/right/GameData" CurSorce)
expect_json "$WORK/right/GameData" MaxSorce "$score"
[ "$score" -gt 0 ] && pass "score $score" || fail "score $score"
expect_contains "$WORK/right.err" "played 5 levels (won 5, lost 0)"
[ "$(tail -n 1 "$WORK/right.err" | grep -c 'simulated in')" = 1 ] && pass "summary ends stderr" || fail "no summary line"

echo "== the same seed gives the same log"
"$BIN" --headless --seed 7 --autoplay right --until-level 6 --save-dir "$WORK/again" --log-time \
  >"$WORK/again.log" 2>/dev/null
"$BIN" --headless --seed 7 --autoplay right --until-level 6 --save-dir "$WORK/again2" --log-time \
  >"$WORK/again2.log" 2>/dev/null
cmp -s "$WORK/again.log" "$WORK/again2.log" && pass "logs identical" || fail "logs differ"
grep -qE '^\[[0-9]+\.[0-9]{3}\] Playing_Enter' "$WORK/again.log" && pass "time prefix" || fail "no [s.mmm] prefix"

echo "== progress carries over to the next run"
"$BIN" --headless --seed 8 --autoplay right --max-levels 1 --save-dir "$WORK/right" >"$WORK/next.log" 2>/dev/null
expect_contains "$WORK/next.log" "Load GameData Succeed"

echo "== wrong answers with revive"
"$BIN" --headless --seed 3 --autoplay wrong --on-lose revive --max-levels 3 --save-dir "$WORK/wrong" \
  >"$WORK/wrong.log" 2>"$WORK/wrong.err"
expect_exit $? 0
expect_count "$WORK/wrong.log" "Revive_Enter" 1
expect_count "$WORK/wrong.log" "Lose_Enter" 1
expect_count "$WORK/wrong.log" "MaybeLose_Enter" 3
expect_contains "$WORK/wrong.log" "回答错误"
expect_json "$WORK/wrong/GameData" CurLevel 1
expect_json "$WORK/wrong/GameData" RevivedTimes 0
expect_json "$WORK/wrong/GameData" CurSorce 0
expect_contains "$WORK/wrong.err" "played 3 levels (won 0, lost 3)"

echo "== a timed-out answer goes to the loss screen"
"$BIN" --headless --seed 4 --autoplay timeout --on-lose menu --max-levels 1 --save-dir "$WORK/timeout" \
  >"$WORK/timeout.log" 2>/dev/null
expect_exit $? 0
expect_contains "$WORK/timeout.log" "MaybeLose_Enter"

echo "== random answers and loss-screen choices, the same for the same seed"
for run in random random2; do
  "$BIN" --headless --seed 11 --autoplay random --max-levels 40 --save-dir "$WORK/$run" --log-time \
    >"$WORK/$run.log" 2>"$WORK/$run.err"
  expect_exit $? 0
done
cmp -s "$WORK/random.log" "$WORK/random2.log" && pass "random logs identical" || fail "random logs differ"
for drawn in "answers right" "answers wrong" "answers not at all" "on the loss screen chooses revive" \
             "on the loss screen chooses again" "on the loss screen chooses menu"; do
  expect_contains "$WORK/random.log" "autoplay: $drawn"
done
expect_contains "$WORK/random.err" "played 40 levels"

echo "== unreadable saved progress is kept aside"
mkdir -p "$WORK/bad" && printf '{ torn' >"$WORK/bad/GameData"
"$BIN" --headless --seed 1 --max-seconds 2 --save-dir "$WORK/bad" >"$WORK/bad.log" 2>/dev/null
expect_exit $? 0
[ "$(cat "$WORK"/bad/GameData.bad.*)" = "{ torn" ] && pass "GameData.bad.* kept" || fail "GameData.bad.* missing"
expect_contains "$WORK/bad.log" "GameData.bad."

echo "== the intro cards, once per save folder"
"$BIN" --headless --seed 3 --autoplay right --max-levels 1 --save-dir "$WORK/intro" >"$WORK/intro1.log" 2>/dev/null
expect_exit $? 0
expect_contains "$WORK/intro1.log" "IntroCard 怎么玩"
kind_card=$(grep -m1 "IntroCard 新题型" "$WORK/intro1.log")
[ -n "$kind_card" ] && pass "level 1's kind has its card: $kind_card" || fail "no card for level 1's kind"
expect_json "$WORK/intro/IntroCards" FirstStart True
"$BIN" --headless --seed 3 --autoplay right --max-levels 1 --save-dir "$WORK/intro" >"$WORK/intro2.log" 2>/dev/null
expect_exit $? 0
expect_lacks "$WORK/intro2.log" "IntroCard 怎么玩"
expect_lacks "$WORK/intro2.log" "$kind_card"

echo "== scripts"
cat >"$WORK/play.txt" <<'SCRIPT'
# start a level from the menu, past a new player's two intro cards, and answer right
wait 1
expect-state Ready
tap StartBtn
expect-state Ready
tap GotItBtn
tap GotItBtn
wait 0.5
expect-state Playing
wait 9
expect-state QuestionAnswer
answer right
wait 8
expect-state Playing
quit
SCRIPT
"$BIN" --headless --seed 7 --script "$WORK/play.txt" --save-dir "$WORK/script" >"$WORK/script.log" 2>"$WORK/script.err"
expect_exit $? 0
expect_contains "$WORK/script.log" "Win_Enter"
printf 'wait 1\nexpect-state Playing\n' >"$WORK/expect.txt"
"$BIN" --headless --seed 7 --script "$WORK/expect.txt" --save-dir "$WORK/expect" >/dev/null 2>"$WORK/expect.err"
expect_exit $? 1
expect_contains "$WORK/expect.err" "expect.txt:2: expected state Playing, the game is in Ready"
printf 'wait 1\n\n# fine\njump StartBtn\n' >"$WORK/unknown.txt"
"$BIN" --headless --script "$WORK/unknown.txt" --save-dir "$WORK/unknown" >/dev/null 2>"$WORK/unknown.err"
expect_exit $? 2
expect_contains "$WORK/unknown.err" "unknown.txt:4: unknown command \"jump\""

echo "== a script that ends without quit ends the headless run"
printf 'wait 1\nexpect-state Ready\nwait 2\n' >"$WORK/noquit.txt"
timeout 120 "$BIN" --headless --seed 7 --script "$WORK/noquit.txt" --save-dir "$WORK/noquit" \
  >"$WORK/noquit.log" 2>"$WORK/noquit.err"
expect_exit $? 0
expect_contains "$WORK/noquit.err" "played 0 levels"
grep -qE ', 3\.[0-9] s simulated' "$WORK/noquit.err" && pass "ended at the script's end" || fail "ran past the script"

echo "== only a plain script file of a bounded size is read"
mkdir -p "$WORK/script-folder" && mkfifo "$WORK/script.fifo"
head -c 2000000 /dev/zero | tr '\0' '#' >"$WORK/huge-script.txt"
for script in "$WORK/script-folder" "$WORK/script.fifo" /dev/zero "$WORK/huge-script.txt" "$WORK/none.txt"; do
  timeout 20 "$BIN" --headless --script "$script" --save-dir "$WORK/refused" >/dev/null 2>"$WORK/refused.err"
  code=$?
  [ "$code" = 2 ] && [ "$(wc -l <"$WORK/refused.err")" = 1 ] && grep -qF "cannot read the script" "$WORK/refused.err" \
    && pass "$(basename "$script"): exit 2, one line" \
    || fail "$(basename "$script"): exit $code, $(head -c 300 "$WORK/refused.err")"
done
expect_contains "$WORK/refused.err" "none.txt: cannot read the script: No such file or directory"

echo "== without --save-dir a headless run keeps off the player's folder"
mkdir -p "$WORK/home" "$WORK/tmp"
for mode in autoplay script; do
  extra=(--autoplay right --max-levels 1)
  [ "$mode" = script ] && extra=(--script "$WORK/noquit.txt")
  (unset XDG_DATA_HOME; HOME="$WORK/home" TMPDIR="$WORK/tmp" "$BIN" --headless --seed 7 "${extra[@]}" \
    >"$WORK/nosave.log" 2>"$WORK/nosave.err")
  expect_exit $? 0
  [ -z "$(ls -A "$WORK/home")" ] && pass "$mode: the home folder untouched" || fail "$mode: wrote into the home folder"
  [ -z "$(ls -A "$WORK/tmp")" ] && pass "$mode: the temporary save folder removed" || fail "$mode: left $(ls "$WORK/tmp")"
done
expect_contains "$WORK/nosave.log" "Load GameData Fail"
(unset XDG_DATA_HOME; HOME="$WORK/home" TMPDIR="$WORK/tmp" exec "$BIN" --headless --autoplay random \
  >/dev/null 2>"$WORK/stopped.err") &
# Stopped once it has made its save folder (the signal is handled from before).
for _ in $(seq 300); do [ -n "$(ls -A "$WORK/tmp")" ] && break; sleep 0.1; done
kill -TERM $!
wait $!
expect_exit $? 143
expect_contains "$WORK/stopped.err" "stopped by signal 15"
[ -z "$(ls -A "$WORK/tmp")" ] && pass "a stopped run removes its save folder too" || fail "left $(ls "$WORK/tmp")"

echo "== hostile names reach the terminal escaped and cut short"
name="$(head -c 300000 /dev/zero | tr '\0' 'n')"
printf 'tap %s\033[2J\n' "$name" >"$WORK/long-name.txt"
"$BIN" --headless --script "$WORK/long-name.txt" --save-dir "$WORK/long" >/dev/null 2>"$WORK/long.err"
expect_exit $? 1
[ "$(wc -c <"$WORK/long.err")" -lt 2000 ] && pass "a 300 KB node name makes short lines" \
  || fail "$(wc -c <"$WORK/long.err") bytes of error for a long node name"
shot="$WORK/no-such-folder/shot"$'\033]0;owned\007'".png"
# The offscreen driver leaks in libraries unloaded before the leak check runs,
# so no suppression can name them: leak checks are off for window runs.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen \
  "$BIN" --headless --max-seconds 0.1 --screenshot "$shot" --save-dir "$WORK/shot" \
  >"$WORK/shot.log" 2>"$WORK/shot.err"
expect_exit $? 1
expect_contains "$WORK/shot.err" 'could not write the screenshot'
if grep -q $'\033' "$WORK/shot.err" "$WORK/shot.log"; then fail "a raw escape in the screenshot's name"; else pass "screenshot name escaped"; fi

echo "== content that breaks a rule the play relies on is not played"
cp -r "$(dirname "$0")/../../assets/content" "$WORK/huge"
python3 - "$WORK/huge/levels/01_first_steps.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
doc["List"][0]["TotalCount"] = 2147483647
json.dump(doc, open(sys.argv[1], "w"))
PY
"$BIN" --headless --autoplay right --max-levels 1 --content "$WORK/huge" --save-dir "$WORK/huge-save" \
  >/dev/null 2>"$WORK/huge.err"
expect_exit $? 2
expect_contains "$WORK/huge.err" "List[0].TotalCount: 2147483647 is above 100"
expect_contains "$WORK/huge.err" "breaks 1 rule (see memory-parade --check-content)"

echo "== a hundred thousand levels play"
cp -r "$(dirname "$0")/../../assets/content" "$WORK/many"
python3 - "$WORK/many/levels/01_first_steps.json" <<'PY'
import json, sys
json.dump({"List": [{"QuestionCfgList": ["count"]}] * 100000}, open(sys.argv[1], "w"), separators=(",", ":"))
PY
"$BIN" --headless --seed 5 --autoplay right --max-levels 3 --content "$WORK/many" --save-dir "$WORK/many-save" \
  >/dev/null 2>"$WORK/many.err"
expect_exit $? 0
expect_contains "$WORK/many.err" "played 3 levels (won 3, lost 0)"

echo "== bad arguments"
bad_args=("--fps 0" "--seed -3" "--autoplay maybe" "--bogus" "--max-seconds" "--on-lose later"
          "--max-levels 2147483648" "--until-level 99999999999" "--log --seed 3" "--max-seconds inf"
          "--window 540" "--window 50x960")
for args in "${bad_args[@]}"; do
  # shellcheck disable=SC2086
  (cd "$WORK" && "$BIN" --headless $args >/dev/null 2>"$WORK/args.err")
  code=$?
  [ "$code" = 2 ] && [ "$(wc -l <"$WORK/args.err")" = 1 ] && pass "$args: exit 2, one line" \
    || fail "$args: exit $code, $(wc -l <"$WORK/args.err") lines"
done
"$BIN" --help >"$WORK/help.out" 2>&1
expect_exit $? 0
expect_contains "$WORK/help.out" "--autoplay right|wrong|timeout|random"
[ ! -e "$WORK/--seed" ] && pass "no file named --seed" || fail "a log file named --seed was made"
for empty in --save-dir --content --log --script; do
  "$BIN" --headless --max-seconds 1 "$empty" "" >/dev/null 2>"$WORK/args.err"
  code=$?
  [ "$code" = 2 ] && [ "$(wc -l <"$WORK/args.err")" = 1 ] && pass "$empty \"\": exit 2, one line" \
    || fail "$empty \"\": exit $code, $(wc -l <"$WORK/args.err") lines"
done
printf 'wait 1\nwait inf\n' >"$WORK/inf.txt"
"$BIN" --headless --script "$WORK/inf.txt" --save-dir "$WORK/inf" >/dev/null 2>"$WORK/inf.err"
expect_exit $? 2
expect_contains "$WORK/inf.err" "inf.txt:2: wait takes a number of seconds"
printf 'tap Start\033]0;owned\007Btn\n' >"$WORK/ctl.txt"
"$BIN" --headless --script "$WORK/ctl.txt" --save-dir "$WORK/ctl" >"$WORK/ctl.log" 2>"$WORK/ctl.err"
expect_exit $? 1
expect_contains "$WORK/ctl.err" 'no active node named "Start\x1b]0;owned\x07Btn"'
if grep -q $'\033' "$WORK/ctl.err" "$WORK/ctl.log"; then fail "a raw escape reached the output"; else pass "no raw escape"; fi

finish
