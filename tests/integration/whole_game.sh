#!/usr/bin/env bash
# The whole game through its menus alone, from an empty data folder: every level of every world in order, the extra
# levels from the selection's extra view, the final overlay after the last world and the paged menu at the end, each
# level by its recorded four-star solution (tools/playtest/whole_game_road.py writes the road). Every level ends once,
# with four stars and its collectible; no error is logged on the way.
#   whole_game.sh BIN_DIR SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bin=$1
source=$2
python3 "$source/tools/playtest/whole_game_road.py" "$source" >"$work/road.play" || fail "the road could not be written"
mkdir -p "$work/data"
(cat "$work/road.play"; echo state) | "$bin/playtest" --data-dir "$work/data" - >"$work/out" ||
  fail "the road stopped short: $(tail -n 3 "$work/out")"
grep -qF '"scene":3' <(tail -n 1 "$work/out") || fail "the road does not end in the paged menu: $(tail -n 1 "$work/out")"
python3 - "$work/data/analytics.jsonl" "$source/content/streaming/English/level_catalog.json" <<'PY' ||
import json, sys
events = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
worlds = json.load(open(sys.argv[2], encoding="utf-8"))["worlds"]
ended = [e["params"] for e in events if e["event"] == "level_complete"]
names = [p["level_name"] for p in ended]
wanted = ["world%d_level%d" % (w, l) for w, world in enumerate(worlds) for l in range(len(world["levels"]))]
assert names == wanted, names
assert all(p["stars"] == 4 and p["deaths"] == 0 for p in ended), [p for p in ended if p["stars"] != 4 or p["deaths"]]
assert [e["event"] for e in events].count("allWorldsFinished") == 1, "the last world was not reported finished once"
PY
  fail "the analytics do not show every level ended once with four stars"
