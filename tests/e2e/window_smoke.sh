#!/usr/bin/env bash
# The desktop window run without a screen (SDL's offscreen driver): the menu
# shows, a level starts from the start button, and both frames are written as
# PNG pictures that are not blank. Every picture of the first frame was decoded
# while the window opened (the menu's list is complete); a menu picture that is
# missing or unreadable is reported as any other, and the game still starts.
# Usage: window_smoke.sh PATH/TO/memory-parade PATH/TO/png_check
source "$(dirname "$0")/lib.sh"
CHECK="$2"

cat >"$WORK/shots.txt" <<SCRIPT
wait 1.5
expect-state Ready
screenshot $WORK/menu.png
tap StartBtn
# a new player's two intro cards: the game, and level 1's kind of question
expect-state Ready
tap GotItBtn
tap GotItBtn
wait 4
expect-state Playing
screenshot $WORK/play.png
wait 0.2
quit
SCRIPT
# The GL drivers behind the offscreen window keep allocations of their own past
# exit (in libraries already unloaded, so no suppression can name them); leak
# checks of our code are done by every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
MP_FIRST_FRAME_STAMP=1 timeout 100 "$BIN" --seed 2 --script "$WORK/shots.txt" --save-dir "$WORK/save" \
  >"$WORK/window.log" 2>"$WORK/window.err"
code=$?
expect_exit "$code" 0
[ "$code" = 0 ] || cat "$WORK/window.err"
expect_contains "$WORK/window.log" "Playing_Enter"
for png in menu play; do
  "$CHECK" "$WORK/$png.png" >/dev/null 2>&1 && pass "$png.png drawn" || fail "$png.png missing or blank"
done
grep -qE "^first frame: [1-9][0-9]* pictures decoded before the window opened, 0 after$" "$WORK/window.err" \
  && pass "the first frame's pictures were all decoded while the window opened" \
  || fail "the first frame decoded pictures off the menu's list: $(grep '^first frame:' "$WORK/window.err")"

echo "== a menu picture missing and one unreadable"
cp -rL "$(dirname "$BIN")/assets" "$WORK/assets"
rm "$WORK/assets/Textures/UI/Cloud.png"
echo "not a picture" >"$WORK/assets/Textures/UI/Star.png"
printf 'screenshot %s\nquit\n' "$WORK/broken.png" >"$WORK/broken.txt"
timeout 100 "$BIN" --assets "$WORK/assets" --seed 2 --script "$WORK/broken.txt" --save-dir "$WORK/save_broken" \
  >"$WORK/broken.log" 2>"$WORK/broken.err"
expect_exit $? 0
expect_contains "$WORK/broken.log" "Sprite not found: Textures/UI/Cloud"
expect_contains "$WORK/broken.log" "Sprite not found: Textures/UI/Star"
"$CHECK" "$WORK/broken.png" >/dev/null 2>&1 && pass "the menu drawn without them" || fail "broken.png missing or blank"
finish
