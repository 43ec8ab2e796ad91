#!/usr/bin/env bash
# The solver, told to quit in the middle of a search (as a closing terminal or a CI timeout does): the copies of the
# game it makes after that play nothing, and it must not take their silence for a searched-out level, so its result
# says the search was neither complete nor exhausted.
#   solver_quit.sh BIN_DIR SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2

"$bin/solver" 1-0 --level-file "$source/tests/levels/scripts/saw_turn.json" --max-moves 1 --progress 1 \
  > "$work/result.json" 2> "$work/progress.txt" &
search=$!
for _ in $(seq 600); do
  grep -q 'positions expanded' "$work/progress.txt" && break
  sleep 0.1
done
grep -q 'positions expanded' "$work/progress.txt" || fail "the search never began: $(cat "$work/progress.txt")"
kill -TERM "$search"
wait "$search" && fail "a solution from a search told to quit: $(cat "$work/result.json")"
search_ends_with "$work/result.json" '"complete":false' '"exhausted":false'
