#!/usr/bin/env bash
# Replays a level's four-star solution through real touches at one frame rate, and checks that the
# level ends complete, with four stars and its collectible taken. A level file, when given, stands in
# for level W-L.
#   solution_replay.sh PLAYTEST_DIR SCRIPT W-L FPS [LEVEL_FILE]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
playtest="$1/playtest"
script="$2"
level="$3"
fps="$4"
file=()
if [ $# -ge 5 ]; then file=(--level-file "$5"); fi
output=$( (cat "$script"; echo state) | "$playtest" --fps "$fps" --level "$level" "${file[@]}" -) ||
  fail "playtest failed on $script at $fps fps"
last=$(tail -n 1 <<<"$output")
for want in '"state":"LevelCompleteState"' '"stars":4' '"collected":true'; do
  grep -qF "$want" <<<"$last" || fail "$level at $fps fps ends without $want: $last"
done
