#!/usr/bin/env bash
# The sprites example in a real window under Xvfb: it draws, a mouse drag sent by xdotool moves the
# hero, a resize letterboxes the picture, and the scripted player with no display draws the same.
#   example_window.sh BIN_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1

is_hero() { # the hero's warm orange
  read -r r g b <<<"$(pixel "$@")"
  ((r > 200 && g > 120 && g < 235 && b < 130))
}
is_black() {
  read -r r g b <<<"$(pixel "$@")"
  ((r < 8 && g < 8 && b < 8))
}

start_xvfb

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$bin/fallwise-examples" sprites --window 540x960 --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
wid=$(timeout 20 xdotool search --sync --name Fallwise | head -1) || fail "no window appeared: $(cat "$work/game.log")"
sleep 1

# The hero stands at design (540, 300): window (270, 810) in a 540x960 window.
import -window "$wid" "$work/start.png"
is_hero "$work/start.png" 270 810 || fail "the hero is not drawn where the scene puts it ($(pixel "$work/start.png" 270 810))"

xdotool mousemove --window "$wid" 270 810 mousedown 1
for i in $(seq 10); do
  xdotool mousemove --window "$wid" $((270 + i * 13)) $((810 - i * 50))
  sleep 0.03
done
xdotool mouseup 1
sleep 0.5
import -window "$wid" "$work/dragged.png"
is_hero "$work/dragged.png" 400 310 || fail "the drag did not bring the hero to (400, 310) ($(pixel "$work/dragged.png" 400 310))"
is_hero "$work/dragged.png" 270 810 && fail "the hero is still where it started"

# A landscape window letterboxes the portrait picture: bars on both sides.
xdotool windowsize "$wid" 900 600
sleep 1
import -window "$wid" "$work/wide.png"
is_black "$work/wide.png" 100 300 || fail "no bar at the left of a wide window ($(pixel "$work/wide.png" 100 300))"
is_black "$work/wide.png" 800 300 || fail "no bar at the right of a wide window"
is_black "$work/wide.png" 450 300 && fail "nothing drawn in the middle of a wide window"
kill "$game"
game=

# The same drag through the scripted player, with no display at all.
cat >"$work/drag.play" <<PLAY
wait 1
drag 540 300 800 1300 0.4
wait 0.3
shot $work/playtest.png
PLAY
env -u DISPLAY "$bin/playtest" --example sprites "$work/drag.play" || fail "the scripted run failed"
is_hero "$work/playtest.png" 800 620 || fail "the scripted drag did not move the hero ($(pixel "$work/playtest.png" 800 620))"
# The still parts of the picture match the window's (window pixels are half the design's).
for probe in "30 930" "500 700" "60 40"; do
  read -r x y <<<"$probe"
  close_to "$(pixel "$work/dragged.png" "$x" "$y")" "$(pixel "$work/playtest.png" $((x * 2)) $((y * 2)))" 300 ||
    fail "the window and the scripted run differ at ($x, $y)"
done
say passed
