#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the named files, or over every .cpp of src, tests,
# benchmarks and tools. Any finding fails. It reads the release build's compile database, less the compiler's
# precompiled header, which clang cannot load, without clang's unused-value warning, which the test macros trip,
# and passing over the options of g++'s own warnings, which clang does not know. clang-tidy 14 cannot parse
# std::views or std::source_location, so the code uses neither.
set -Eeuo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tools/setup/common.sh

[[ -f build/release/compile_commands.json ]] || configure release
mkdir -p build/tidy
python3 - build/release/compile_commands.json build/tidy/compile_commands.json <<'PY'
import json, shlex, sys
entries = []
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith("cmake_pch.hxx.cxx"):
        continue
    words = shlex.split(entry["command"])
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word == "-include":
            skip = True
        elif word != "-Winvalid-pch":
            kept.append(word)
    entry["command"] = shlex.join(kept)
    entries.append(entry)
json.dump(entries, open(sys.argv[2], "w"), indent=1)
PY

if (($# > 0)); then
  files=("$@")
else
  mapfile -t files < <(find src tests benchmarks tools -type f -name '*.cpp' | sort)
fi
step "clang-tidy over ${#files[@]} files ($jobs at a time)"
# The files are checked in groups that share their headers' parse (see tools/tidy_groups.py).
python3 tools/tidy_groups.py build/tidy "$jobs" build/tidy/units --warnings-as-errors='*' \
  --extra-arg=-Wno-unused-value --extra-arg=-Wno-unknown-warning-option -- "${files[@]}"
step "clang-tidy found nothing ($SECONDS s)"
