#!/usr/bin/env bash
# Screens drawn the cheap way (the backdrop as a clear, opaque pictures and fills
# without blending) against the same screens drawn the plain way (every batch
# blended over the clear, MP_DRAW_PLAIN=1) in the same run: the menu, a level in
# play, the answer screen and the screen after a wrong answer of every question
# kind, the revive choice, and the widget gallery. The pictures must be the same
# to the byte: the encoder is the same, so any changed pixel shows.
# Usage: draw_compare.sh PATH/TO/memory-parade
source "$(dirname "$0")/lib.sh"
CONTENT="$(dirname "$0")/../../assets/content"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The GL drivers keep allocations of their own past exit; see window_smoke.sh.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# shots DIR: the script that takes one screenshot of every screen it passes into DIR
shots() {
  cat <<SCRIPT
wait 1.5
screenshot $1/menu.png
tap StartBtn
wait 3
screenshot $1/play.png
wait 9
expect-state QuestionAnswer
screenshot $1/answer.png
answer wrong
wait 1.5
screenshot $1/after_wrong.png
wait 3
screenshot $1/later.png
quit
SCRIPT
}

for pair in Stat:count Sequence:order_3 Path:route WhoGetFood:food_2; do
  kind=${pair%%:*}
  dir="$WORK/content_$kind"
  mkdir -p "$dir/levels"
  cp "$CONTENT/questions.json" "$CONTENT/milestones.json" "$dir/"
  printf '{"LevelLists": ["levels/one.json"], "Questions": "questions.json", "PassedLevelDesc": "milestones.json"}\n' \
    >"$dir/content.json"
  printf '{"List": [{"TotalCount": 4, "AnimalTypeCount": 3, "QuestionCfgList": ["%s"]}]}\n' "${pair#*:}" \
    >"$dir/levels/one.json"
  for way in plain cheap; do
    out="$WORK/$kind/$way"
    mkdir -p "$out"
    shots "$out" >"$out.txt"
    MP_DRAW_PLAIN=$([ $way = plain ] && echo 1 || echo 0) "$BIN" --seed 5 --content "$dir" --script "$out.txt" \
      --save-dir "$WORK/save_${kind}_$way" >"$out.log" 2>"$out.err"
    code=$?
    [ "$code" = 0 ] || { fail "$kind drawn $way: exit $code"; cat "$out.err"; }
  done
  for png in "$WORK/$kind/plain/"*.png; do
    name=$(basename "$png")
    cmp -s "$png" "$WORK/$kind/cheap/$name" && pass "$kind $name the same" || fail "$kind $name differs"
  done
  [ "$(ls "$WORK/$kind/plain" | wc -l)" = 5 ] && pass "$kind: five screens" || fail "$kind: screens missing"
done

for way in plain cheap; do
  MP_DRAW_PLAIN=$([ $way = plain ] && echo 1 || echo 0) "$BIN" --ui-gallery --screenshot "$WORK/gallery_$way.png" \
    >/dev/null 2>"$WORK/gallery_$way.err" || fail "gallery drawn $way: $(cat "$WORK/gallery_$way.err")"
done
cmp -s "$WORK/gallery_plain.png" "$WORK/gallery_cheap.png" && pass "widget gallery the same" || fail "widget gallery differs"
finish
