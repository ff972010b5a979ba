#!/usr/bin/env python3
"""Frame times of the game playing itself, from its own --stats report.

For each level (the save's level, 0 for a new player; the game starts there with --level), the
bot plays:
  offscreen  rendered at 720x1280 without pacing: fps, median / p95 / p99 work ms per frame
  headless   one whole run: simulated seconds per wall second, and the stages played
  window     (with --window, needs a display, e.g. under xvfb-run) paced at 60 fps: fps, the
             share of frames over 16.7 ms of work, median / p95 work ms
and for both drawing modes the processor time per frame, all threads together (the rasteriser's
too, which may go on drawing a frame after its work is done)
and the start-up: wall time from launching the window to its first frame presented.
Each figure is the median over --runs runs. Pin the cores with --cores (taskset).

  bench/frame_times.py BUILD_DIR [--levels 0 40 90] [--frames 1200] [--runs 3] [--cores 0,1]
                                 [--window] [--size 720x1280] [--no-headless]
"""
import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME_BUDGET_MS = 1000.0 / 60


def percentile(values, p):
    ordered = sorted(values)
    rank = max(1, -(-len(ordered) * p // 100))  # nearest rank
    return ordered[int(rank) - 1]


def read_stats(path):
    rows = []
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            frame, work, physics, render, awake, triangles, clock = line.split()
            rows.append((int(frame), float(work), float(physics), float(render), int(awake),
                         int(triangles), float(clock)))
    return rows


class Runner:
    def __init__(self, args):
        self.args = args
        self.ruzar = os.path.join(args.build, "ruzar")
        self.scratch = tempfile.mkdtemp(prefix="frame_times_")

    def command(self, *rest):
        prefix = ["taskset", "-c", self.args.cores] if self.args.cores else []
        return prefix + [self.ruzar, "--bot", "--seed", "1"] + list(rest)

    def fresh_profile(self, level):
        """A new profile, and the options that start the game at the save's `level`."""
        data = os.path.join(self.scratch, "data")
        shutil.rmtree(data, ignore_errors=True)
        return ["--data-dir", data, "--level", str(level + 1)]  # the player counts from 1

    def run(self, level, *rest):
        profile = self.fresh_profile(level)
        stats = os.path.join(self.scratch, "stats.txt")
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        done = subprocess.run(self.command(*profile, "--stats", stats, *rest),
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        if done.returncode != 0:
            sys.exit(f"frame_times: ruzar failed ({done.returncode}): {' '.join(rest)}")
        rows = read_stats(stats)
        cpu = (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000.0
        return rows, done.stdout, cpu / len(rows)

    def offscreen(self, level):
        shot = os.path.join(self.scratch, "last.png")
        rows, _, cpu = self.run(level, "--levels", "9", "--screenshot", shot, "--frames",
                                str(self.args.frames), "--size", self.args.size)
        work = [r[1] for r in rows[1:]]  # the first frame builds the scene
        return {"fps": 1000.0 * len(work) / sum(work), "median": statistics.median(work),
                "p95": percentile(work, 95), "p99": percentile(work, 99),
                "balls": rows[1][4], "triangles": statistics.median(r[5] for r in rows[1:]),
                "cpu": cpu}

    def headless(self, level):
        _, out, _ = self.run(level, "--headless", "--levels", "1")
        run = json.loads(out.strip().splitlines()[-1])
        return {"speed": run["sim_s"] / (run["wall_ms"] / 1000.0), "stages": run["stages"]}

    def window(self, level):
        rows, _, cpu = self.run(level, "--levels", "9", "--frames", str(self.args.frames),
                                "--size", self.args.size)
        work = [r[1] for r in rows[1:]]
        return {"fps": (len(rows) - 1) / (rows[-1][6] - rows[0][6]),
                "over": 100.0 * sum(w > FRAME_BUDGET_MS for w in work) / len(work),
                "median": statistics.median(work), "p95": percentile(work, 95), "cpu": cpu}

    def startup(self):
        """Launch to the first frame's line in the stats file, which is flushed at once."""
        profile = self.fresh_profile(0)
        stats = os.path.join(self.scratch, "startup.txt")
        if os.path.exists(stats):
            os.remove(stats)
        mode = [] if self.args.window else ["--screenshot", os.path.join(self.scratch, "s.png")]
        start = time.monotonic()
        process = subprocess.Popen(
            self.command(*profile, "--stats", stats, "--frames", "30", *mode),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        first = None
        while first is None and process.poll() is None:
            try:
                with open(stats) as f:
                    if any(line.startswith("1 ") for line in f):
                        first = time.monotonic() - start
            except FileNotFoundError:
                pass
            time.sleep(0.001)
        process.wait()
        return 1000.0 * first if first is not None else float("nan")


def median_of(runs, key):
    return statistics.median(r[key] for r in runs)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--levels", type=int, nargs="*", default=[0, 40, 90])
    parser.add_argument("--frames", type=int, default=1200)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--cores", default="0,1")
    parser.add_argument("--size", default="720x1280")
    parser.add_argument("--window", action="store_true")
    parser.add_argument("--no-headless", action="store_true", help="measure the drawing only")
    args = parser.parse_args()
    runner = Runner(args)
    try:
        print(f"{args.frames} frames per run, median of {args.runs} runs, cores {args.cores}, "
              f"offscreen at {args.size}")
        for level in args.levels:
            off = [runner.offscreen(level) for _ in range(args.runs)]
            head = [] if args.no_headless else [runner.headless(level) for _ in range(args.runs)]
            line = (f"level {level:3d} ({off[0]['balls']} balls, "
                    f"{median_of(off, 'triangles'):.0f} triangles): "
                    f"offscreen {median_of(off, 'fps'):.0f} fps, "
                    f"median / p95 / p99 {median_of(off, 'median'):.1f} / "
                    f"{median_of(off, 'p95'):.1f} / {median_of(off, 'p99'):.1f} ms, "
                    f"{median_of(off, 'cpu'):.1f} cpu ms per frame")
            if head:
                line += (f"; headless {median_of(head, 'speed'):.0f}x real time "
                         f"({head[0]['stages']} stages)")
            if args.window:
                win = [runner.window(level) for _ in range(args.runs)]
                line += (f"; window {median_of(win, 'fps'):.1f} fps, "
                         f"{median_of(win, 'over'):.0f} % over {FRAME_BUDGET_MS:.1f} ms, "
                         f"median / p95 {median_of(win, 'median'):.1f} / "
                         f"{median_of(win, 'p95'):.1f} ms, "
                         f"{median_of(win, 'cpu'):.1f} cpu ms per frame")
            print(line, flush=True)
        starts = [runner.startup() for _ in range(args.runs)]
        where = "window" if args.window else "offscreen"
        print(f"start-up to the first frame ({where}): {statistics.median(starts):.0f} ms")
    finally:
        shutil.rmtree(runner.scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
