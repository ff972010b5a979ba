#!/usr/bin/env python3
"""Compares two sweeps saved by scripts/bot-win-rate.py --save: won runs and perfect stages.

    bench/compare_sweeps.py A.jsonl B.jsonl

For each file: runs, the share of runs won, the share of stages passed perfectly, each with its
standard error; then each difference B - A with the standard error of the difference, and
whether it lies within two of them."""
import json
import math
import sys


def load(path):
    with open(path) as f:
        return [json.loads(line)["run"] for line in f if line.strip()]


def share(hits, n):
    p = hits / n
    return p, math.sqrt(p * (1 - p) / n)


def main():
    a, b = (load(p) for p in sys.argv[1:3])
    figures = {}
    for name, runs in (("A", a), ("B", b)):
        won = share(sum(r["won"] for r in runs), len(runs))
        stages = sum(r["stages"] for r in runs)
        perfect = share(sum(r["perfect"] for r in runs), stages)
        figures[name] = {"won": won, "perfect": perfect}
        print(f"{name}: {len(runs)} runs, won {100 * won[0]:.1f} % (se {100 * won[1]:.1f}),"
              f" {stages} stages, perfect {100 * perfect[0]:.1f} % (se {100 * perfect[1]:.1f})")
    agree = True
    for what in ("won", "perfect"):
        (pa, sa), (pb, sb) = figures["A"][what], figures["B"][what]
        se = math.sqrt(sa * sa + sb * sb)
        within = abs(pb - pa) <= 2 * se
        agree &= within
        print(f"{what}: B - A = {100 * (pb - pa):+.1f} points, se {100 * se:.1f}:"
              f" {'within' if within else 'beyond'} two standard errors")
    print("agree" if agree else "differ")
    return 0 if agree else 1


if __name__ == "__main__":
    sys.exit(main())
