#!/usr/bin/env bash
# floating_on_screen_test.sh LAUNCHER HELPER.exe OUT TOOL: the deliverable's floating dialog,
# opened over the host's main window, as a person sees it on the X screen. The window
# (frame and title) and each control it shows must be less than half black there. Only a
# capture of the X root window shows this: captures from inside the platform (the window
# DC) show the dialog painted even while the screen shows it black.
# Run alone (nothing else may open windows on the display meanwhile).
set -u
launcher=$1 helper=$2 out=$3 tool=$4
replay="replay: ctest --test-dir build -R 'floating_dialog_on_screen_$tool\$' inside the display (as ./run test does)"
fail() { echo "floating_dialog_on_screen_$tool: $1"; echo "$replay"; exit 1; }

for program in xwd convert; do
  command -v "$program" >/dev/null || fail "$program not found (scripts/setup installs x11-apps and imagemagick)"
done
[ -n "${DISPLAY:-}" ] || fail "no X display: run inside Xvfb"

dir=$out/$tool
rm -rf "$dir" && mkdir -p "$dir" || fail "cannot make $dir"
(cd "$dir" && exec "$launcher" "$helper" "$tool") >"$dir/log" 2>&1 &
session=$!
for ((tenths = 0; tenths < 1200; ++tenths)); do
  [ -e "$dir/ready" ] || ! kill -0 "$session" 2>/dev/null && break
  sleep 0.1
done
captured=false
if [ -e "$dir/ready" ]; then
  xwd -root -silent -display "$DISPLAY" | convert xwd:- "$dir/screen.png" && captured=true
fi
touch "$dir/captured"
wait "$session"
status=$?
[ -e "$dir/ready" ] || fail "the dialog never came up (status $status): $(tail -n 3 "$dir/log" | tr '\n' ' ')"
$captured || fail "the X screen could not be captured"
[ "$status" -eq 0 ] || fail "the session ended with status $status: $(tail -n 3 "$dir/log" | tr '\n' ' ')"

# One crop per thing to see; in each, every pixel that is not black turns white, so its
# mean is the share that is not black.
names=() crops=()
while read -r name x y width height; do
  ((width > 0 && height > 0)) || continue
  names+=("$name $width x $height at $x,$y")
  crops+=("(" -clone 0 -crop "${width}x${height}+${x}+${y}" +repage ")")
done <"$dir/items"
((${#names[@]} > 1)) || fail "the dialog shows no controls"
mapfile -t shares < <(convert "$dir/screen.png" "${crops[@]}" -delete 0 -fill white +opaque black \
  -format '%[fx:mean]\n' info:)
((${#shares[@]} == ${#names[@]})) || fail "the capture could not be measured"

black=0
for i in "${!names[@]}"; do
  if awk -v s="${shares[$i]}" 'BEGIN { exit !(s < 0.5) }'; then
    echo "${names[$i]}: $(awk -v s="${shares[$i]}" 'BEGIN { printf "%.0f", 100 * (1 - s) }')% black on the X screen"
    black=$((black + 1))
  fi
done
((black == 0)) || fail "$black of ${#names[@]} shown black; the screen is $dir/screen.png"
echo "floating_dialog_on_screen_$tool: the window and its $((${#names[@]} - 1)) controls show on the X screen"
