#!/usr/bin/env bash
# The whole game by touch: a first start from an empty data folder plays the road of tests/road/first_run.play,
# and a second start on the folder it left finds what the first one kept (tests/road/second_run.play). The
# analytics file holds an event for every level ended, the death and the retry among them. With --window the
# same road is played in a real window under Xvfb, every touch made with the X server's mouse.
#   full_road.sh BIN_DIR SOURCE_DIR [--window]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
mode=()
if [[ ${3:-} == --window ]]; then
  start_xvfb
  unset SDL_VIDEODRIVER
  mode=(--window)
fi
data=$work/data
mkdir -p "$data"

"$bin/playtest" "${mode[@]}" --data-dir "$data" "$source/tests/road/first_run.play" || fail "the first start did not finish its road"
events=$data/analytics.jsonl
[[ -s $events ]] || fail "the first start wrote no analytics"
python3 - "$events" <<'PY' || fail "the analytics do not hold the road's events: $(cat "$events")"
import json, sys
events = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
ended = [e for e in events if e["event"] == "level_complete"]
names = [e["params"]["level_name"] for e in ended]
# Eight tutorial levels and three of the next world, each ended once, in the order played.
assert names == ["world0_level%d" % i for i in range(8)] + ["world1_level%d" % i for i in range(3)], names
last = ended[-1]["params"]
assert last["deaths"] == 1, last  # the fall, then the retry that won
assert all(e["params"]["deaths"] == 0 for e in ended[:-1]), ended
PY

"$bin/playtest" "${mode[@]}" --data-dir "$data" "$source/tests/road/second_run.play" || fail "the second start lost what the first kept"
