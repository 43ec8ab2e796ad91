#!/usr/bin/env python3
"""Prints the game's speed and memory figures from the optimised build, each beside its baseline from the same run
and the bound it must keep. They are measurements, not tests: nothing here fails a build.

    tools/bench/figures.py [--build build/release] [--runs 5] [--skip-road] [--skip-benchmarks]

Under a private Xvfb display, at 540x960, with the sound mixed as for a real device and thrown away:
- process start to the title's first drawn frame (window_probe), against a bare window of the same size that draws
  one textured quad (bare_window), the median of several runs;
- the peak memory of a whole playthrough in a window (the scripted player on the road of
  tools/playtest/whole_game_road.py), against the bare window's;
- the frames a second while the title is shown (there is no vsync under Xvfb, so the loop must pace itself), and
  the frames drawn and the CPU used while the window is unmapped, as a minimised window is.
Then the game's figures of the `benchmarks` program (headless speed, allocations, restarts, draw calls, the frame
under software GL against four plain layers).
"""
import argparse
import json
import os
import resource
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(os.path.join(HERE, "..", ".."))
WINDOW = "540x960"
rows = []


def row(name, value, baseline, bound, ok):
    rows.append((name, value, baseline, bound, "ok" if ok else "SHORT"))


def start_xvfb(work):
    for _ in range(20):
        display = ":%d" % (100 + int.from_bytes(os.urandom(2), "little") % 800)
        if os.path.exists("/tmp/.X11-unix/X%s" % display[1:]):
            continue
        log = open(os.path.join(work, "xvfb.log"), "w")
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  stdout=log, stderr=log)
        for _ in range(100):
            if subprocess.run(["xdotool", "getmouselocation"], env=dict(os.environ, DISPLAY=display),
                              capture_output=True).returncode == 0:
                return server, display
            time.sleep(0.05)
        server.kill()
    sys.exit("figures: cannot start Xvfb")


def child_rusage(process):
    """Waits for the process; its own resource use (ru_maxrss in KiB)."""
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return usage


class Lines:
    """A process's output, line by line, each with the moment it was read from the pipe. The pipe is read here and
    nowhere else, so that a line already read with the one before it is not left waiting for the next."""

    def __init__(self, process):
        self.fd = process.stdout.fileno()
        self.pending = b""
        self.ended = False
        self.at = None

    def read(self, until, timeout):
        """The first line that starts with `until`, and when it came; (None, None) on timeout or at the end."""
        end = time.monotonic() + timeout
        while True:
            while b"\n" in self.pending:
                line, self.pending = self.pending.split(b"\n", 1)
                text = line.decode(errors="replace").strip()
                if text.startswith(until):
                    return text, self.at
            if self.ended or time.monotonic() >= end:
                return None, None
            ready, _, _ = select.select([self.fd], [], [], max(0.0, end - time.monotonic()))
            if not ready:
                return None, None
            chunk = os.read(self.fd, 65536)
            self.at = time.monotonic()
            self.ended = not chunk
            self.pending += chunk


def time_to_first_frame(command, marker, env):
    began = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    _, at = Lines(process).read(marker, 60)
    process.send_signal(signal.SIGTERM)
    child_rusage(process)
    if at is None:
        sys.exit("figures: %s never said '%s'" % (command[0], marker))
    return at - began


def startup_and_pacing(bin_dir, env, runs, work):
    bare = [os.path.join(bin_dir, "bare_window"), "--window", WINDOW, "--seconds", "30"]
    bare_times, game_times = [], []
    for i in range(runs):
        bare_times.append(time_to_first_frame(bare, "drawn", env))
        data = os.path.join(work, "probe-%d" % i)
        os.makedirs(data)
        game = [os.path.join(bin_dir, "window_probe"), "--window", WINDOW, "--seconds", "60", "--data-dir", data]
        game_times.append(time_to_first_frame(game, "title-drawn", env))
    bare_s, game_s = statistics.median(bare_times), statistics.median(game_times)
    row("start to the title's first frame (s)", "%.3f" % game_s, "%.3f bare window" % bare_s,
        "<= 2.5x (%.2fx)" % (game_s / bare_s), game_s <= 2.5 * bare_s)

    # The frame loop on the title, then with the window unmapped as a minimised one is.
    data = os.path.join(work, "pacing")
    os.makedirs(data)
    game = subprocess.Popen([os.path.join(bin_dir, "window_probe"), "--window", WINDOW, "--seconds", "60",
                             "--data-dir", data], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    lines = Lines(game)
    lines.read("title-drawn", 60)
    # The title's intro settles.
    for _ in range(2):
        lines.read("second", 3)

    def watch(seconds):
        """Frames run, frames drawn and CPU used a second, over the spans of the game's next reports: each says how
        long its frames took, so that a report read late does not stretch or shrink the rate."""
        frames = drawn = 0
        span = cpu = 0.0
        for _ in range(seconds):
            line, _ = lines.read("second", 3)
            if line is None:
                break
            _, f, d, s, c = line.split()
            frames += int(f)
            drawn += int(d)
            span += float(s)
            cpu += float(c)
        if span == 0:
            sys.exit("figures: window_probe stopped reporting its frames")
        return frames / span, drawn / span, cpu / span

    shown_fps, _, shown_cpu = watch(4)
    wid = subprocess.run(["xdotool", "search", "--pid", str(game.pid)], env=env, capture_output=True,
                         text=True).stdout.split()
    for w in wid:
        subprocess.run(["xdotool", "windowunmap", w], env=env, capture_output=True)
    lines.read("second", 3)  # the span in which the window went
    hidden_fps, hidden_drawn, hidden_cpu = watch(4)
    game.send_signal(signal.SIGTERM)
    child_rusage(game)
    row("frames a second on the title, no vsync", "%.1f (CPU %.0f%%)" % (shown_fps, shown_cpu * 100),
        "60 Hz display", "<= 65", shown_fps <= 65)
    row("frames drawn a second while unmapped", "%.1f (%.1f run, CPU %.1f%%)" % (hidden_drawn, hidden_fps,
                                                                              hidden_cpu * 100),
        "0", "0, CPU < 5%", hidden_drawn == 0 and hidden_cpu < 0.05)


def road_memory(bin_dir, env, work):
    bare = subprocess.Popen([os.path.join(bin_dir, "bare_window"), "--window", WINDOW, "--seconds", "3"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    bare_mb = child_rusage(bare).ru_maxrss / 1024
    road = os.path.join(work, "road.play")
    made = subprocess.run([sys.executable, os.path.join(SOURCE, "tools", "playtest", "whole_game_road.py"), SOURCE],
                          capture_output=True, text=True)
    if made.returncode != 0:
        row("peak memory of a whole playthrough (MB)", "no road", "%.0f bare window" % bare_mb, "<= +60 MB", False)
        print("figures: the whole-game road cannot be written: %s" % made.stderr.strip().splitlines()[-1],
              file=sys.stderr)
        return
    with open(road, "w") as f:
        f.write(made.stdout)
    data = os.path.join(work, "road-data")
    os.makedirs(data)
    began = time.monotonic()
    player = subprocess.Popen([os.path.join(bin_dir, "playtest"), "--window", "--data-dir", data, road],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True)
    err = player.stderr.read()
    game_mb = child_rusage(player).ru_maxrss / 1024
    finished = player.returncode == 0
    row("peak memory of a whole playthrough (MB)",
        "%.0f%s" % (game_mb, "" if finished else " (road failed)"), "%.0f bare window" % bare_mb,
        "<= +60 MB (+%.0f)" % (game_mb - bare_mb), finished and game_mb - bare_mb <= 60)
    if not finished:
        print("figures: the road did not play through:\n%s" % err[-2000:], file=sys.stderr)
    print("figures: the road took %.0f s" % (time.monotonic() - began), file=sys.stderr)


def benchmark_figures(bin_dir):
    out = subprocess.run([os.path.join(bin_dir, "benchmarks"), "--benchmark_filter=Game|FourPlainLayers",
                          "--benchmark_format=json"], capture_output=True, text=True,
                         env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"))
    try:
        runs = {b["name"].split("/")[0]: b for b in json.loads(out.stdout)["benchmarks"]}
    except (ValueError, KeyError):
        # The figures measured so far are still printed.
        row("the benchmarks program", "failed (status %d)" % out.returncode, "", "", False)
        print("figures: the benchmarks program failed:\n%s" % out.stderr[-2000:], file=sys.stderr)
        return
    for name, b in runs.items():
        if b.get("error_occurred"):
            row(name, "failed: %s" % b.get("error_message"), "", "", False)
    levels = runs.get("BM_GameLevelsHeadless", {})
    if "slowestTimesRealTime" in levels:
        row("headless speed of the slowest level", "%.0fx (%s)" % (levels["slowestTimesRealTime"], levels["label"]
                                                                  .split(";")[0]), "1x real time", ">= 200x",
            levels["slowestTimesRealTime"] >= 200)
        # The wall time stretches when the machine is busy with other work; the CPU time does not.
        row("the same in CPU time", "%.0fx" % levels["slowestCpuTimesRealTime"], "1x real time", ">= 200x",
            levels["slowestCpuTimesRealTime"] >= 200)
        row("opened / rasterised while playing", "%d / %d" % (levels["openedInPlay"], levels["rasterisedInPlay"]),
            "0 / 0", "0 / 0", levels["openedInPlay"] == 0 and levels["rasterisedInPlay"] == 0)
    still = runs.get("BM_GameStandingStill", {})
    if "mostAllocationsInAFrame" in still:
        row("allocations in a frame standing still", "%d (%s)" % (still["mostAllocationsInAFrame"], still["label"]),
            "0", "0", still["mostAllocationsInAFrame"] == 0)
    restart = runs.get("BM_GameRestart", {})
    if "mostRestartCpuMs" in restart:
        row("CPU time of a restart (ms)", "%.1f (%s)" % (restart["mostRestartCpuMs"], restart["label"].split(";")[0]),
            "%.1f one 60 Hz frame" % restart["baselineFrameMs"], "< 1 frame",
            restart["mostRestartCpuMs"] < restart["baselineFrameMs"])
        row("opened / rasterised again by restarts", "%d / %d" % (restart["openedInRestarts"],
                                                                 restart["rasterisedInRestarts"]),
            "0 / 0", "0 / 0", restart["openedInRestarts"] == 0 and restart["rasterisedInRestarts"] == 0)
    drawn, layers = runs.get("BM_GameLevelDrawn", {}), runs.get("BM_FourPlainLayers", {})
    if "mostDrawCalls" in drawn:
        row("draw calls of a level with its HUD", "%d (%s)" % (drawn["mostDrawCalls"], drawn["label"]), "",
            "<= 20", drawn["mostDrawCalls"] <= 20)
    if "frameMs" in drawn and "frameMs" in layers:
        ratio = drawn["frameMs"] / layers["frameMs"]
        row("frame under software GL at 540x960 (ms)", "%.2f" % drawn["frameMs"],
            "%.2f four plain layers" % layers["frameMs"], "<= 2x (%.2fx)" % ratio, ratio <= 2)
    for b in runs.values():
        if b.get("label") and "opened" in b["label"]:
            print("figures: %s: %s" % (b["name"], b["label"]), file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(SOURCE, "build", "release"))
    parser.add_argument("--runs", type=int, default=5, help="starts of each program to take the median of")
    parser.add_argument("--skip-road", action="store_true", help="leave out the whole playthrough (minutes)")
    parser.add_argument("--skip-benchmarks", action="store_true")
    args = parser.parse_args()
    bin_dir = os.path.join(os.path.abspath(args.build), "bin")
    work = tempfile.mkdtemp(prefix="fallwise-figures-")
    server = None
    try:
        server, display = start_xvfb(work)
        # The sound goes to the disk driver and on to nothing: the game opens a device, decodes its sounds and mixes
        # them as on a machine with a sound card, which the dummy driver would spare it.
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.devnull)
        env.pop("SDL_VIDEODRIVER", None)
        startup_and_pacing(bin_dir, env, args.runs, work)
        if not args.skip_road:
            road_memory(bin_dir, env, work)
        if not args.skip_benchmarks:
            benchmark_figures(bin_dir)
    finally:
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)
    widths = [max(len(str(r[i])) for r in rows + [("figure", "value", "baseline", "bound", "")]) for i in range(5)]
    for r in [("figure", "value", "baseline", "bound", "")] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())


if __name__ == "__main__":
    main()
