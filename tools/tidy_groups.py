#!/usr/bin/env python3
"""Runs clang-tidy over many source files at once by checking them in groups.

Checking a file alone parses every header it includes, the standard library's among them, and walks all of it:
most of the time goes on what the files share. The files of one folder that compile with the same flags are
checked together, as one translation unit that includes each of them, so the shared headers are read and walked
once a group. Files that cannot share a unit (two of them define the same internal helper, say) make the unit fail
to compile; such a group is split in half and each half checked again, down to single files, whose compile errors
are real and reported.

Usage: tidy_groups.py COMPILE_DB_DIR JOBS UNIT_DIR CLANG_TIDY_ARG... -- FILE...
Exit status 1 when anything is found, with the findings on standard error.
"""

import collections
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# A finding of clang-tidy or the compiler: "path:line:col: warning|error: text [check]".
FINDING = re.compile(r"^(?P<path>[^:\n]+):\d+:\d+: (?:warning|error): .*\[(?P<check>[\w.,-]+)\]$", re.M)
UNIT_FILES = 24
# The name two files both define: "redefinition of 'kHandlers'".
CLASH = re.compile(r"redefinition of '([^']+)'")
COUNT_LINE = re.compile(r"^\d+ warnings?( and \d+ errors?)? generated\.$")
# Sources are included into the unit, so they count as headers to clang-tidy and must pass its filter.
SOURCE_FILTER = "/(src|tests|benchmarks|tools)/.*\\.(h|cpp)$"


def unit_flags(entry):
    """The entry's compiler words without its input and output: files with equal flags can share a unit."""
    words = shlex.split(entry["command"])
    kept, skip = [], False
    for word in words[1:]:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-MF", "-MT"):
            skip = True
        elif word != "-MD" and os.path.normpath(os.path.join(entry["directory"], word)) != entry["file"]:
            kept.append(word)
    return tuple(kept)


def main():
    separator = sys.argv.index("--")
    db_dir, jobs, unit_dir = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    tidy_args = sys.argv[4:separator]
    wanted = {os.path.abspath(f) for f in sys.argv[separator + 1:]}

    entries = {e["file"]: e for e in json.load(open(os.path.join(db_dir, "compile_commands.json")))}
    groups = collections.defaultdict(list)
    for path in sorted(wanted):
        entry = entries.get(path)
        if entry is None:
            print(f"{path}: not in the compile database", file=sys.stderr)
            return 1
        groups[(unit_flags(entry), entry["directory"])].append(path)
    # Files with equal flags share units, in path order so that neighbours share the most headers, and a few
    # dozen at a time so that the units keep every core busy.
    units = [(directory, flags, files[i:i + UNIT_FILES])
             for (flags, directory), files in groups.items() for i in range(0, len(files), UNIT_FILES)]

    unit_dir = os.path.abspath(unit_dir)
    os.makedirs(unit_dir, exist_ok=True)
    serial = iter(range(1 << 30))

    def check(directory, flags, files):
        unit = os.path.join(unit_dir, f"unit{next(serial):04d}.cpp")
        with open(unit, "w") as out:
            out.write("".join(f'#include "{f}"  // NOLINT(bugprone-suspicious-include)\n' for f in files))
        # The flags follow "--", so no compile database is read and new units need no entry in one.
        run = subprocess.run(["clang-tidy", "--quiet", f"--header-filter={SOURCE_FILTER}", *tidy_args, unit, "--",
                              *flags], cwd=directory, capture_output=True, text=True)
        text = "\n".join(l for l in (run.stdout + run.stderr).splitlines() if not COUNT_LINE.match(l))
        return directory, flags, files, run.returncode, text

    clashes = collections.defaultdict(set)  # a file's names that clashed with another file's

    def blame(files, text):
        """The files of a unit that did not compile that the compiler complained about. A clash is reported in the
        later of the two files, so without them the rest compiles."""
        blamed = set()
        for m in FINDING.finditer(text):
            if m["check"] == "clang-diagnostic-error" and m["path"] in files:
                blamed.add(m["path"])
                name = CLASH.search(m.group(0))
                clashes[m["path"]].update([name[1]] if name else [])
        return [f for f in files if f in blamed]

    def pack(files):
        """New units for files set apart, no two with a name that clashed in one unit, a few dozen to a unit."""
        packed = []  # [files, names]
        for path in files:
            home = next((u for u in packed if len(u[0]) < UNIT_FILES and not u[1] & clashes[path]), None)
            if home is None:
                home = [[], set()]
                packed.append(home)
            home[0].append(path)
            home[1] |= clashes[path]
        return [u[0] for u in packed]

    found, runs = [], 0
    set_apart = collections.defaultdict(list)  # (directory, flags): files to check again in new units
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        running = set()

        def submit(directory, flags, files):
            nonlocal runs
            runs += 1
            running.add(pool.submit(check, directory, flags, files))

        for unit in units:
            submit(*unit)
        while running:
            done, running = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                directory, flags, files, status, text = future.result()
                if status == 0:
                    continue
                if len(files) == 1 or not any(m["check"] == "clang-diagnostic-error" for m in FINDING.finditer(text)):
                    found.append(text)
                    continue
                blamed = blame(files, text)
                if 0 < len(blamed) < len(files):
                    submit(directory, flags, [f for f in files if f not in blamed])
                    set_apart[(directory, flags)] += blamed
                else:
                    half = len(files) // 2
                    submit(directory, flags, files[:half])
                    submit(directory, flags, files[half:])
            # Files set apart wait until the units in flight are done, so that more of them share new units.
            if not running:
                for (directory, flags), files in set_apart.items():
                    for part in pack(files):
                        submit(directory, flags, part)
                set_apart.clear()
    for text in found:
        print(text, file=sys.stderr)
    print(f"{len(wanted)} files in {len(units)} units, checked in {runs} runs", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
