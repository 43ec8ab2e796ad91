#!/usr/bin/env bash
# The player closes the window (the window system's close and quit) in every scene and in the middle of things:
# the game ends at once with status 0, says nothing, and the next start finds all that was saved.
#   window_close.sh BIN_DIR SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
made=$work/made
"$bin/make_save" "$made" --through 0-3 --stars 3 >/dev/null

# NAME|OPTIONS|SCRIPT|LEVELS: the run closes the window at the end of SCRIPT; the next start knows LEVELS done.
cases=(
  "title intro||until scene 1|4"
  "title|--platform android|until scene 1\nwait 3\nkey Escape\nwait 1|4"
  "selection||until scene 1\nwait 3\nclick Continue\nuntil scene 2\nwait 1|4"
  "scene load||until scene 1\nwait 3\nclick Continue\nwait 0.3|4"
  "paged menu|--scene 3|wait 1|4"
  "level intro|--level 0-4|wait 0.1|4"
  "level play|--level 0-4|until rest\nswipe down\nwait 0.2|4"
  "pause|--level 0-4|until rest\nclick PauseButton\nwait 0.5|4"
  # Between the goal and the level's panel: the win was saved as the player reached the goal.
  "level end|--level 0-4|$(solution 0-4 | grep -v 'until complete' | sed -z 's/\n/\\n/g')wait 0.3|5"
  "level complete|--level 0-4|$(solution 0-4 | sed -z 's/\n/\\n/g')wait 3|5"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name options script levels <<<"$entry"
  data=$work/$name
  cp -a "$made" "$data"
  read -ra opts <<<"$options"
  status=0
  printf '%b\nquit\n' "$script" | "$bin/playtest" --data-dir "$data" --log "$work/log.txt" "${opts[@]}" - \
    >"$work/out.txt" 2>"$work/err.txt" || status=$?
  ((status == 0)) || fail "$name: closing the window failed ($status): $(cat "$work/err.txt")"
  ! grep -E '^(warning|error|exception): ' "$work/log.txt" || fail "$name: closing the window logged the above"
  [[ -z $(find "$data" -name '*.tmp-*') ]] || fail "$name: half-written files were left"
  printf 'state\n' | "$bin/playtest" --data-dir "$data" - >"$work/next.txt" 2>&1 || fail "$name: the next start failed: $(cat "$work/next.txt")"
  grep -q "\"progress\":{\"completed\":$levels," "$work/next.txt" ||
    fail "$name: the next start does not know $levels levels done: $(cat "$work/next.txt")"
done
say "closed in ${#cases[@]} places, each cleanly"
