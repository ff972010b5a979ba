#!/usr/bin/env python3
"""Prints which folders include which, from the #include "..." lines of the C++ sources.

    scripts/include-pairs.py [ROOT...]       default: game

Each line is "from -> to (files)", a folder of the sources under ROOT including a header of
another folder. Pairs that include each other both ways are listed again at the end, since
they cannot be read apart. Folders are the header's directory, so game/play includes
game/run when a file of game/play includes game/run/scr_Game.h.
"""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(root):
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith((".h", ".cpp")):
                yield os.path.join(folder, name)


def main():
    roots = sys.argv[1:] or ["game"]
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    pairs = collections.Counter()
    for root in roots:
        for path in sources(root):
            here = os.path.dirname(path)
            with open(path, encoding="utf-8") as f:
                for header in INCLUDE.findall(f.read()):
                    there = os.path.dirname(header)
                    if there != here and any(there == r or there.startswith(r + "/") for r in roots):
                        pairs[(here, there)] += 1
    for (here, there), count in sorted(pairs.items()):
        print(f"{here} -> {there} ({count})")
    both = sorted({tuple(sorted(p)) for p in pairs if (p[1], p[0]) in pairs})
    print(f"{len(pairs)} pairs; {len(both)} include each other both ways")
    for a, b in both:
        print(f"  {a} <-> {b}")


if __name__ == "__main__":
    main()
