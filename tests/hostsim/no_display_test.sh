#!/usr/bin/env bash
# hostsim run with no X display to talk to: status 2, nothing on standard output, and one
# line that says so and how to run it. (The display comes from the Unix environment, which
# a Windows test cannot take away from the process it starts.)
# usage: no_display_test.sh HOSTSIM.exe PLUGIN.dll SCENE.json
set -u
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
env -u DISPLAY wine "$1" run --plugin "$2" "$3" >"$out" 2>"$err"
status=$?
fail() { echo "FAILED: $*"; echo "--- stderr:"; cat "$err"; exit 1; }
[ $status -eq 2 ] || fail "status $status, not 2"
[ ! -s "$out" ] || fail "standard output is not empty"
lines=$(grep -c '^hostsim' "$err")
[ "$lines" -eq 1 ] || fail "$lines lines from hostsim, not 1"
grep -q 'no display' "$err" || fail "no word of the missing display"
grep -q 'xvfb-run' "$err" || fail "no word of how to run it"
echo "passed: $(cat "$err")"
