#!/bin/sh
# Runs one play script headless with a data directory of its own.
# usage: run_play.sh ESCAPE SCRIPT [escape options...]
set -eu
escape=$1; script=$2; shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$escape" --headless --script "$script" --data-dir "$data" "$@"
