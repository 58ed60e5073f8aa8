#!/bin/sh
# cmake --install to a temporary prefix, the prefix moved elsewhere, then the installed program
# started headless: it finds the art installed beside it, not the build's.
# usage: installed.sh BUILD_DIR FIXTURE_DIR
set -eu
build=$1; fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
mv "$work/first" "$work/prefix"
p=$work/prefix
for f in bin/escape share/escape/art/shell.json share/escape/art/level1.json share/escape/art/audio \
         share/applications/escape.desktop share/icons/hicolor/scalable/apps/escape.svg; do
  [ -e "$p/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -qx 'Exec=escape' "$p/share/applications/escape.desktop"
grep -qx 'Icon=escape' "$p/share/applications/escape.desktop"
# The game itself, to its title page.
printf '%s\n' 'wait 5200' 'expect shell.page == "playPage"' > "$work/title.play"
"$p/bin/escape" --headless --script "$work/title.play"
# The installed art is the art read: swapped for the fixture's, the fixture is what plays.
cp "$fixture/shell.json" "$p/share/escape/art/shell.json"
out=$("$p/bin/escape" --headless --root fixture --script "$fixture/../pass.play")
case "$out" in *"[fixture]"*) ;; *) echo "the installed program did not read its own art:"; echo "$out"; exit 1;; esac
