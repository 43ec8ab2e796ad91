#!/usr/bin/env bash
# `cmake --install` gives a game that runs from any folder. The build is installed into a fresh prefix, which is
# then moved whole; the installed game, started from an unrelated folder in a window under Xvfb, reaches its title
# with no error or warning logged. The tree holds the icon at its sizes and a valid desktop entry. With the title scene taken
# out of the installed content the start fails, so the content came from the install and not from the source tree.
#   install_run.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$1

cmake --install "$build" --prefix "$work/first place" >"$work/install.log" 2>&1 ||
  fail "the install failed: $(cat "$work/install.log")"
prefix="$work/moved élsewhere"
mv "$work/first place" "$prefix"

share=$prefix/share
for file in bin/fallwise share/fallwise/content/settings/project.json share/applications/fallwise.desktop \
  share/icons/hicolor/scalable/apps/fallwise.svg; do
  [[ -e $prefix/$file ]] || fail "the install has no $file"
done
[[ -e $share/fallwise/content/resources/examples ]] && fail "the install carries the example scenes' content"
for size in 16 24 32 48 64 128 256 512; do
  png=$share/icons/hicolor/${size}x${size}/apps/fallwise.png
  [[ -s $png ]] || fail "the install has no icon of $size pixels"
  [[ $(identify -format "%wx%h" "$png") == "${size}x${size}" ]] || fail "the $size-pixel icon is $(identify -format "%wx%h" "$png")"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/fallwise.desktop" || fail "the desktop entry is not valid"
fi

start_xvfb
mkdir "$work/elsewhere"
cd "$work/elsewhere"

# Starts the installed game on a data folder of its own; its output goes to $work/NAME.log.
start() {
  env -u SDL_VIDEODRIVER -u FALLWISE_ROOT SDL_AUDIODRIVER=dummy "$prefix/bin/fallwise" --data-dir "$work/data-$1" \
    >"$work/$1.log" 2>&1 &
  game=$!
}

start title
wid=$(timeout 20 xdotool search --sync --name Fallwise | head -1) || fail "no window appeared: $(cat "$work/title.log")"
xdotool windowsize "$wid" 540 960
sleep 4 # the title's intro, then its bubbles open
import -window "$wid" "$work/title.png"
# Continue's disc is centred 36% of the height above the bottom.
is_play_button "$work/title.png" 215 614 || fail "the installed game shows no title ($(pixel "$work/title.png" 215 614))"
kill -0 "$game" 2>/dev/null || fail "the installed game stopped: $(cat "$work/title.log")"
kill "$game"
wait "$game" 2>/dev/null || true
game=
grep -E "^(error|warning|exception): " "$work/title.log" && fail "the installed game logged a fault: $(cat "$work/title.log")"
[[ -s $work/data-title/progress.dat ]] || fail "the installed game wrote no save"

rm "$share/fallwise/content/scenes/title.json"
start missing
sleep 4
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=
grep -q "title.json" "$work/missing.log" || fail "without its installed title scene the game did not say so: $(cat "$work/missing.log")"
say passed
