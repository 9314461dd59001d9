#!/usr/bin/env bash
# run_script_test.sh SOURCE_DIR: drives `./run hostsim` and `./run demo` with scene files of
# the user's, on a copy of the run script over a stand-in build and stand-ins for cmake,
# Xvfb and wine, so that nothing is built, no display is started and no wine prefix made.
# The stand-in wine writes down where it ran, with what settings and arguments.
set -u
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/run-script-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
root="$work/project"
build="$root/build"
mkdir -p "$root/scripts" "$build/hostsim" "$build/examples" "$build/wineprefix" "$build/tools" "$work/bin" \
  "$work/caller/sub" "$work/scenes"
cp "$source_dir/run" "$root/run"
cp "$source_dir/scripts/demo" "$root/scripts/demo"
printf '#!/bin/sh\nexit 0\n' >"$root/scripts/setup"
chmod +x "$root/run" "$root/scripts/setup" "$root/scripts/demo"
: >"$build/build.ninja"
: >"$build/wineprefix/system.reg"
# A prefix made whole already: its font path is there, so no set-up step runs wine.
printf '%s\n' '"Path"="Z:\\usr\\share\\wine\\fonts"' >"$build/wineprefix/user.reg"
: >"$build/hostsim/hostsim.exe"
for tool in Rondaxis Apexfold Hoopspread; do
  : >"$build/tools/$tool.dll"
  printf '%s\t%s\n' "$tool" "$build/tools/$tool.dll" >>"$build/examples/plugins.tsv"
done
: >"$root/rondaxis.ring.json"
printf 'rondaxis.ring\t%s\t%s\n' "$build/tools/Rondaxis.dll" "$root/rondaxis.ring.json" >"$build/examples/scenes.tsv"
for scene in apexfold.mine Hoopspread-two mine; do echo '{"format": 1}' >"$work/scenes/$scene.json"; done

printf '#!/bin/sh\necho "cmake $*"\n' >"$work/bin/cmake"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineserver"
cat >"$work/bin/xvfb-run" <<'STAND_IN'
#!/usr/bin/env bash
while [[ ${1:-} == -* ]]; do
  case $1 in -s | -n | -e | -f | -p | -w) shift 2 ;; *) shift ;; esac
done
IN_DISPLAY=yes exec "$@"
STAND_IN
cat >"$work/bin/wine" <<'STAND_IN'
#!/usr/bin/env bash
[ "$1" = cmd.exe ] && exit 0
{
  echo "cwd $PWD"
  echo "display ${IN_DISPLAY:-no} prefix $WINEPREFIX debug $WINEDEBUG"
  printf 'arg %s\n' "$@"
} >>"$WINE_LOG"
echo "hostsim output"
exit "${WINE_STATUS:-0}"
STAND_IN
chmod +x "$work/bin"/*

failures=0
# play NAME STATUS COMMAND...: runs COMMAND in $work/caller with the stand-ins first on PATH.
play() {
  case_name=$1 want_status=$2
  shift 2
  case_dir="$work/cases/$case_name"
  mkdir -p "$case_dir"
  : >"$case_dir/wine"
  (cd "$work/caller" && PATH="$work/bin:$PATH" WINE_LOG="$case_dir/wine" "$@" >"$case_dir/out" 2>"$case_dir/err")
  status=$?
  problem=""
  [ "$status" = "$want_status" ] || problem+=" status $status, not $want_status;"
}
# expect_wine LINE...: the stand-in wine's log holds these lines in this order, and no others.
expect_wine() {
  [ "$(cat "$case_dir/wine")" = "$(printf '%s\n' "$@")" ] || problem+=" wine ran otherwise: $(tr '\n' '|' <"$case_dir/wine");"
}
expect_stdout() { [ "$(cat "$case_dir/out")" = "$1" ] || problem+=" stdout is \"$(cat "$case_dir/out")\";"; }
expect_stderr() { grep -Eq -- "$1" "$case_dir/err" || problem+=" stderr lacks /$1/;"; }
report() {
  if [ -n "$problem" ]; then
    echo "FAIL $case_name:$problem"
    sed 's/^/  stderr: /' "$case_dir/err"
    failures=$((failures + 1))
  else
    echo "ok   $case_name"
  fi
}
z() { local path=$1; echo "Z:${path//\//\\}"; }
in_wine="display yes prefix $build/wineprefix debug -all"

# hostsim's arguments reach it untouched, relative to the caller's folder, and its status
# and standard output are the command's own (the build talks on standard error).
play hostsim_from_another_folder 3 env WINE_STATUS=3 "$root/run" hostsim run --plugin ../x.dll "sub/two words.json" --summary
expect_wine "cwd $work/caller" "$in_wine" "arg $build/hostsim/hostsim.exe" "arg run" "arg --plugin" "arg ../x.dll" \
  "arg sub/two words.json" "arg --summary"
expect_stdout "hostsim output"
expect_stderr "^cmake --build"
report

demo_run() {  # the runner's arguments for a demo scene named $1 played with $2 from file $3
  printf '%s\n' "cwd $work/caller" "$in_wine" "arg $build/hostsim/hostsim.exe" "arg run" "arg --plugin" "arg $(z "$2")" \
    "arg $(z "$3")" "arg --summary" "arg --result" "arg $(z "$build/demo/$1/result.json")" "arg --pictures" \
    "arg $(z "$build/demo/$1")"
}
# A scene file anywhere, its plug-in from its name (either separator, any case), beside an example.
play demo_scene_files_named_by_plugin 0 "$root/run" demo ../scenes/apexfold.mine.json rondaxis.ring \
  "$work/scenes/Hoopspread-two.json"
mapfile -t want < <(demo_run apexfold.mine "$build/tools/Apexfold.dll" "$work/scenes/apexfold.mine.json"
  demo_run rondaxis.ring "$build/tools/Rondaxis.dll" "$root/rondaxis.ring.json"
  demo_run Hoopspread-two "$build/tools/Hoopspread.dll" "$work/scenes/Hoopspread-two.json")
expect_wine "${want[@]}"
report

play demo_plugin_named_on_the_command_line 0 "$root/run" demo --plugin hoopspread ../scenes/mine.json
mapfile -t want < <(demo_run mine "$build/tools/Hoopspread.dll" "$work/scenes/mine.json")
expect_wine "${want[@]}"
report

play demo_plugin_given_as_a_dll 0 "$root/run" demo --plugin "$build/tools/Apexfold.dll" ../scenes/mine.json
mapfile -t want < <(demo_run mine "$build/tools/Apexfold.dll" "$work/scenes/mine.json")
expect_wine "${want[@]}"
report

# Bad input: status 2, one reason with what there is, nothing played.
play demo_file_naming_no_plugin 2 "$root/run" demo ../scenes/mine.json
expect_wine
expect_stderr "no plug-in's name.*--plugin"
expect_stderr "^  Hoopspread$"
report

play demo_unknown_plugin 2 "$root/run" demo --plugin Nothing ../scenes/mine.json
expect_wine
expect_stderr "no plug-in is named \"Nothing\""
report

play demo_missing_file 2 "$root/run" demo ../scenes/absent.json
expect_wine
expect_stderr "no scene file ../scenes/absent.json"
report

play demo_unknown_example 2 "$root/run" demo rondaxis.none
expect_wine
expect_stderr "no example scene is named \"rondaxis.none\""
expect_stderr "^  rondaxis.ring$"
report

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
