#!/usr/bin/env bash
# The game boots to the title with an empty data folder, and again on the folder that run left
# behind, after the player's progress and settings there were changed: the second run keeps both.
#   boot_twice.sh BIN_DIR SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
data=$work/data
mkdir -p "$data"

"$bin/playtest" --data-dir "$data" "$source/tests/boot/first_run.play" > "$work/first.txt"
grep -q '"scene":1' "$work/first.txt" || fail "the first run did not reach the title: $(cat "$work/first.txt")"
grep -q '"Continue"' "$work/first.txt" || fail "the first run's title has no Continue button"
[[ -s $data/progress.dat ]] || fail "the first run wrote no save"
grep -q '"firstRunDone"' "$data/prefs.json" || fail "the first run did not mark itself done"

# Progress from another writer (two worlds played into) and settings the player changed.
cp "$source/tests/fixtures/foundation/mono_save.bin" "$data/progress.dat"
python3 - "$data/prefs.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
prefs["entries"]["gravityArrows"] = {"int": 0}
prefs["entries"]["musicVolume"] = {"float": 0.5}
json.dump(prefs, open(path, "w"))
PY
cp "$data/progress.dat" "$work/saved.dat"

"$bin/playtest" --data-dir "$data" "$source/tests/boot/later_run.play" > "$work/later.txt"
grep -q '"scene":1' "$work/later.txt" || fail "the later run did not reach the title: $(cat "$work/later.txt")"
cmp -s "$data/progress.dat" "$work/saved.dat" || fail "the later run replaced the saved progress"
[[ $(ls "$data") == $'prefs.json\nprogress.dat' ]] || fail "the later run set files aside: $(ls "$data")"
python3 - "$data/prefs.json" <<'PY' || fail "the later run lost the settings: $(cat "$data/prefs.json")"
import json, sys
entries = json.load(open(sys.argv[1]))["entries"]
assert entries["gravityArrows"] == {"int": 0}, entries
assert abs(entries["musicVolume"]["float"] - 0.5) < 1e-6, entries
assert entries["firstRunDone"] == {"int": 1}, entries
PY
