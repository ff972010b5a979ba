#!/usr/bin/env python3
"""Which of two builds draws the same frames faster, on a machine whose speed drifts.

The bot plays the same run (seed 1, the save's --level) with each build in turn, round after
round, the order swapped every round so that a drift in the machine's speed favours neither.
Each frame's work is the same in every round, so its least time over the rounds is the one least
disturbed by the rest of the machine: the report gives the median and p95 of those minima per
build, the worst of them (a frame that stalls, such as one that first shows a big text, stalls in
every round), the least processor time per frame (all threads), and in how many rounds the
second build used less processor time than the first.

  bench/frame_ab.py BUILD_A BUILD_B [--level 90] [--frames 600] [--rounds 4] [--cores 0,1]
                    [--size 720x1280] [--window]

Offscreen and unpaced unless --window (needs a display, e.g. under xvfb-run).
"""
import argparse
import shutil
import statistics

from frame_times import FRAME_BUDGET_MS, Runner, percentile


def play(runner, args):
    """One run: each frame's work in ms (the first, which builds the scene, left out) and the
    processor ms per frame."""
    mode = [] if args.window else ["--screenshot", f"{runner.scratch}/last.png"]
    rows, _, cpu = runner.run(args.level, "--levels", "9", "--frames", str(args.frames),
                              "--size", args.size, *mode)
    return [r[1] for r in rows[1:]], cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("builds", nargs=2)
    parser.add_argument("--level", type=int, default=90)
    parser.add_argument("--frames", type=int, default=600)
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--cores", default="0,1")
    parser.add_argument("--size", default="720x1280")
    parser.add_argument("--window", action="store_true")
    args = parser.parse_args()
    runners = {b: Runner(argparse.Namespace(build=b, cores=args.cores)) for b in args.builds}
    least = {b: None for b in args.builds}
    cpu = {b: [] for b in args.builds}
    try:
        for round_ in range(args.rounds):
            order = args.builds if round_ % 2 == 0 else args.builds[::-1]
            for build in order:
                work, per_frame = play(runners[build], args)
                known = least[build]
                least[build] = work if known is None else [min(a, b) for a, b in zip(known, work)]
                cpu[build].append(per_frame)
    finally:
        for runner in runners.values():
            shutil.rmtree(runner.scratch, ignore_errors=True)

    where = "window" if args.window else "offscreen"
    print(f"level {args.level}, {args.size} {where}, {args.frames} frames, {args.rounds} rounds, "
          f"cores {args.cores}")
    for build in args.builds:
        frames = least[build]
        over = sum(f > FRAME_BUDGET_MS for f in frames)
        print(f"{build}: work per frame, least over the rounds: median "
              f"{statistics.median(frames):.2f} / p95 {percentile(frames, 95):.2f} / p99 "
              f"{percentile(frames, 99):.2f} / worst {max(frames):.2f} ms, {over} over "
              f"{FRAME_BUDGET_MS:.1f} ms; "
              f"processor {min(cpu[build]):.1f} ms per frame at least, "
              f"{statistics.median(cpu[build]):.1f} median")
    first, second = args.builds
    ratio = statistics.median(least[second]) / statistics.median(least[first])
    fewer = sum(b < a for a, b in zip(cpu[first], cpu[second]))
    print(f"second / first: work {ratio:.3f}; less processor time in {fewer} of {args.rounds} "
          f"rounds")


if __name__ == "__main__":
    main()
