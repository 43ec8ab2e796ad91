# shellcheck shell=bash
# Sourced first by every integration test: strict mode, a scratch folder that goes when the test ends (KEEP=1
# keeps it), failures that name the test, and the helpers that more than one test uses. The helpers read the
# test's `bin` (the programs' folder) and `source` (the source tree) where they need them.
#   source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
set -euo pipefail
test_name=$(basename "$0" .sh)
work=$(mktemp -d)
# Ends what the test left running in the background: the game ($game) and the X server ($xvfb).
clean_up() {
  [[ -n ${game:-} ]] && kill "$game" 2>/dev/null || true
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
  [[ -n ${KEEP:-} ]] || rm -rf "$work"
}
trap clean_up EXIT
fail() {
  echo "$test_name: $*" >&2
  exit 1
}
say() { echo "$test_name: $*"; }

# solution W-L: the level's recorded four-star solution, less its comments.
solution() { grep -v '^#' "$source/tests/solutions/$1.play"; }
# progress_of FILE: "COMPLETED STARS" from the last state line of a run's output, or nothing when it printed none.
progress_of() { sed -n 's/.*"progress":{"completed":\([0-9]*\),"stars":\([0-9]*\).*/\1 \2/p' "$1" | tail -1; }

# search_ends_with FILE TEXT...: the solver's result holds every TEXT.
search_ends_with() {
  local want
  for want in "${@:2}"; do
    grep -qF "$want" "$1" || fail "the search ends without $want: $(cat "$1")"
  done
}
# replays_as_recorded LEVEL FOUND: the solution the solver wrote for the level file LEVEL.json, standing in for
# level 1-0, is the one recorded in LEVEL.play, and it replays at every frame rate CI plays at.
replays_as_recorded() {
  diff -u "$1.play" "$2" || fail "the solution differs from the recorded one"
  local fps
  for fps in 30 60 144; do
    bash "$source/tests/integration/solution_replay.sh" "$bin" "$2" 1-0 "$fps" "$1.json"
  done
}

# An X server of the test's own, on a display it picks itself among those no other server holds (tests run side
# by side); DISPLAY points at it once it answers.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break || sleep 0.1; done
  [[ -s $work/display ]] || fail "the X server did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$(head -n 1 "$work/display")
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break || sleep 0.1; done
}
# pixel FILE X Y: "R G B" of one pixel of a PNG.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
# close_to "R G B" "R G B" LIMIT: two colours whose squared distance is under LIMIT.
close_to() {
  read -r r1 g1 b1 <<<"$1"
  read -r r2 g2 b2 <<<"$2"
  local d=$(((r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2)))
  ((d < $3))
}
# is_play_button FILE X Y: the title's orange disc, and the level panel's orange Play.
is_play_button() {
  read -r r g b <<<"$(pixel "$@")"
  ((r > 220 && g > 130 && g < 190 && b < 100))
}
