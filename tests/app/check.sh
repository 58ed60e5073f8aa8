#!/bin/sh
# usage: check.sh CODE TEXT COMMAND...: the command exits with CODE and prints TEXT.
want=$1; text=$2; shift 2
out=$("$@" 2>&1); code=$?
printf '%s\n' "$out"
[ "$code" = "$want" ] || { echo "exit $code, wanted $want"; exit 1; }
case "$out" in *"$text"*) ;; *) echo "output lacks: $text"; exit 1;; esac
