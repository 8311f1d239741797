#!/usr/bin/env bash
# Screens drawn the cheap way (the backdrop as a clear, opaque pictures and fills
# without blending) against the same screens drawn the plain way (every batch
# blended over the clear, each picture from a texture of its own, MP_DRAW_PLAIN=1)
# in the same run: the menu, a level in play, the answer screen and the screen
# after a wrong answer of every question kind, the revive choice, and the widget
# gallery. Drawn from textures of their own (MP_NO_ATLAS=1), the pictures must be
# the same to the byte: the encoder is the same, so any changed pixel shows.
# Drawn from atlas pages, a picture's texture coordinates are its own ones
# moved into the page in floating point, a ten-thousandth of a texel off; a
# filtered sample that lies on the edge of one of the filter's weight steps may
# take the next one, which moves a pixel on a sharp edge of a picture by a step
# of colour, or two where its alpha moves too (48 pixels of the gallery's
# half million): at most 3 in any channel and a mean below 0.005 of a step.
# The one change meant, half-size textures of large opaque pictures in a window
# at most half the reference size, is measured apart: the menu and the level
# with whole pictures (MP_WHOLE_PICTURES=1) lie within a mean difference of half a step
# of the same screens drawn from the half-size ones.
# Usage: draw_compare.sh PATH/TO/memory-parade PATH/TO/ui_png_check
source "$(dirname "$0")/lib.sh"
CHECK="$2"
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
wait 0.5
screenshot $1/intro.png
tap GotItBtn
tap GotItBtn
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
  for way in plain cheap atlas; do
    out="$WORK/$kind/$way"
    mkdir -p "$out"
    shots "$out" >"$out.txt"
    MP_DRAW_PLAIN=$([ $way = plain ] && echo 1 || echo 0) MP_NO_ATLAS=$([ $way = cheap ] && echo 1 || echo 0) \
      "$BIN" --seed 5 --content "$dir" --script "$out.txt" --save-dir "$WORK/save_${kind}_$way" >"$out.log" 2>"$out.err"
    code=$?
    [ "$code" = 0 ] || { fail "$kind drawn $way: exit $code"; cat "$out.err"; }
  done
  for png in "$WORK/$kind/plain/"*.png; do
    name=$(basename "$png")
    cmp -s "$png" "$WORK/$kind/cheap/$name" && pass "$kind $name the same" || fail "$kind $name differs"
    "$CHECK" --compare "$png" "$WORK/$kind/atlas/$name" 0.005 3 >/dev/null && pass "$kind $name from the atlas within a step" \
      || fail "$kind $name from the atlas: $("$CHECK" --compare "$png" "$WORK/$kind/atlas/$name" 0 3)"
  done
  [ "$(ls "$WORK/$kind/plain" | wc -l)" = 6 ] && pass "$kind: six screens" || fail "$kind: screens missing"
done

echo "== whole pictures against half-size ones"
mkdir -p "$WORK/whole"
shots "$WORK/whole" >"$WORK/whole.txt"
MP_WHOLE_PICTURES=1 MP_NO_ATLAS=1 "$BIN" --seed 5 --content "$WORK/content_Stat" --script "$WORK/whole.txt" \
  --save-dir "$WORK/save_whole" >/dev/null 2>"$WORK/whole.err" || fail "whole pictures: $(cat "$WORK/whole.err")"
for name in menu play; do
  ! cmp -s "$WORK/whole/$name.png" "$WORK/Stat/cheap/$name.png" && pass "$name: the half-size meadow shows" \
    || fail "$name: whole and half-size pictures drew the same"
  "$CHECK" --compare "$WORK/whole/$name.png" "$WORK/Stat/cheap/$name.png" 0.5 && pass "$name: within the mean" \
    || fail "$name: half-size pictures change the screen too much"
done

for way in plain cheap atlas; do
  MP_DRAW_PLAIN=$([ $way = plain ] && echo 1 || echo 0) MP_NO_ATLAS=$([ $way = cheap ] && echo 1 || echo 0) \
    "$BIN" --ui-gallery --screenshot "$WORK/gallery_$way.png" >/dev/null 2>"$WORK/gallery_$way.err" \
    || fail "gallery drawn $way: $(cat "$WORK/gallery_$way.err")"
done
cmp -s "$WORK/gallery_plain.png" "$WORK/gallery_cheap.png" && pass "widget gallery the same" || fail "widget gallery differs"
"$CHECK" --compare "$WORK/gallery_plain.png" "$WORK/gallery_atlas.png" 0.005 3 >/dev/null \
  && pass "widget gallery from the atlas within a step" \
  || fail "widget gallery from the atlas: $("$CHECK" --compare "$WORK/gallery_plain.png" "$WORK/gallery_atlas.png" 0 3)"
finish
