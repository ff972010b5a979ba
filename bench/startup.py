#!/usr/bin/env python3
"""Headless start-up: how long `ruzar --headless --frames 1` takes to its first frame.

    bench/startup.py BUILD/ruzar [OTHER/ruzar ...] [--runs 11] [--core 12] [--callgrind]

Each build is launched --runs times from a fresh profile, the builds alternating run by run so a
drift in the machine's speed touches them alike, pinned to one core (taskset). Two times per run:
  first frame  from the launch until the process writes its first --stats line (the stats file
               is a pipe, which the game flushes after frame 1): loading, set-up, scene build
               and the frame, without the exit
  process      the whole process, launch to exit
printed as median and least in ms. --callgrind adds each build's instructions for the whole
process (valgrind --tool=callgrind, all threads), which do not depend on the machine's load."""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def one_run(ruzar, core):
    with tempfile.TemporaryDirectory() as data:
        fifo = os.path.join(data, "stats")
        os.mkfifo(fifo)
        profile = os.path.join(data, "profile")
        start = time.perf_counter()
        process = subprocess.Popen(
            ["taskset", "-c", str(core), ruzar, "--headless", "--frames", "1", "--data-dir",
             profile, "--stats", fifo], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        first = None
        with open(fifo) as stats:
            for line in stats:
                if line.startswith("1 "):
                    first = time.perf_counter() - start
                    break
            stats.read()  # drain, so the game never blocks on the pipe
        if process.wait() != 0 or first is None:
            sys.exit(f"{ruzar} failed (exit {process.returncode})")
        return first, time.perf_counter() - start


def instructions(ruzar):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={data}/cg.out", ruzar,
             "--headless", "--frames", "1", "--data-dir", os.path.join(data, "profile")],
            capture_output=True, text=True, check=True).stderr
    return int(re.search(r"Collected : (\d+)", out).group(1))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("builds", nargs="+")
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--core", type=int, default=12)
    ap.add_argument("--callgrind", action="store_true")
    args = ap.parse_args()

    times = {b: [] for b in args.builds}
    for i in range(args.runs):
        order = args.builds if i % 2 == 0 else list(reversed(args.builds))
        for b in order:
            times[b].append(one_run(b, args.core))
    for b in args.builds:
        first = [1000 * f for f, _ in times[b]]
        whole = [1000 * w for _, w in times[b]]
        line = (f"{b}: first frame median {statistics.median(first):.1f} ms (least "
                f"{min(first):.1f}), process median {statistics.median(whole):.1f} ms (least "
                f"{min(whole):.1f}) over {args.runs} runs on core {args.core}")
        if args.callgrind:
            line += f", {instructions(b) / 1e6:.1f} M instructions"
        print(line)


if __name__ == "__main__":
    main()
