#!/usr/bin/env bash
# End-to-end runs of the real game over every question kind: the bot answering
# right wins every shipped level and reaches the final screen; answering wrong
# with the replay choice, it watches the replay of each kind to its end and
# comes back to the menu.
# Usage: every_kind_test.sh PATH/TO/memory-parade
source "$(dirname "$0")/lib.sh"
CONTENT="$(dirname "$0")/../../assets/content"
kinds="Stat Sequence Path WhoGetFood"
levels=$(python3 -c '
import json, os, sys
d = sys.argv[1]
c = json.load(open(os.path.join(d, "content.json")))
print(sum(len(json.load(open(os.path.join(d, f)))["List"]) for f in c["LevelLists"]))' "$CONTENT")

echo "== right answers through all $levels shipped levels"
"$BIN" --headless --seed 11 --autoplay right --max-levels 40 --save-dir "$WORK/right" \
  >"$WORK/right.log" 2>"$WORK/right.err"
expect_exit $? 0
expect_contains "$WORK/right.log" "Win_Enter curLevel:$levels  toLevel:$((levels + 1))"
expect_contains "$WORK/right.log" "GameOver_Enter"
expect_lacks "$WORK/right.log" "MaybeLose_Enter"
for kind in $kinds; do
  expect_contains "$WORK/right.log" "autoplay: answered the $kind question right"
done
expect_contains "$WORK/right.err" "played 40 levels (won 40, lost 0)"
expect_json "$WORK/right/GameData" MaxPassedLevel $((levels + 1))

echo "== wrong answers and the replay of each kind"
# One level asking one kind, from the shipped questions.
for pair in Stat:count Sequence:order_3 Path:route WhoGetFood:food_1; do
  kind=${pair%%:*}
  dir="$WORK/content_$kind"
  mkdir -p "$dir/levels"
  cp "$CONTENT/questions.json" "$dir/"
  printf '{"LevelLists": ["levels/one.json"], "Questions": "questions.json", "PassedLevelDesc": "milestones.json"}\n' \
    >"$dir/content.json"
  printf '{"PassedLevelDescCfgList": [{"MinLevel": 1, "MaxLevel": 2, "Desc": "起步", "IsStartLevel": true, "IsNotice": false}]}\n' \
    >"$dir/milestones.json"
  printf '{"List": [{"TotalCount": 4, "AnimalTypeCount": 2, "QuestionCfgList": ["%s"]}]}\n' "${pair#*:}" \
    >"$dir/levels/one.json"
  "$BIN" --headless --seed 5 --content "$dir" --autoplay wrong --on-lose video --max-levels 2 \
    --save-dir "$WORK/save_$kind" >"$WORK/$kind.log" 2>"$WORK/$kind.err"
  expect_exit $? 0
  expect_contains "$WORK/$kind.log" "${kind}VideoPanel: Level 1"
  expect_contains "$WORK/$kind.log" "autoplay: the replay has played to its end; closing it"
  # After the replay: its end, the menu, and the next run from it.
  after=$(sed -n '/^Video_Exit$/,$p' "$WORK/$kind.log")
  grep -qx "Ready_Enter" <<<"$after" && grep -qx "Playing_Enter" <<<"$after" \
    && pass "$kind: back to the menu and on" || fail "$kind: no menu after the replay"
  expect_contains "$WORK/$kind.err" "played 2 levels (won 0, lost 2)"
done
finish
