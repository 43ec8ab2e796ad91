#!/bin/bash
# Replays a level's four-star solution through real touches at one frame rate, and checks that the
# level ends complete, with four stars and its collectible taken. A level file, when given, stands in
# for level W-L.
#   solution_replay.sh PLAYTEST_DIR SCRIPT W-L FPS [LEVEL_FILE]
set -uo pipefail
playtest="$1/playtest"
script="$2"
level="$3"
fps="$4"
file=()
if [ $# -ge 5 ]; then file=(--level-file "$5"); fi
output=$( (cat "$script"; echo state) | "$playtest" --fps "$fps" --level "$level" "${file[@]}" -)
status=$?
last=$(tail -n 1 <<<"$output")
if [ $status -ne 0 ]; then
  echo "playtest failed on $script at $fps fps"
  exit 1
fi
for want in '"state":"LevelCompleteState"' '"stars":4' '"collected":true'; do
  if ! grep -qF "$want" <<<"$last"; then
    echo "$level at $fps fps ends without $want: $last"
    exit 1
  fi
done
