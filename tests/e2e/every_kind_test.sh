#!/usr/bin/env bash
# End-to-end runs of the real game over every question kind: the bot answering
# right wins every shipped level and reaches the final screen; and for every
# kind the shipped questions offer, a content of one level asking only that
# kind is built, the bot answers it right (to the final screen), then wrong
# with the replay choice, watching the kind's replay to its end and coming back
# to the menu. A new kind is covered as soon as the shipped questions name it.
# Usage: every_kind_test.sh PATH/TO/memory-parade
source "$(dirname "$0")/lib.sh"
CONTENT="$(dirname "$0")/../../assets/content"
levels=$(python3 -c '
import json, os, sys
d = sys.argv[1]
c = json.load(open(os.path.join(d, "content.json")))
print(sum(len(json.load(open(os.path.join(d, f)))["List"]) for f in c["LevelLists"]))' "$CONTENT")
# "Kind name" pairs: each kind of the shipped questions with the first question of it.
kinds=$(python3 -c '
import json, sys
seen = {}
for name, q in json.load(open(sys.argv[1])).items():
    seen.setdefault(q["Kind"], name)
for kind, name in seen.items(): print(kind, name)' "$CONTENT/questions.json")

echo "== right answers through all $levels shipped levels"
"$BIN" --headless --seed 11 --autoplay right --max-levels 40 --save-dir "$WORK/right" \
  >"$WORK/right.log" 2>"$WORK/right.err"
expect_exit $? 0
expect_contains "$WORK/right.log" "Win_Enter curLevel:$levels  toLevel:$((levels + 1))"
expect_contains "$WORK/right.log" "GameOver_Enter"
expect_lacks "$WORK/right.log" "MaybeLose_Enter"
expect_contains "$WORK/right.err" "played 40 levels (won 40, lost 0)"
expect_json "$WORK/right/GameData" MaxPassedLevel $((levels + 1))

# One level asking one kind, with the shipped question.
one_level() {
  local dir=$1 question=$2
  mkdir -p "$dir/levels"
  cp "$CONTENT/questions.json" "$dir/"
  printf '{"LevelLists": ["levels/one.json"], "Questions": "questions.json", "PassedLevelDesc": "milestones.json"}\n' \
    >"$dir/content.json"
  printf '{"PassedLevelDescCfgList": [{"MinLevel": 1, "MaxLevel": 2, "Desc": "起步", "IsStartLevel": true, "IsNotice": false}]}\n' \
    >"$dir/milestones.json"
  printf '{"List": [{"TotalCount": 4, "AnimalTypeCount": 2, "QuestionCfgList": ["%s"]}]}\n' "$question" \
    >"$dir/levels/one.json"
}

[ "$(wc -l <<<"$kinds")" -ge 5 ] && pass "the shipped questions offer $(wc -l <<<"$kinds") kinds" \
  || fail "the shipped questions offer only: $kinds"
while read -r kind question; do
  echo "== $kind ($question): a right answer, then a wrong one and its replay"
  dir="$WORK/content_$kind"
  one_level "$dir" "$question"
  "$BIN" --headless --seed 5 --content "$dir" --autoplay right --max-levels 1 \
    --save-dir "$WORK/right_$kind" >"$WORK/right_$kind.log" 2>"$WORK/right_$kind.err"
  expect_exit $? 0
  grep -qE "^autoplay: answered the [A-Za-z]+ question right" "$WORK/right_$kind.log" \
    && pass "$kind: answered right" || fail "$kind: the bot did not answer right"
  expect_contains "$WORK/right_$kind.log" "GameOver_Enter"
  expect_contains "$WORK/right_$kind.err" "played 1 levels (won 1, lost 0)"
  [ "$(grep -c '"Result":"Right"' "$WORK/right_$kind/AnswerHistory" 2>/dev/null)" = 1 ] \
    && pass "$kind: the history keeps the answer" || fail "$kind: the history lacks the answer"

  "$BIN" --headless --seed 5 --content "$dir" --autoplay wrong --on-lose video --max-levels 2 \
    --save-dir "$WORK/save_$kind" >"$WORK/$kind.log" 2>"$WORK/$kind.err"
  expect_exit $? 0
  grep -qE "^[A-Za-z]+VideoPanel: Level 1$" "$WORK/$kind.log" \
    && pass "$kind: its replay shows level 1" || fail "$kind: no replay of level 1"
  expect_contains "$WORK/$kind.log" "autoplay: the replay has played to its end; closing it"
  # After the replay: its end, the menu, and the next run from it.
  after=$(sed -n '/^Video_Exit$/,$p' "$WORK/$kind.log")
  grep -qx "Ready_Enter" <<<"$after" && grep -qx "Playing_Enter" <<<"$after" \
    && pass "$kind: back to the menu and on" || fail "$kind: no menu after the replay"
  expect_contains "$WORK/$kind.err" "played 2 levels (won 0, lost 2)"
done <<<"$kinds"
finish
