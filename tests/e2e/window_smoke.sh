#!/usr/bin/env bash
# The desktop window run without a screen (SDL's offscreen driver): the menu
# shows, a level starts from the start button, and both frames are written as
# PNG pictures that are not blank.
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
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$BIN" --seed 2 --script "$WORK/shots.txt" --save-dir "$WORK/save" >"$WORK/window.log" 2>"$WORK/window.err"
code=$?
expect_exit "$code" 0
[ "$code" = 0 ] || cat "$WORK/window.err"
expect_contains "$WORK/window.log" "Playing_Enter"
for png in menu play; do
  "$CHECK" "$WORK/$png.png" >/dev/null 2>&1 && pass "$png.png drawn" || fail "$png.png missing or blank"
done
finish
