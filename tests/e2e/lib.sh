# Helpers for the end-to-end checks of the real binary: each check prints what
# it tested and fails the whole script with a message on the first mismatch.
set -u
BIN="$(realpath "$1")"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
FAILS=0

fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; }

# expect_contains FILE TEXT
expect_contains() { grep -qF -- "$2" "$1" && pass "$(basename "$1") has \"$2\"" || fail "$(basename "$1") lacks \"$2\""; }
expect_lacks() { ! grep -qF -- "$2" "$1" && pass "$(basename "$1") lacks \"$2\"" || fail "$(basename "$1") has \"$2\""; }
# expect_count FILE TEXT N
expect_count() {
  local n; n=$(grep -cxF -- "$2" "$1" || true)
  [ "$n" = "$3" ] && pass "\"$2\" $3 times" || fail "\"$2\" $n times, not $3"
}
# json_field FILE MEMBER: prints the member's value
json_field() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$1" "$2"; }
expect_json() {
  local v; v=$(json_field "$1" "$2" 2>/dev/null)
  [ "$v" = "$3" ] && pass "$2 = $3" || fail "$2 is \"$v\", not $3"
}
expect_exit() {
  [ "$1" = "$2" ] && pass "exit $2" || fail "exit $1, not $2"
}
finish() {
  if [ "$FAILS" -ne 0 ]; then echo "$FAILS check(s) failed"; exit 1; fi
  echo "all checks passed"
}
