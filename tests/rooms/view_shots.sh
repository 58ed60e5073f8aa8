#!/bin/sh
# Screenshots of a level as a player sees it, at the stage's size (1280x768): the room view and
# every close-up its hotspots open, then the state after each tap of the level's play-through
# (which reaches the views that only buttons, puzzles and clips lead to, and the panels).
#   tests/rooms/view_shots.sh ESCAPE LEVEL OUTDIR [HOTSPOTS [TURN...]]
# ESCAPE is the built program, LEVEL 1 to 10; HOTSPOTS (default 27) how many hit1.. to try on
# the first room view. Each TURN is a control of that view that turns to another wall of the
# room (level 2's "backbutton"), whose hotspots hit1.. are tried as well. A hotspot that is not
# there (its tap fails) gives no screenshot.
set -eu
escape=$1 level=$2 out=$3 hotspots=${4:-27}
if [ $# -ge 4 ]; then shift 4; else shift $#; fi
here=$(cd "$(dirname "$0")/.." && pwd)
play=$here/play/level$level.play
# The options its CTest run gives the play-through (level 1's "--seed 7" fixes its tile deal).
opts=$(sed -n "s/^escape_play(level$level\( \(.*\)\)\{0,1\})$/\2/p" "$here/play/level$level.cmake" 2>/dev/null || true)
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The play-through up to the room view: its first line that expects a view of the room.
start=$(grep -n '^expect room.view == ' "$play" | head -n 1 | cut -d: -f1)
head -n "$start" "$play" >"$tmp/start.play"

shot() {  # shot SCRIPT NAME: the screen at the script's end, whether or not the script passed
  # shellcheck disable=SC2086  # the options are words
  "$escape" --headless $opts --script "$1" --screenshot "$out/$2.png" >/dev/null 2>&1 || true
}
hotspotShots() {  # hotspotShots PREFIX TURN: each hotspot tapped after the turn (none: no turn)
  k=1
  while [ "$k" -le "$hotspots" ]; do
    { cat "$tmp/start.play"; [ -z "$2" ] || echo "tap room.$2"; echo "tap room.hit$k"; echo "wait 100"; } >"$tmp/hit.play"
    # shellcheck disable=SC2086
    "$escape" --headless $opts --script "$tmp/hit.play" --screenshot "$out/$1hit$k.png" >/dev/null 2>&1 ||
      rm -f "$out/$1hit$k.png"
    k=$((k + 1))
  done
}

shot "$tmp/start.play" room
hotspotShots "" ""
for turn in "$@"; do
  { cat "$tmp/start.play"; echo "tap room.$turn"; echo "wait 100"; } >"$tmp/turn.play"
  shot "$tmp/turn.play" "$turn"
  hotspotShots "${turn}_" "$turn"
done

# After each tap of the play-through, once the step it starts has run.
n=0
grep -n '^tap \|^drag ' "$play" | cut -d: -f1 | while read -r line; do
  n=$((n + 1))
  { head -n "$line" "$play"; echo "wait 700"; } >"$tmp/step.play"
  what=$(sed -n "${line}p" "$play" | sed 's/^[a-z]* //; s/ .*//; s/[^A-Za-z0-9_.]/_/g')
  shot "$tmp/step.play" "$(printf 'step%03d_%s' "$n" "$what")"
done
