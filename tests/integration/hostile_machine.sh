#!/usr/bin/env bash
# The game on a machine that works against it: a full disk, a read-only data folder, damaged and empty files
# of the player's, a missing content file, two copies on one data folder, a locale with a decimal comma, paths
# with spaces and letters beyond ASCII. Each case says clearly what is wrong, once, where there is something
# to say, and loses nothing that was saved.
#   hostile_machine.sh BIN_DIR SOURCE_DIR [CASE...]
# The full disk and the read-only folder are real file systems, mounted in a namespace of the test's own; on a
# machine that allows no such namespace those two cases are skipped, and the engine's injected write failures
# (tests of the save and of the preferences) stand in for them.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
shift 2

# A data folder in which the first world's levels 0-0 to 0-3 are finished, and its files' fingerprint.
made=$work/made
"$bin/make_save" "$made" --through 0-3 --stars 3 >/dev/null
fingerprint() { (cd "$1" && md5sum progress.dat prefs.json); }

# run NAME DATA SCRIPT [playtest options...]: plays SCRIPT (text) on DATA, with the environment's words in the
# caller's `run_env` if it has any; the log goes to $work/NAME.log, the output to $work/NAME.txt, the status to
# $status.
run() {
  local name=$1 data=$2 script=$3
  shift 3
  status=0
  printf '%s\n' "$script" | env "${run_env[@]}" "$bin/playtest" --data-dir "$data" --log "$work/$name.log" "$@" - >"$work/$name.txt" \
    2>"$work/$name.err" || status=$?
}
# count NAME TYPE PATTERN: how many TYPE lines of NAME's log match PATTERN.
count() { grep -cE "^$2: .*$3" "$work/$1.log" || true; }
# The only warnings and errors in NAME's log are those that match PATTERN, and there is exactly one.
said_once() {
  local name=$1 pattern=$2
  local all matched
  all=$(grep -cE '^(warning|error|exception): ' "$work/$name.log" || true)
  matched=$(grep -cE "^(warning|error): .*$pattern" "$work/$name.log" || true)
  ((matched == 1 && all == 1)) || fail "$name: wanted one message matching '$pattern', got: $(grep -E '^(warning|error|exception)' "$work/$name.log")"
}
quiet() {
  local name=$1
  [[ $status -eq 0 ]] || fail "$name: the run failed ($status): $(cat "$work/$name.err")"
  ! grep -E '^(warning|error|exception): ' "$work/$name.log" || fail "$name: the run logged the above"
}
played_through() { ! grep -E '^playtest: (line|cannot)' "$work/$1.err" || fail "$1: the script stopped"; }
has_progress() { # NAME COMPLETED: the run's last state knows that many levels completed
  local completed
  read -r completed _ <<<"$(progress_of "$work/$1.txt")"
  [[ ${completed:-} == "$2" ]] || fail "$1: the game knows ${completed:-no} levels completed, not $2"
}

# Through the title to the selection: the screens that read the player's files.
road=$'until scene 1\nwait 3\nstate\nclick Continue\nuntil scene 2\nwait 1\nstate'
# finish W-L: the level won by its solution, which saves, and its panel's way back to the selection.
finish() { printf '%s\nwait 3\nstate\nclick LevelSelectButton\nuntil scene 2\nstate' "$(solution "$1")"; }

# In a mount namespace of our own (as root, or as a user mapped to root), with a small tmpfs at DIR.
namespace=()
for try in "unshare -rm" "unshare -m"; do
  if $try bash -c "mount -t tmpfs -o size=1m tmpfs '$work'" 2>/dev/null; then
    read -ra namespace <<<"$try"
    break
  fi
done
in_namespace() { "${namespace[@]}" "$@"; }
can_mount() { ((${#namespace[@]})); }

# unwritable NAME SIZE PATTERN COMPLETED: level 0-4 won and saved on a data folder in a tmpfs of SIZE that is
# filled up (NAME full) or made read-only (NAME ro) first. One message matches PATTERN, the script plays through,
# the files on the tmpfs are as they were, and the run's last state knows COMPLETED levels.
case_unwritable() {
  local name=$1 size=$2 pattern=$3 completed=$4
  in_namespace bash -c "$(declare -f run said_once fail say fingerprint played_through progress_of has_progress solution finish)
    set -euo pipefail; bin='$bin' source='$source' work='$work' test_name='$test_name'
    disk=\$work/disk; mkdir -p \"\$disk\"
    mount -t tmpfs -o size=$size tmpfs \"\$disk\"
    cp -a '$made' \"\$disk/data\"
    before=\$(fingerprint \"\$disk/data\")
    if [[ $name == full ]]; then dd if=/dev/zero of=\"\$disk/filler\" bs=4k 2>/dev/null || true
    else mount -o remount,ro \"\$disk\"; fi
    run $name \"\$disk/data\" \"\$(finish 0-4)\" --level 0-4
    said_once $name '$pattern'
    played_through $name
    has_progress $name $completed
    [[ \$(fingerprint \"\$disk/data\") == \"\$before\" ]] || fail '$name: the files changed'
    [[ -z \$(find \"\$disk/data\" -name '*.tmp-*') ]] || fail '$name: half-written files were left'
    if [[ $name == full ]]; then
      rm \"\$disk/filler\"
      run after_full \"\$disk/data\" 'until scene 1'\$'\\nstate'
      has_progress after_full 4
    fi"
}

case_full_disk() {
  if can_mount; then
    case_unwritable full 2m 'cannot be written.*No space left on device' 5
    say "full disk: one message, the saved progress kept"
  else
    say "full disk: skipped, no mount namespace here"
  fi
}

case_read_only() {
  if can_mount; then
    case_unwritable ro 4m 'cannot be written.*Read-only file system' 5
    say "read-only folder: one message, the files untouched, play goes on"
  else
    say "read-only folder: skipped, no mount namespace here"
  fi
}

# Each of the player's files damaged and empty: one clear message, the bad file kept aside where it holds
# what the player made, and the rest of what was saved still there.
case_spoiled_files() {
  local file kind data
  for file in progress.dat prefs.json remote_config.json; do
    for kind in damaged empty; do
      data=$work/spoiled-$file-$kind
      cp -a "$made" "$data"
      [[ $file == remote_config.json ]] && echo '{"swipeWidthPercent": 25}' >"$data/remote_config.json" &&
        run "cache-$file-$kind" "$data" $'until scene 1\nwait 1'
      if [[ $kind == empty ]]; then : >"$data/$file"; else head -c 300 "$made/progress.dat" | tr 'A-Za-z' '{[:]}' >"$data/$file"; fi
      cp "$data/$file" "$work/spoilt"
      run "$file-$kind" "$data" "$road"
      played_through "$file-$kind"
      case $file in
      progress.dat)
        said_once "$file-$kind" "save file .* cannot be read"
        cmp -s "$work/spoilt" "$data/progress.unreadable.dat" || fail "$file-$kind: the unreadable save was not kept aside"
        has_progress "$file-$kind" 0
        ;;
      prefs.json)
        said_once "$file-$kind" "preferences .* are damaged"
        cmp -s "$work/spoilt" "$data/prefs.damaged.json" || fail "$file-$kind: the damaged preferences were not kept aside"
        has_progress "$file-$kind" 4 # a damaged settings file is no first run: the progress stays
        ;;
      remote_config.json)
        said_once "$file-$kind" "remote configuration unreadable .* cached values"
        has_progress "$file-$kind" 4
        ;;
      esac
      # The next start has nothing more to say, but that the remote file is still unreadable.
      run "again-$file-$kind" "$data" "$road"
      [[ $file == remote_config.json ]] || quiet "again-$file-$kind"
    done
  done
  say "damaged and empty save, preferences and remote configuration: one message each, nothing else lost"
}

# A content file missing: a table the game cannot start without, and one level.
case_missing_content() {
  local root=$work/root
  mkdir -p "$root"
  cp -a "$source/content" "$root/content"
  local table=English/level_catalog.json
  mv "$root/content/streaming/$table" "$work/table"
  status=0
  FALLWISE_ROOT=$root run no_table "$work/no-table" 'until scene 1' || true
  [[ $status -ne 0 ]] || fail "no_table: the game started without $table"
  grep -qF "$(basename "$table")" "$work/no_table.log" || fail "no_table: the message does not name $table"
  (($(count no_table error 'cannot start') == 1)) || fail "no_table: $(cat "$work/no_table.log")"
  mv "$work/table" "$root/content/streaming/$table"

  rm "$root/content/resources/levels/0-4.json"
  cp -a "$made" "$work/no-level"
  FALLWISE_ROOT=$root run no_level "$work/no-level" \
    $'until scene 1\nwait 3\nclick Continue\nuntil scene 2\nwait 1\nclick Canvas/LevelPanel/Snap/Pages/Page0-4/Play\nwait 2\nuntil scene 2\nwait 1\nstate'
  played_through no_level
  (($(count no_level error 'no readable level') == 1)) || fail "no_level: $(cat "$work/no_level.log")"
  has_progress no_level 4
  say "missing content: named once, the game says it cannot go on, or goes back to the menu"
}

# Two copies on one data folder: the second says so and stops; the first plays on and keeps its progress.
case_two_copies() {
  local data=$work/shared
  cp -a "$made" "$data"
  # The first copy keeps to the real clock, so that it still holds the folder when the second one starts.
  printf '%s\n' "$(solution 0-4)" state 'wait 20' | "$bin/playtest" --real-time --data-dir "$data" --level 0-4 --log "$work/first.log" - \
    >"$work/first.txt" 2>&1 &
  local first=$!
  for _ in $(seq 300); do
    if grep -q '"progress"' "$work/first.txt" 2>/dev/null; then break; fi
    sleep 0.1
  done
  grep -q '"progress"' "$work/first.txt" || fail "first: the first copy did not get into its level: $(cat "$work/first.txt")"
  run second "$data" 'until scene 1'
  [[ $status -eq 2 ]] || fail "second: a second copy started on the same folder ($status)"
  grep -q "Another copy of Fallwise is running with the data folder" "$work/second.err" || fail "second: $(cat "$work/second.err")"
  kill -KILL $first
  wait $first 2>/dev/null || true
  run third "$data" $'until scene 1\nstate'
  quiet third
  has_progress third 5
  say "two copies: the second stops with a message, the first one's progress is kept"
}

# A locale with a decimal comma changes nothing the game writes or shows. The locale is made when the machine
# lacks it.
case_comma_locale() {
  local locales=$work/locales comma=(LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8)
  mkdir -p "$locales"
  if [[ $(env "${comma[@]}" printf '%.1f' 0.5 2>/dev/null) != 0,5 ]]; then
    localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>/dev/null || {
      say "comma locale: skipped, no de_DE.UTF-8 and no way to make it"
      return
    }
    comma+=(LOCPATH="$locales")
  fi
  [[ $(env "${comma[@]}" printf '%.1f' 0.5) == 0,5 ]] || fail "comma: the locale has no decimal comma"
  local script
  script=$(finish 0-4)
  cp -a "$made" "$work/plain"
  cp -a "$made" "$work/comma"
  LC_ALL=C run plain "$work/plain" "$script" --level 0-4
  quiet plain
  local run_env=("${comma[@]}")
  run comma "$work/comma" "$script" --level 0-4
  quiet comma
  diff <(sed 's/"frame":[0-9]*,//' "$work/plain.txt") <(sed 's/"frame":[0-9]*,//' "$work/comma.txt") ||
    fail "comma: the game shows other numbers"
  cmp -s "$work/plain/progress.dat" "$work/comma/progress.dat" || fail "comma: the save differs"
  cmp -s "$work/plain/prefs.json" "$work/comma/prefs.json" || fail "comma: the settings differ"
  say "comma locale: the same numbers shown and written"
}

# The game installed, and its player's data kept, under paths with spaces and letters beyond ASCII.
case_odd_paths() {
  local root="$work/Mes jeux/Fallwisé — 落下"
  local data="$work/Dätä des Spielers/ü ß ø"
  mkdir -p "$root"
  cp -a "$source/content" "$root/content"
  FALLWISE_ROOT=$root run odd "$data" "$(finish 0-0)" --level 0-0
  quiet odd
  FALLWISE_ROOT=$root run odd_again "$data" $'until scene 1\nstate'
  quiet odd_again
  has_progress odd_again 1
  say "odd paths: played, saved and found again"
}

cases=("$@")
((${#cases[@]})) || cases=(full_disk read_only spoiled_files missing_content two_copies comma_locale odd_paths)
for c in "${cases[@]}"; do "case_$c"; done
