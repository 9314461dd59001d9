#!/usr/bin/env bash
# launcher_test.sh LAUNCHER: runs the test launcher over a stand-in for wine that does, start
# by start, what each case plans: "refuse" (ends before main ran), "pass", "fail" or
# "crash" (main ran, then status 0, 1 or 3). Only refused starts may be tried again.
set -u
launcher=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/launcher-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/wine" <<'STAND_IN'
#!/usr/bin/env bash
starts=$(($(cat "$CASE_DIR/starts") + 1))
echo "$starts" >"$CASE_DIR/starts"
what=$(sed -n "${starts}p" "$CASE_DIR/plan")
[ "$what" = refuse ] && exit 1
marker=${TEST_STARTED_MARKER#Z:}
: >"${marker//\\//}"
printf '%s\n' "$@"
case $what in
  pass) exit 0 ;;
  fail) exit 1 ;;
  crash) exit 3 ;;
esac
STAND_IN
chmod +x "$work/bin/wine"

failures=0
# expect NAME PLAN EXPECTED_STATUS EXPECTED_STARTS STDERR_PATTERN (empty: no stderr at all)
expect() {
  local name=$1 plan=$2 want_status=$3 want_starts=$4 pattern=$5
  export CASE_DIR="$work/$name"
  mkdir "$CASE_DIR"
  mkdir "$CASE_DIR/tmp"
  echo 0 >"$CASE_DIR/starts"
  tr ' ' '\n' <<<"$plan" >"$CASE_DIR/plan"
  PATH="$work/bin:$PATH" TMPDIR="$CASE_DIR/tmp" "$launcher" "x_test.exe" "--gtest_filter=A.B" "two words" \
    >"$CASE_DIR/out" 2>"$CASE_DIR/err"
  local status=$? starts
  starts=$(cat "$CASE_DIR/starts")
  local problem=""
  [ "$status" = "$want_status" ] || problem+=" status $status, not $want_status;"
  [ "$starts" = "$want_starts" ] || problem+=" $starts starts, not $want_starts;"
  if [ -z "$pattern" ]; then
    [ ! -s "$CASE_DIR/err" ] || problem+=" something on stderr;"
  else
    grep -Eq -- "$pattern" "$CASE_DIR/err" || problem+=" stderr lacks /$pattern/;"
  fi
  [ -z "$(ls -A "$CASE_DIR/tmp")" ] || problem+=" the launcher left files behind;"
  if [ "$status" != 4 ] && [ "$(cat "$CASE_DIR/out")" != $'x_test.exe\n--gtest_filter=A.B\ntwo words' ]; then
    problem+=" the arguments or the output did not pass through;"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name:$problem"
    sed 's/^/  stderr: /' "$CASE_DIR/err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect started_at_once     "pass"                0 1 ''
expect failed_case         "fail"                1 1 ''
expect crashed_at_once     "crash"               3 1 ''
expect refused_then_passed "refuse refuse pass"  0 3 'x_test.exe did not start \(wine ended with status 1 .*attempt 3 of 3'
expect refused_then_crash  "refuse crash refuse" 3 2 'did not start.*attempt 2 of 3'
expect never_started       "refuse refuse refuse refuse" 4 3 'INFRASTRUCTURE FAILURE, not a test failure: x_test.exe never started in 3 attempts'
exit $((failures > 0))
