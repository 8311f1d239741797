#!/usr/bin/env bash
# The modes that draw nothing load no library of the desktop (SDL, SDL_mixer,
# SDL_image, SDL_ttf and what they pull in), as the dynamic loader reports every
# object it maps, nor the HTTP client's TLS and compression libraries, and at
# most 15 objects in all; the modes that draw are handed to
# memory-parade-desktop, headless runs with a ranking server to
# memory-parade-online (which loads the HTTP client and still no desktop
# library), and without them beside the program they fail with a message naming
# the program.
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
# A ranking server where nothing answers: the run plays on with the ranking offline.
expect_exit "$(loads ranked --headless --seed 1 --autoplay right --max-levels 1 --save-dir "$WORK/save2" \
  --rank-server http://127.0.0.1:9)" 0
expect_contains "$WORK/ranked.err" "played 1 levels"

DESKTOP="lib(SDL2|EGL|GL|X11|wayland|asound|pulse)"
HTTP="lib(ssl|crypto|z|brotli[a-z]*|zstd|nghttp2|cpp-httplib)\.so"
# found NAME PATTERN: the loaded objects of that run matching the pattern, on one line
found() { grep -oiE "file=[^ ]*$2[^ ]*" "$WORK/$1.all" | sort -u | head -4 | tr '\n' ' '; }
for name in headless check stats ranked; do
  cat "$WORK/$name.libs".* >"$WORK/$name.all" 2>/dev/null
  grep -q "file=" "$WORK/$name.all" && pass "$name: the loader reported" || fail "$name: no loader report"
  if grep -qiE "file=[^ ]*$DESKTOP" "$WORK/$name.all"; then
    fail "$name loads desktop libraries: $(found "$name" "$DESKTOP")"
  else
    pass "$name loads no desktop library"
  fi
done
for name in headless check stats; do
  if grep -qiE "file=[^ ]*$HTTP" "$WORK/$name.all"; then
    fail "$name loads HTTP, TLS or compression libraries: $(found "$name" "$HTTP")"
  else
    pass "$name loads no HTTP, TLS or compression library"
  fi
  # Every object the loader mapped for the program, the loader itself included.
  count=$(($(grep -oE "file=[^ ]+ \[0\];  generating link map" "$WORK/$name.all" | sort -u | wc -l) + 1))
  [ "$count" -le 15 ] && pass "$name maps $count shared objects" || fail "$name maps $count shared objects, over 15"
done
grep -qE "file=[^ ]*libssl" "$WORK/ranked.all" && pass "the ranked run loads the HTTP client's TLS" ||
  fail "the ranked run loads no TLS library: not handed to memory-parade-online?"

# Alone in a folder, the program cannot hand a window over; the folder's name
# reaches the terminal escaped.
alone="$WORK/alone"$'\033]0;owned\007'
mkdir -p "$alone"
cp "$BIN" "$alone/memory-parade"
"$alone/memory-parade" --assets "$(realpath "$(dirname "$0")/../../assets")" --ui-gallery \
  --screenshot "$WORK/g.png" >/dev/null 2>"$WORK/alone.err"
expect_exit $? 1
expect_contains "$WORK/alone.err" "memory-parade-desktop"
"$alone/memory-parade" --assets "$(realpath "$(dirname "$0")/../../assets")" --headless --max-levels 1 \
  --rank-server http://127.0.0.1:9 >/dev/null 2>"$WORK/alone-ranked.err"
expect_exit $? 1
expect_contains "$WORK/alone-ranked.err" "memory-parade-online"
if grep -q $'\033' "$WORK/alone.err"; then fail "a raw escape in the program's path"; else pass "program path escaped"; fi
finish
