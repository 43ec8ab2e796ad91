#!/usr/bin/env bash
# The solver, searching two positions at once, on a level with a turning saw: the saw's square blade looks the same
# after a quarter of a turn, so waiting through a quarter turn's worth of phases reaches every moment that matters,
# and a search that may wait 26 times in a row (half a whole turn's waits) must still call itself complete. Its
# solution is the recorded one and replays at every frame rate CI plays at.
#   solver_saw.sh BIN_DIR SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
level=$source/tests/levels/scripts/saw_turn

"$bin/solver" 1-0 --level-file "$level.json" --max-moves 1 --max-waits 26 --jobs 2 --out "$work/found.play" \
  > "$work/result.json" || fail "no solution: $(cat "$work/result.json")"
search_ends_with "$work/result.json" '"found":true' '"complete":true' '"checked":true' '"timed":true'
replays_as_recorded "$level" "$work/found.play"
