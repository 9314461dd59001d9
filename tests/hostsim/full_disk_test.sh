#!/usr/bin/env bash
# hostsim run on a full disk: every output is written whole or not at all (what was there
# before stays as it was, and no partial file is left behind), each one that failed is
# named with its path and the system's reason, and the status is 2. The full disk is a
# tiny tmpfs, which only root can mount (CI runs as root); others skip (status 77).
# usage: full_disk_test.sh LAUNCHER HOSTSIM.exe PLUGIN.dll SCENE.json
set -u
launcher=$1 hostsim=$2 plugin=$3 scene=$4
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "mounting a tmpfs needs root"
disk=$(mktemp -d) err=$(mktemp) out=$(mktemp)
cleanup() { umount "$disk" 2>/dev/null; rmdir "$disk"; rm -f "$err" "$out"; }
trap cleanup EXIT
mount -t tmpfs -o size=1m tmpfs "$disk" 2>"$err" || skip "cannot mount a tmpfs: $(cat "$err")"

fail() { echo "FAILED: $*"; echo "--- stderr:"; cat "$err"; exit 1; }
windows() { printf 'Z:%s' "${1//\//\\}"; }

mkdir "$disk/pictures"
echo "the previous result" >"$disk/result.json"
echo "the previous layout" >"$disk/pictures/layout.svg"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null  # until the disk is full

result=$(windows "$disk/result.json") pictures=$(windows "$disk/pictures")
"$launcher" "$hostsim" run --plugin "$plugin" "$scene" --result "$result" --pictures "$pictures" >"$out" 2>"$err"
status=$?
[ $status -eq 2 ] || fail "status $status, not 2"
[ ! -s "$out" ] || fail "standard output is not empty"
lines=("cannot write the result to $result: "
       "cannot write the layout picture to $pictures\\layout.svg: "
       "cannot write the dialog picture to $pictures\\dialog.png: ")
# layout.png is made only where rsvg-convert is installed.
command -v rsvg-convert >/dev/null && lines+=("cannot write the layout image to $pictures\\layout.png: ")
for line in "${lines[@]}"; do
  found=$(grep -F "hostsim run: $line" "$err") || fail "no line \"$line...\""
  [ ${#found} -gt $((${#line} + 13)) ] || fail "no reason in \"$found\""
done
[ "$(grep -v '^hostsim run: warning: ' "$err" | grep -c '^hostsim run: ')" -eq ${#lines[@]} ] || fail "not one line per output"
[ "$(cat "$disk/result.json")" = "the previous result" ] || fail "the previous result was changed"
[ "$(cat "$disk/pictures/layout.svg")" = "the previous layout" ] || fail "the previous layout was changed"
[ ! -e "$disk/pictures/dialog.png" ] || fail "a partial dialog.png is left"
[ ! -e "$disk/pictures/layout.png" ] || fail "a partial layout.png is left"
leftovers=$(find "$disk" -name '*.partial')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

# With room again, the same run replaces both.
rm "$disk/filler"
"$launcher" "$hostsim" run --plugin "$plugin" "$scene" --result "$result" --pictures "$pictures" >"$out" 2>"$err"
status=$?
[ $status -eq 0 ] || fail "status $status with room on the disk"
[ "$(tail -c 2 "$disk/result.json")" = "}" ] || fail "the result is not whole"
grep -q '</svg>' "$disk/pictures/layout.svg" || fail "layout.svg is not whole"
[ -s "$disk/pictures/dialog.png" ] || fail "no dialog.png"
echo "passed: $(grep -c . "$err") lines on standard error with room; on the full disk each output was kept whole"
