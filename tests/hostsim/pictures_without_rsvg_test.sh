#!/usr/bin/env bash
# hostsim run --pictures where rsvg-convert is not on the Unix PATH: the scene still plays
# (status 0), layout.svg and dialog.png are written, layout.png is not, and one warning
# says why. (The PATH is the Unix environment's, which a Windows test cannot change for
# the process it starts.)
# usage: pictures_without_rsvg_test.sh HOSTSIM.exe PLUGIN.dll SCENE.json
set -u
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
wine=$(command -v wine)
env PATH="$dir/empty" "$wine" "$1" run --plugin "$2" "$3" --pictures "$dir/out" \
  >"$dir/out.txt" 2>"$dir/err.txt"
status=$?
fail() { echo "FAILED: $*"; echo "--- stderr:"; cat "$dir/err.txt"; exit 1; }
[ $status -eq 0 ] || fail "status $status, not 0"
[ -s "$dir/out/layout.svg" ] || fail "no layout.svg"
[ -s "$dir/out/dialog.png" ] || fail "no dialog.png"
[ ! -e "$dir/out/layout.png" ] || fail "a layout.png without rsvg-convert"
lines=$(grep -c '^hostsim run: warning: no layout.png' "$dir/err.txt")
[ "$lines" -eq 1 ] || fail "$lines warnings of the missing layout.png, not 1"
grep -q 'rsvg-convert is not installed (Debian package librsvg2-bin)' "$dir/err.txt" || fail "no word of what is missing"
echo "passed: $(grep '^hostsim' "$dir/err.txt")"
