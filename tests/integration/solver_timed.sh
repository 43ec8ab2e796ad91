#!/usr/bin/env bash
# The solver, on swipes alone, on a level whose laser blocks the way for two seconds in four: it must find that
# waiting is the way, say its search was complete, write the recorded solution again, and that solution must
# replay at every frame rate CI plays at.
#   solver_timed.sh BIN_DIR SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
level=$source/tests/levels/scripts/laser_wait

"$bin/solver" 1-0 --level-file "$level.json" --max-moves 4 --no-walks --out "$work/found.play" > "$work/result.json" ||
  fail "no solution: $(cat "$work/result.json")"
search_ends_with "$work/result.json" '"found":true' '"complete":true' '"checked":true' '"timed":true'
grep -q '^wait 0.3333$' "$work/found.play" || fail "the solution does not wait: $(cat "$work/found.play")"
replays_as_recorded "$level" "$work/found.play"
