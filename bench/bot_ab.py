#!/usr/bin/env python3
"""Checks that two builds play the same headless game and compares their speed.

    bench/bot_ab.py OLD/ruzar NEW/ruzar [--levels 1,5,40,90] [--seeds 1-3] [--rounds 5]

Every level and seed is played by the bot on both builds (one run per process, from a fresh
profile set to the level, as scripts/bot-win-rate.py plays it); each pair of JSON lines must match in everything but wall_ms, else the
script lists the differences and exits 1. The runs alternate between the builds, so a drift in the
machine's speed touches both alike. Then it prints the median wall_ms of the bot's runs and the
median time of a whole process that plays one headless frame (start-up to the first frame and
exit), over --rounds alternating rounds."""
import argparse
import importlib.util
import os
import statistics
import subprocess
import sys
import tempfile
import time


# The sweep's own runner and level lists: one run per process from a fresh profile.
_spec = importlib.util.spec_from_file_location(
    "bot_win_rate", os.path.join(os.path.dirname(__file__), "..", "scripts", "bot-win-rate.py"))
bot_win_rate = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(bot_win_rate)
numbers = bot_win_rate.parse_levels


def first_frame_seconds(ruzar):
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        subprocess.run([ruzar, "--headless", "--frames", "1", "--data-dir", data],
                       capture_output=True, check=True)
        return time.perf_counter() - start


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--levels", default="1,5,40,90")
    ap.add_argument("--seeds", default="1-3")
    ap.add_argument("--rounds", type=int, default=5)
    args = ap.parse_args()

    differences = 0
    wall = {args.old: [], args.new: []}
    for level in numbers(args.levels):
        for seed in numbers(args.seeds):
            runs = {b: bot_win_rate.play(b, level, seed) for b in (args.old, args.new)}
            for b, run in runs.items():
                wall[b].append(run.pop("wall_ms"))
            if runs[args.old] != runs[args.new]:
                differences += 1
                print(f"level {level} seed {seed} differs:\n  old {runs[args.old]}\n"
                      f"  new {runs[args.new]}")
    print(f"{differences} of {len(numbers(args.levels)) * len(numbers(args.seeds))} "
          "level-seed pairs differ in their JSON lines (wall_ms left out)")

    first = {args.old: [], args.new: []}
    for i in range(args.rounds):
        order = (args.old, args.new) if i % 2 == 0 else (args.new, args.old)
        for b in order:
            first[b].append(first_frame_seconds(b))
    for name, b in (("old", args.old), ("new", args.new)):
        print(f"{name}: bot wall_ms median {statistics.median(wall[b]):.0f}, "
              f"one headless frame as a whole process median "
              f"{1000 * statistics.median(first[b]):.0f} ms "
              f"(least {1000 * min(first[b]):.0f})")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
