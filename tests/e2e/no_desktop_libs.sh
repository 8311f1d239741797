#!/usr/bin/env bash
# The modes that draw nothing load no library of the desktop (SDL, SDL_mixer,
# SDL_image, SDL_ttf and what they pull in), as the dynamic loader reports every
# object it maps; the modes that draw are handed to memory-parade-desktop, and
# without it beside the program they fail with a message naming it.
# Usage: no_desktop_libs.sh PATH/TO/memory-parade
source "$(dirname "$0")/lib.sh"
CONTENT="$(dirname "$0")/../../assets/content"

# loads NAME ARGS...: runs the program with the loader's report in $WORK/NAME.libs
loads() {
  local name=$1
  shift
  LD_DEBUG=files LD_DEBUG_OUTPUT="$WORK/$name.libs" "$BIN" "$@" >/dev/null 2>"$WORK/$name.err"
  echo $?
}
expect_exit "$(loads headless --headless --seed 1 --autoplay right --max-levels 2 --save-dir "$WORK/save")" 0
expect_exit "$(loads check --check-content "$CONTENT")" 0
expect_exit "$(loads stats --stats --save-dir "$WORK/save")" 0
for name in headless check stats; do
  cat "$WORK/$name.libs".* >"$WORK/$name.all" 2>/dev/null
  grep -q "file=" "$WORK/$name.all" && pass "$name: the loader reported" || fail "$name: no loader report"
  if grep -qiE "file=[^ ]*lib(SDL2|EGL|GL|X11|wayland|asound|pulse)" "$WORK/$name.all"; then
    fail "$name loads desktop libraries: $(grep -oiE "file=[^ ]*lib(SDL2|EGL|GL|X11|wayland|asound|pulse)[^ ]*" "$WORK/$name.all" | sort -u | head -3 | tr '\n' ' ')"
  else
    pass "$name loads no desktop library"
  fi
done

# Alone in a folder, the program cannot hand a window over; the folder's name
# reaches the terminal escaped.
alone="$WORK/alone"$'\033]0;owned\007'
mkdir -p "$alone"
cp "$BIN" "$alone/memory-parade"
"$alone/memory-parade" --assets "$(realpath "$(dirname "$0")/../../assets")" --ui-gallery \
  --screenshot "$WORK/g.png" >/dev/null 2>"$WORK/alone.err"
expect_exit $? 1
expect_contains "$WORK/alone.err" "memory-parade-desktop"
if grep -q $'\033' "$WORK/alone.err"; then fail "a raw escape in the program's path"; else pass "program path escaped"; fi
finish
