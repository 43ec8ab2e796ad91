#!/usr/bin/env bash
# The game killed (SIGKILL) at random moments while it plays and saves, over and over on one data folder:
# every next start finds the progress of before the kill or after it, never less, never a damaged file, and
# nothing the killed run left half-written lying about.
#   save_kill.sh BIN_DIR SOURCE_DIR [KILLS [SEED]]
# Each run plays the next unfinished level of the first world, pausing and going on again and again before and
# after: finishing a level saves, and so does every pause and the replay. The kill lands anywhere from the boot
# to the last pause.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
kills=${3:-200}
RANDOM=${4:-12}
data=$work/data
mkdir -p "$data"
levels=(0-0 0-1 0-2 0-3 0-4 0-5 0-6 0-7)

"$bin/playtest" --data-dir "$data" "$source/tests/boot/first_run.play" >/dev/null || fail "the first start failed"

script_for() { # LEVEL: pause after pause, the level's solution, a replay, and pause after pause again
  local pauses=$'repeat 10\nclick PauseButton\nwait 0.3\nclick ResumeButton\nwait 0.3\nend'
  printf '%s\n' state "until rest" "$pauses"
  solution "$1"
  printf '%s\n' "wait 3" "click ReplayButton" "wait 1" "until scene 4" "until rest" "$pauses"
}

# One whole run, to learn how long a run lasts.
script_for 0-0 >"$work/run.play"
cp -r "$data" "$work/timing"
start=$(date +%s%N)
"$bin/playtest" --data-dir "$work/timing" --level 0-0 "$work/run.play" >"$work/timing.txt" 2>&1 ||
  fail "a whole run failed: $(cat "$work/timing.txt")"
span_ms=$((($(date +%s%N) - start) / 1000000))
rm -rf "$work/timing"

completed=0 stars=0 torn=0 checked=0
# One kill in two hundred to one in twenty lands inside a write, the fewest when the machine is busy with other work
# and the writes are quick beside the run. One in a hundred shows that the kills reach the saves: while the asked-for
# kills have cut fewer writes short than that, the kills go on, up to five times as many.
want=$((kills / 100))
for ((i = 1; i <= kills || (torn < want && i <= 5 * kills); i++)); do
  level=${levels[$((completed < ${#levels[@]} ? completed : ${#levels[@]} - 1))]}
  script_for "$level" >"$work/run.play"
  "$bin/playtest" --data-dir "$data" --level "$level" --log "$work/log.txt" "$work/run.play" >"$work/out.txt" 2>&1 &
  game=$!
  delay_ms=$((RANDOM * RANDOM % (span_ms + 1)))
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true

  # What this start found of the last one's progress.
  if read -r now_completed now_stars < <(progress_of "$work/out.txt"); then
    ((now_completed >= completed && now_stars >= stars)) ||
      fail "kill $i: the start found $now_completed levels and $now_stars stars where $completed and $stars were kept"
    ((now_completed <= completed + 1)) || fail "kill $i: $now_completed levels completed, from $completed"
    completed=$now_completed stars=$now_stars
    checked=$((checked + 1))
  fi
  if grep -E '^(error|exception): ' "$work/log.txt"; then fail "kill $i (after ${delay_ms} ms): errors were logged"; fi
  # The only files are the game's own; a temporary one is a write the kill cut short.
  for file in "$data"/*; do
    case $(basename "$file") in
    prefs.json | progress.dat | analytics.jsonl | remote_config.cache.json) ;;
    *.tmp-*) torn=$((torn + 1)) ;;
    *) fail "kill $i: the data folder holds $(basename "$file")" ;;
    esac
  done
done

# A last start, not killed: it finds the last progress and leaves no half-written file behind.
echo state >"$work/last.play"
"$bin/playtest" --data-dir "$data" "$work/last.play" >"$work/out.txt" 2>&1 || fail "the last start failed: $(cat "$work/out.txt")"
read -r last_completed last_stars < <(progress_of "$work/out.txt")
((last_completed >= completed && last_stars >= stars)) || fail "the last start lost progress"
leftover=$(find "$data" -name '*.tmp-*')
[[ -z $leftover ]] || fail "the last start left the half-written files of killed runs: $leftover"
say "$((i - 1)) kills in runs of ${span_ms} ms; $torn cut a write short; $checked starts checked; $last_completed levels kept"
((last_completed >= 3)) || fail "only $last_completed levels were finished: the kills came too early to test the saves"
((torn >= want)) || fail "only $torn of $((i - 1)) kills cut a write short: too few to test the saves"
