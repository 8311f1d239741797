#!/usr/bin/env bash
# The saved progress of the real game on disk: a record in a FIFO's place or a
# link to an endless device neither blocks start-up nor is written over; and,
# traced with strace, every save flushes the file, renames it into place and
# flushes the folder, and the folder is made once per run, not once per save;
# and two games on one folder: the first saves everything it would alone, the
# second saves nothing and says so once.
# Usage: store_test.sh PATH/TO/memory-parade
source "$(dirname "$0")/lib.sh"

for kind in fifo devzero; do
  echo "== a $kind in the record's place"
  mkdir -p "$WORK/$kind"
  case $kind in
    fifo) mkfifo "$WORK/$kind/GameData" ;;
    devzero) ln -s /dev/zero "$WORK/$kind/GameData" ;;
  esac
  timeout 20 "$BIN" --headless --seed 2 --autoplay right --max-levels 2 --save-dir "$WORK/$kind" \
    >"$WORK/$kind.log" 2>/dev/null
  expect_exit $? 0
  n=$(grep -c "GameData" "$WORK/$kind.log")
  [ "$n" = 3 ] && pass "said once by the store, the record layer and the game" || fail "$n lines about the record, not 3"
  expect_contains "$WORK/$kind.log" "GameData: the stored entry cannot be read; it is left untouched and not saved"
  expect_contains "$WORK/$kind.log" "Load GameData Fail: progress is not saved"
  case $kind in
    fifo) [ -p "$WORK/$kind/GameData" ] && pass "the FIFO is still there" || fail "the FIFO was replaced" ;;
    devzero) [ -L "$WORK/$kind/GameData" ] && pass "the link is still there" || fail "the link was replaced" ;;
  esac
done

echo "== 16 MB of brackets in each newer entry, under a 1 GB address space"
deep="$WORK/deep"; mkdir -p "$deep"
for entry in DailyBest SoundSettings AnswerHistory; do
  head -c $((16 * 1024 * 1024 - 1)) /dev/zero | tr '\0' '[' >"$deep/$entry"
done
# A sanitizer build maps terabytes of shadow memory: the limit is for the plain build.
limit=""; grep -q __asan_init "$BIN" || limit="ulimit -v 1000000;"
start=$(date +%s)
bash -c "$limit exec \"\$0\" --headless --seed 2 --autoplay right --max-levels 2 --save-dir \"\$1\"" "$BIN" "$deep" \
  >"$WORK/deep.log" 2>&1
expect_exit $? 0
[ $(($(date +%s) - start)) -lt 20 ] && pass "read in moments" || fail "took $(($(date +%s) - start)) s"
for entry in DailyBest SoundSettings AnswerHistory; do
  copies=("$deep/$entry".bad.*)
  [ ${#copies[@]} = 1 ] && cmp -s "${copies[0]}" <(head -c $((16 * 1024 * 1024 - 1)) /dev/zero | tr '\0' '[') \
    && pass "$entry kept aside whole" || fail "$entry not kept aside: ${copies[*]}"
done
expect_contains "$WORK/deep.log" "SoundSettings: the stored entry is damaged"

echo "== two games on one folder"
both="$WORK/both"; alone="$WORK/alone"
first=(--headless --seed 11 --autoplay random --max-levels 300 --date 2026-12-20)
"$BIN" "${first[@]}" --save-dir "$alone" >"$WORK/alone.log" 2>/dev/null
"$BIN" "${first[@]}" --save-dir "$both" >"$WORK/first.log" 2>/dev/null &
first_pid=$!
for _ in $(seq 200); do grep -q "Ready_Enter" "$WORK/first.log" 2>/dev/null && break; sleep 0.05; done
"$BIN" --headless --seed 12 --autoplay right --max-levels 5 --date 2026-12-20 --save-dir "$both" \
  >"$WORK/second.log" 2>"$WORK/second.err"
expect_exit $? 0
kill -0 $first_pid 2>/dev/null && pass "the second game ran while the first held the folder" \
  || fail "the first game ended before the second began; nothing was tested"
wait $first_pid
expect_exit $? 0
expect_contains "$WORK/second.err" "played 5 levels"
n=$(grep -c "another game holds the save folder" "$WORK/second.log")
[ "$n" = 1 ] && pass "the second game says once that it does not save" || fail "said $n times, not once"
expect_lacks "$WORK/second.log" "Save GameData Fail"
expect_lacks "$WORK/first.log" "another game holds the save folder"
cmp -s "$alone/GameData" "$both/GameData" && pass "the first game's record is the one it saves alone" \
  || fail "the record differs from the first game's alone: $(cat "$both/GameData")"
cmp -s "$alone/AnswerHistory" "$both/AnswerHistory" && pass "the history holds the first game's answers only" \
  || fail "the history differs from the first game's alone"
[ -z "$(ls "$both" | grep -v '^GameData$\|^AnswerHistory$\|^IntroCards$\|^RunInProgress$\|^~lock$')" ] && pass "no other file left" \
  || fail "left in the folder: $(ls "$both")"

if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  echo "== every save is durable; the folder is made once"
  save="$WORK/traced/a/b"
  # LeakSanitizer cannot run under ptrace; the sanitizer build's other runs check leaks.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -y -e trace=mkdir,mkdirat,fsync,fdatasync,rename,renameat,renameat2 -o "$WORK/trace.txt" \
    "$BIN" --headless --seed 5 --autoplay right --max-levels 3 --save-dir "$save" >/dev/null 2>&1
  expect_exit $? 0
  python3 - "$WORK/trace.txt" "$save" <<'PY' && pass "saves are durable, folder made once" || fail "see above"
import re, sys
lines = [l.split(None, 1)[1] for l in open(sys.argv[1]) if l.strip() and not l.split(None, 1)[1].startswith("+++")]
save = sys.argv[2]
ok = True
renames = [i for i, l in enumerate(lines) if re.match(r'rename(at2?)?\(.*"%s/GameData"' % re.escape(save), l)]
if len(renames) < 2:
    print("only %d saves traced" % len(renames)); ok = False
for i in renames:
    before = lines[i - 1] if i > 0 else ""
    after = lines[i + 1] if i + 1 < len(lines) else ""
    if not re.match(r'f(data)?sync\(\d+<%s/~GameData\.[0-9a-f]{16}\.tmp>\) = 0' % re.escape(save), before):
        print("no flush of the file before:", lines[i].strip()); ok = False
    if not re.match(r'f(data)?sync\(\d+<%s>\) = 0' % re.escape(save), after):
        print("no flush of the folder after:", lines[i].strip()); ok = False
made = [l for l in lines if l.startswith("mkdir") and save.startswith(re.search(r'"([^"]*)"', l).group(1))]
if len(made) > save.count("/"):
    print("%d folder makes for %d saves" % (len(made), len(renames))); ok = False
sys.exit(0 if ok else 1)
PY
else
  echo "strace cannot trace here; the save trace is left out"
fi

finish
