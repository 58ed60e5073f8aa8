#!/bin/sh
# Runs a program on a virtual X display; exit 77 (skipped) when there is none to be had.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is not installed (Debian packages xvfb and xauth)"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
