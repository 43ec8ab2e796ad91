#!/usr/bin/env bash
# The solver, on swipes alone, on a level whose laser blocks the way for two seconds in four: it must find that
# waiting is the way, say its search was complete, write the recorded solution again, and that solution must
# replay at every frame rate CI plays at.
#   solver_timed.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1
source=$2
level=$source/tests/levels/scripts/laser_wait
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "solver_timed: $*" >&2
  exit 1
}

"$bin/solver" 1-0 --level-file "$level.json" --max-moves 4 --no-walks --out "$work/found.play" > "$work/result.json" ||
  fail "no solution: $(cat "$work/result.json")"
for want in '"found":true' '"complete":true' '"checked":true' '"timed":true'; do
  grep -qF "$want" "$work/result.json" || fail "the search ends without $want: $(cat "$work/result.json")"
done
grep -q '^wait 0.3333$' "$work/found.play" || fail "the solution does not wait: $(cat "$work/found.play")"
diff -u "$level.play" "$work/found.play" || fail "the solution differs from the recorded one"
for fps in 30 60 144; do
  bash "$source/tests/integration/solution_replay.sh" "$bin" "$work/found.play" 1-0 "$fps" "$level.json"
done
