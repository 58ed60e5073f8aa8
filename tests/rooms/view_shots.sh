#!/bin/sh
# Screenshots of a level as a player sees it, at the stage's size (1280x768): the room view and
# every close-up its hotspots open, then the state after each tap of the level's play-through
# (which reaches the views that only buttons, puzzles and clips lead to, and the panels).
#   tests/rooms/view_shots.sh ESCAPE LEVEL OUTDIR [HOTSPOTS]
# ESCAPE is the built program, LEVEL 1 to 10; HOTSPOTS (default 27) how many hit1.. to try.
set -eu
escape=$1 level=$2 out=$3 hotspots=${4:-27}
here=$(cd "$(dirname "$0")/.." && pwd)
play=$here/play/level$level.play
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The play-through up to the room view: its first line that expects a view of the room.
start=$(grep -n '^expect room.view == ' "$play" | head -n 1 | cut -d: -f1)
head -n "$start" "$play" >"$tmp/start.play"

shot() {  # shot SCRIPT NAME
  "$escape" --headless --script "$1" --screenshot "$out/$2.png" >/dev/null 2>&1 || true
}

shot "$tmp/start.play" room
k=1
while [ "$k" -le "$hotspots" ]; do
  { cat "$tmp/start.play"; echo "tap room.hit$k"; echo "wait 100"; } >"$tmp/hit.play"
  shot "$tmp/hit.play" "hit$k"
  k=$((k + 1))
done

# After each tap of the play-through, once the step it starts has run.
n=0
grep -n '^tap \|^drag ' "$play" | cut -d: -f1 | while read -r line; do
  n=$((n + 1))
  { head -n "$line" "$play"; echo "wait 700"; } >"$tmp/step.play"
  what=$(sed -n "${line}p" "$play" | sed 's/^[a-z]* //; s/ .*//; s/[^A-Za-z0-9_.]/_/g')
  shot "$tmp/step.play" "$(printf 'step%03d_%s' "$n" "$what")"
done
