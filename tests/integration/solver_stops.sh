#!/usr/bin/env bash
# The solver on a level whose road walks part of the way up a wall and swipes from there into a side passage:
# walking only to walls and ledges it searches every road of up to three moves and finds none; lifting the walk at
# the passage's cell it finds the road of one move, says its search was complete, writes the recorded solution
# again, and that solution replays at every frame rate CI plays at.
#   solver_stops.sh BIN_DIR SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
level=$source/tests/levels/scripts/wall_stop

"$bin/solver" 1-0 --level-file "$level.json" --max-moves 3 --no-stops > "$work/whole.json" &&
  fail "a solution without part-way stops: $(cat "$work/whole.json")"
search_ends_with "$work/whole.json" '"found":false' '"exhausted":true'

"$bin/solver" 1-0 --level-file "$level.json" --max-moves 3 --out "$work/found.play" > "$work/found.json" ||
  fail "no solution: $(cat "$work/found.json")"
search_ends_with "$work/found.json" '"found":true' '"moves":1' '"complete":true' '"checked":true'
grep -q '^walk up ' "$work/found.play" || fail "the solution does not walk up the wall: $(cat "$work/found.play")"
replays_as_recorded "$level" "$work/found.play"
