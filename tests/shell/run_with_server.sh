#!/bin/sh
# Runs one play script headless against scripts/serve-levels on a free loopback port.
# usage: run_with_server.sh ESCAPE SERVE_LEVELS PACKAGES SCRIPT [--alter FILE] [escape options...]
# --alter FILE serves a copy of PACKAGES in which one byte of FILE (relative to PACKAGES) differs.
set -eu
escape=$1; serve=$2; packages=$3; script=$4; shift 4
work=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
root=$packages
if [ "${1:-}" = "--alter" ]; then
  cp -R "$packages" "$work/packages"
  root=$work/packages
  python3 -c 'import sys
p = sys.argv[1]
b = bytearray(open(p, "rb").read())
b[len(b) // 2] ^= 1
open(p, "wb").write(bytes(b))' "$root/$2"
  shift 2
fi
mkdir "$work/data"
"$serve" --port 0 --root "$root" > "$work/address" 2> "$work/server.log" &
server=$!
tries=0
while [ ! -s "$work/address" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "serve-levels did not start:" >&2; cat "$work/server.log" >&2; exit 1
  fi
  sleep 0.1
done
base=$(head -n 1 "$work/address")
"$escape" --headless --script "$script" --data-dir "$work/data" --level-server "$base" "$@"
