#!/usr/bin/env python3
"""Measures how the bot fares per level: every level is played from a fresh profile set to
that level (ruzar --level), once per seed, each run in its own process.

    scripts/bot-win-rate.py [--ruzar build/ruzar] [--levels 1-30,35-90/5] [--runs 20] [--jobs N]

Prints one row per level: runs, won, the share of runs with at least one perfect stage, the
balls lost to hazards per run, and the mean cup margin (counted - needed) of the judged cups;
then, for the bonus levels (every fifth), the gems the bonus line paid per run and per ball;
then the sweep's throughput: runs per minute and simulated seconds per wall second, over the
whole sweep's wall time (process start-up included), with --jobs runs at a time (by default one
per processor this process may use, so `taskset -c 0,1` gives two)."""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
import time


def parse_levels(text):
    levels = []
    for part in text.split(","):
        step = 1
        if "/" in part:
            part, step = part.split("/")
            step = int(step)
        lo, _, hi = part.partition("-")
        levels.extend(range(int(lo), int(hi or lo) + 1, step))
    return levels


def play(ruzar, level, seed):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run(
            [ruzar, "--headless", "--bot", "--levels", "1", "--seed", str(seed),
             "--data-dir", data, "--level", str(level)],
            capture_output=True, text=True, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--ruzar", default="build/ruzar")
    ap.add_argument("--levels", default="1-30,35-90/5")
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    ap.add_argument("--save", metavar="FILE",
                    help="also write every run's JSON line, with its level and seed, to FILE"
                    " (bench/compare_sweeps.py compares two such files)")
    ap.add_argument("--patterns", action="store_true",
                    help="also a row per ball pattern: cups judged, passed, share brought in")
    args = ap.parse_args()

    levels = parse_levels(args.levels)
    start = time.perf_counter()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {(l, s): pool.submit(play, args.ruzar, l, s)
                   for l in levels for s in range(1, args.runs + 1)}
        print("level  runs  won   won%  perfect%  lost/run  margin")
        total_won = total = 0
        for level in levels:
            runs = [futures[(level, s)].result() for s in range(1, args.runs + 1)]
            won = sum(r["won"] for r in runs)
            perfect = sum(r["perfect"] > 0 for r in runs)
            lost = sum(r.get("hazard_lost", 0) for r in runs) / len(runs)
            judged = [c["counted"] - c["needed"] for r in runs for c in r["cups"] if c["counted"]]
            margin = sum(judged) / len(judged) if judged else 0
            total_won += won
            total += len(runs)
            print(f"{level:5d} {len(runs):5d} {won:4d} {100 * won / len(runs):6.0f}"
                  f" {100 * perfect / len(runs):9.0f} {lost:9.1f} {margin:7.1f}", flush=True)
        print(f"all   {total:5d} {total_won:4d} {100 * total_won / total:6.0f}")
        print_bonus({l: [futures[(l, s)].result() for s in range(1, args.runs + 1)]
                     for l in levels if l % 5 == 0})
        print_throughput([f.result() for f in futures.values()], time.perf_counter() - start,
                         args.jobs)
        if args.save:
            with open(args.save, "w") as out:
                for (level, seed), f in futures.items():
                    out.write(json.dumps({"level": level, "seed": seed, "run": f.result()}) + "\n")
        if args.patterns:
            print_patterns([f.result() for f in futures.values()])


def print_bonus(runs_by_level):
    # Every fifth level ends in the bonus line, which pays a gem per ball it counts; a run lost
    # before it brings nothing in.
    if not runs_by_level:
        return
    print("bonus level  runs  reached  gems/run  gems/ball")
    for level, runs in runs_by_level.items():
        lines = [r["cups"][-1] for r in runs if r["cups"][-1]["counted"] or r["won"]]
        gems = sum(c["counted"] for c in lines)
        balls = sum(c["max"] for c in lines)
        print(f"{level:11d} {len(runs):5d} {len(lines):8d} {gems / len(runs):9.1f}"
              f" {gems / balls if balls else 0:10.2f}")


def print_throughput(runs, wall_seconds, jobs):
    simulated = sum(r["sim_s"] for r in runs)
    print(f"throughput: {len(runs)} runs in {wall_seconds:.1f} s with {jobs} jobs:"
          f" {60 * len(runs) / wall_seconds:.0f} runs per minute,"
          f" {simulated / wall_seconds:.0f} simulated s per wall s", flush=True)


def print_patterns(runs):
    # A cup is judged when the machine got to it: it counted something, or it is the first.
    by_pattern = {}
    for r in runs:
        for i, c in enumerate(r["cups"]):
            if c["counted"] or i == 0:
                by_pattern.setdefault(c.get("pattern", "?"), []).append(c)
    print("pattern              cups  passed%  brought%")
    for name in sorted(by_pattern):
        cups = by_pattern[name]
        passed = sum(c["counted"] >= c["needed"] for c in cups)
        brought = sum(c["counted"] / c["max"] for c in cups if c["max"])
        print(f"{name:20s} {len(cups):4d} {100 * passed / len(cups):8.0f}"
              f" {100 * brought / len(cups):9.0f}")


if __name__ == "__main__":
    sys.exit(main())
