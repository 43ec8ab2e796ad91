#!/usr/bin/env bash
# The game in a real window under Xvfb, played with the mouse: the title's Continue, the selection's
# first level button and its panel's Play, the first visit's intro, and level 0-0's four swipes to the goal. The scripted player, with no display,
# plays the same level; the two final frames must match.
#   play_window.sh BIN_DIR [SHOTS_DIR]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
shots=${2:-$work}
is_level_frame() { # the blue frame of a level button of the first world
  read -r r g b <<<"$(pixel "$@")"
  ((r < 110 && g > 120 && g < 180 && b > 190))
}

start_xvfb

mkdir -p "$work/data"
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$bin/fallwise" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
wid=$(timeout 20 xdotool search --sync --name Fallwise | head -1) || fail "no window appeared: $(cat "$work/game.log")"
xdotool windowsize "$wid" 540 960
sleep 4 # the title's intro, then its bubbles open
shot() { import -window "$wid" "$shots/$1.png"; }

# The title: Continue's disc is centred 36% of the height above the bottom, at half scale in this window.
shot window_title
is_play_button "$shots/window_title.png" 215 614 || fail "no Continue on the title ($(pixel "$shots/window_title.png" 215 614))"
xdotool mousemove --window "$wid" 270 614 click 1
sleep 2
# The selection opens on the first world's map, its first level 470 design pixels below the top.
shot window_select
is_level_frame "$shots/window_select.png" 312 235 || fail "no first level on the selection ($(pixel "$shots/window_select.png" 312 235))"
xdotool mousemove --window "$wid" 270 235 click 1
sleep 1.5
# The level panel: Play sits 540 design pixels below the centre.
shot window_panel
is_play_button "$shots/window_panel.png" 230 750 || fail "no Play on the level panel ($(pixel "$shots/window_panel.png" 230 750))"
xdotool mousemove --window "$wid" 270 750 click 1
sleep 3.5 # the level loads and its intro text fades in over two seconds
shot window_intro
xdotool mousemove --window "$wid" 270 300 click 1
sleep 1.5

# A quick stroke from the middle of the play field, in window pixels.
swipe() {
  xdotool mousemove --window "$wid" 270 520 mousedown 1
  for i in 1 2 3 4 5 6; do
    xdotool mousemove --window "$wid" $((270 + $1 * i / 6)) $((520 + $2 * i / 6))
    sleep 0.015
  done
  xdotool mouseup 1
}
swipe 230 0
sleep 0.2
shot window_turn
sleep 2.3
shot window_landed
swipe 0 -300
sleep 2.5
swipe -230 0
sleep 2.5
swipe 0 300
sleep 0.35
shot window_fall
sleep 5 # the goal takes the player, who celebrates; then time stands still
shot window_goal
kill "$game"
game=

cat >"$work/goal.play" <<PLAY
swipe right
until rest
swipe up
until rest
swipe left
until rest
swipe down
until complete
wait 3
shot $work/playtest_goal.png
PLAY
env -u DISPLAY "$bin/playtest" --level 0-0 "$work/goal.play" || fail "the scripted run failed"
for probe in "270 610" "20 900" "520 850" "100 300"; do
  read -r x y <<<"$probe"
  close_to "$(pixel "$shots/window_goal.png" "$x" "$y")" "$(pixel "$work/playtest_goal.png" $((x * 2)) $((y * 2)))" 600 ||
    fail "the window did not end where the scripted run does, at the goal ($x, $y: $(pixel "$shots/window_goal.png" "$x" "$y") against $(pixel "$work/playtest_goal.png" $((x * 2)) $((y * 2))))"
done
say passed
