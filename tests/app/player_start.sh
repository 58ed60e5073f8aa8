#!/bin/sh
# What a player meets at start-up and at the end of a run: help, version, refused options and
# the messages of failures, each with its exit code.
# usage: player_start.sh ESCAPE ART_DIR CASE
set -eu
escape=$1; art=$2; case=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 40\n' > "$work/ok.play"
fx="--art-dir $here/fixture --root fixture"
run() {
  want=$1; text=$2; shift 2
  "$here/check.sh" "$want" "$text" timeout 60 "$escape" "$@"
}
case $case in
  help)
    # On standard output alone, one line for each option the program takes.
    "$escape" --help > "$work/out" 2> "$work/err"
    [ ! -s "$work/err" ] || { echo "--help wrote on standard error:"; cat "$work/err"; exit 1; }
    for o in --window --data-dir --seed --level-server --art-dir --root --trace --headless --script \
             --screenshot --help --version; do
      [ "$(grep -c -- "^  $o " "$work/out")" = 1 ] || { echo "no one line for $o:"; cat "$work/out"; exit 1; }
    done;;
  version)
    [ "$("$escape" --version)" = "escape $(sed -n 's/^project(escape VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")" ];;
  seed_negative)
    run 2 "--seed must not be negative" $fx --headless --script "$work/ok.play" --seed -1;;
  window_too_small)
    run 2 "--window 200x100 is too small; the least is 320x240" $fx --window 200x100;;
  level_server_not_http)
    for url in ftp://levels.example file:///tmp levels.example http://; do
      run 2 "--level-server needs an http:// or https:// address, not \"$url\"" $fx --level-server "$url"
    done;;
  screenshot_without_headless)
    run 2 "--screenshot is taken after a headless run" $fx --screenshot "$work/s.png";;
  screenshot_unwritable)
    # A script that passed but left no screenshot exits neither 0 nor a failed expectation's 1.
    run 4 "cannot write the screenshot $work/none/s.png" $fx --headless --script "$work/ok.play" \
      --screenshot "$work/none/s.png";;
  no_display)
    "$here/check.sh" 3 "no display to open a window on" timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY \
      -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" "$escape" $fx --window 640x480;;
  data_dir_unwritable)
    # Said once at start; the run goes on and its script passes.
    : > "$work/file"
    run 0 "progress store: cannot write in $work/file/data: $work/file is not a folder; progress will not be kept" \
      --art-dir "$art" --headless --script "$work/ok.play" --data-dir "$work/file/data";;
  download_fails)
    # Nothing listens on port 1: the reason is said and the loading indicator stays.
    printf '%s\n' 'wait 5200' 'tap shell.play_btn' 'tap shell.coml.comlevel.levl15' 'wait 0' 'settle' \
      'wait 1000' 'expect shell.loader_mc.visible == true' 'expect shell.cont_mc.numChildren == 0' > "$work/dl.play"
    run 0 "escape: level 15 not loaded from http://127.0.0.1:1/" \
      --art-dir "$art" --headless --script "$work/dl.play" --level-server http://127.0.0.1:1;;
  *) echo "unknown case $case"; exit 2;;
esac
