#!/bin/sh
# Start-up with hostile input: CASE is set up in a fresh folder, then the program must exit
# with the code and message wanted, within a minute (a hang fails through timeout's 124).
# usage: hostile_start.sh ESCAPE SHELL_JSON CASE
set -eu
escape=$1; shelljson=$2; case=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
art=$work/art
mkdir "$art" "$work/data"
cp "$here/fixture/shell.json" "$art/"
printf 'wait 40\n' > "$work/ok.play"
run() {
  want=$1; text=$2; shift 2
  "$here/check.sh" "$want" "$text" timeout 60 "$escape" --headless "$@"
}
case $case in
  art_file_link_loop)
    ln -s level1.json "$art/level1.json"
    run 3 "broken art: $art/level1.json: Too many levels of symbolic links" \
      --art-dir "$art" --root fixture --script "$work/ok.play";;
  art_folder_link_loop)
    cp "$art/shell.json" "$art/level1.json"
    ln -s level1 "$art/level1"
    run 3 "broken art: $art/level1: Too many levels of symbolic links" \
      --art-dir "$art" --root fixture --script "$work/ok.play";;
  art_link_to_device)
    ln -sf /dev/zero "$art/shell.json"
    run 3 "broken art: $art/shell.json: is not a regular file" \
      --art-dir "$art" --root fixture --script "$work/ok.play";;
  data_dir_empty)
    run 2 "--data-dir needs a folder, not an empty path" \
      --art-dir "$art" --root fixture --script "$work/ok.play" --data-dir "";;
  script_folder)
    run 2 "cannot read the script $work: is not a regular file" --art-dir "$art" --root fixture --script "$work";;
  script_device)
    run 2 "cannot read the script /dev/zero: is not a regular file" --art-dir "$art" --root fixture --script /dev/zero;;
  script_too_large)
    head -c 1048577 /dev/zero | tr '\0' '#' > "$work/big.play"
    run 2 "cannot read the script $work/big.play: is larger than 1048576 bytes" \
      --art-dir "$art" --root fixture --script "$work/big.play";;
  script_missing)
    run 2 "cannot read the script $work/none.play: it is not there" --art-dir "$art" --root fixture --script "$work/none.play";;
  store_fifo)
    # The shell opens the progress store at start-up; a FIFO in its place is refused at once.
    cp "$shelljson" "$art/shell.json"
    mkfifo "$work/data/Keltrum.json"
    run 0 "Keltrum.json: is not a regular file" --art-dir "$art" --script "$work/ok.play" --data-dir "$work/data";;
  *) echo "unknown case $case"; exit 2;;
esac
