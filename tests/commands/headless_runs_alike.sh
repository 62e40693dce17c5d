#!/bin/sh
# headless_runs_alike.sh COMMAND: two headless runs of one script, with no
# seed given, write the same snapshot, the menu's random colours included.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'await menu 6000\nwait 12000\nsnapshot %s/run.json\n' "$dir" > "$dir/run.script"
for run in 1 2; do
  "$1" --headless --script "$dir/run.script"
  mv "$dir/run.json" "$dir/$run.json"
done
grep -q BackGround "$dir/1.json"
cmp "$dir/1.json" "$dir/2.json"
