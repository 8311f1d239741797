#!/usr/bin/env bash
# The game installed to a fresh prefix runs a short headless game from another
# working folder; a program with no assets folder near it says where it looked;
# --assets and MP_ASSETS name one.
# Usage: install_test.sh BUILD_DIR PATH/TO/memory-parade
build="$1"
shift
source "$(dirname "$0")/lib.sh"
source_assets="$(cd "$(dirname "$0")/../../assets" && pwd)"

echo "== installed to a temporary prefix"
cmake --install "$build" --prefix "$WORK/prefix" >"$WORK/install.log" 2>&1
expect_exit $? 0
[ -x "$WORK/prefix/bin/memory-parade" ] && pass "program installed" || fail "no program under the prefix"
[ -f "$WORK/prefix/share/memory-parade/assets/content/content.json" ] && pass "assets installed" || fail "no assets"
[ ! -e "$WORK/prefix/share/memory-parade/assets/tools" ] && pass "tools left out" || fail "tools installed"
mkdir -p "$WORK/elsewhere"
(cd "$WORK/elsewhere" && env -u MP_ASSETS "$WORK/prefix/bin/memory-parade" --headless --seed 3 --autoplay right \
  --max-levels 2 --save-dir "$WORK/save" >"$WORK/installed.log" 2>"$WORK/installed.err")
expect_exit $? 0
expect_contains "$WORK/installed.err" "played 2 levels (won 2, lost 0)"
expect_json "$WORK/save/GameData" CurLevel 3

echo "== the prefix moved elsewhere still runs"
mv "$WORK/prefix" "$WORK/moved"
(cd / && env -u MP_ASSETS "$WORK/moved/bin/memory-parade" --headless --seed 3 --autoplay right --max-levels 1 \
  --save-dir "$WORK/save2" >/dev/null 2>"$WORK/moved.err")
expect_exit $? 0

echo "== the installed program hands a drawing mode to the desktop program beside it"
(cd / && env -u MP_ASSETS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$WORK/moved/bin/memory-parade" --ui-gallery --screenshot "$WORK/gallery.png" >/dev/null 2>"$WORK/gallery.err")
expect_exit $? 0
[ -s "$WORK/gallery.png" ] && pass "gallery drawn" || fail "no gallery picture: $(cat "$WORK/gallery.err")"

echo "== no assets folder near the program"
mkdir -p "$WORK/lonely"
cp "$@" "$WORK/lonely/memory-parade"
(cd "$WORK/elsewhere" && env -u MP_ASSETS "$WORK/lonely/memory-parade" --headless --max-levels 1 \
  --save-dir "$WORK/save3" >/dev/null 2>"$WORK/lonely.err")
expect_exit $? 1
[ "$(wc -l <"$WORK/lonely.err")" = 1 ] && pass "one line" || fail "$(wc -l <"$WORK/lonely.err") lines"
expect_contains "$WORK/lonely.err" "no assets folder found: looked in \"$WORK/lonely/assets\" and \"$WORK/lonely/../share/memory-parade/assets\""

echo "== --assets and MP_ASSETS name the folder"
(cd "$WORK/elsewhere" && env -u MP_ASSETS "$WORK/lonely/memory-parade" --headless --max-levels 1 --autoplay right \
  --assets "$source_assets" --save-dir "$WORK/save4" >/dev/null 2>&1)
expect_exit $? 0
(cd "$WORK/elsewhere" && MP_ASSETS="$source_assets" "$WORK/lonely/memory-parade" --headless --max-levels 1 \
  --autoplay right --save-dir "$WORK/save5" >/dev/null 2>&1)
expect_exit $? 0
(cd "$WORK/elsewhere" && "$WORK/lonely/memory-parade" --headless --assets "$WORK/nowhere" >/dev/null 2>"$WORK/bad.err")
expect_exit $? 2
expect_contains "$WORK/bad.err" "--assets \"$WORK/nowhere\" is not an assets folder"

finish
