#!/usr/bin/env python3
"""Makes the web build an installable, offline web app, after the link: the manifest and its
icons (painted by the game's icon painter), the service worker with the build's file list, the
loader's file sizes, and a gzip and a brotli copy of each file the page downloads.

    scripts/web-package.py BUILD_DIR --icon-tool PAINTER

PAINTER is the icon painter (scripts/icon-tool.sh prints its path). Run by scripts/web.sh.
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE = os.path.join(HERE, "..", "engine", "platform", "web")
# What the page downloads, in the order its loader asks for them.
GAME_FILES = ["ruzar.js", "ruzar.wasm", "ruzar.data"]
# The icons the manifest names: (file, size, painter shape). Maskable ones fill the square, so a
# launcher's mask cuts only beach.
ICONS = [("icon-192.png", 192, "tile"), ("icon-512.png", 512, "tile"),
         ("icon-maskable-192.png", 192, "full-bleed"), ("icon-maskable-512.png", 512, "full-bleed")]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".json", ".webmanifest")


def write_if_changed(path, data):
    if os.path.isfile(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def fresh(copy, path):
    return os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(path)


def precompress(path, brotli):
    if fresh(path + ".gz", path) and (not brotli or fresh(path + ".br", path)):
        return
    with open(path, "rb") as f:
        data = f.read()
    # mtime 0: the same build gives the same bytes.
    write_if_changed(path + ".gz", gzip.compress(data, compresslevel=9, mtime=0))
    if brotli:
        subprocess.run([brotli, "--best", "--force", "--keep", "--output=" + path + ".br", path],
                       check=True)
    elif os.path.exists(path + ".br"):
        os.remove(path + ".br")  # stale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--icon-tool", required=True)
    args = parser.parse_args()
    build = args.build
    for name in GAME_FILES + ["ruzar.html"]:
        if not os.path.isfile(os.path.join(build, name)):
            sys.exit("web-package: %s has no %s: build the page first" % (build, name))

    for name, size, shape in ICONS:
        subprocess.run([args.icon_tool, str(size), shape, os.path.join(build, name)], check=True)
    shutil.copyfile(os.path.join(PAGE, "ruzar.webmanifest"), os.path.join(build, "ruzar.webmanifest"))

    # The loader's progress bar counts the bytes the game's files have once unpacked.
    sizes = {name: os.path.getsize(os.path.join(build, name)) for name in GAME_FILES}
    write_if_changed(os.path.join(build, "ruzar-files.json"),
                     (json.dumps({"sizes": sizes}, indent=1) + "\n").encode())

    offline = ["ruzar.html", "ruzar-files.json", "ruzar.webmanifest"] + GAME_FILES + \
        [name for name, _, _ in ICONS]
    digest = hashlib.sha256()
    for name in offline:
        with open(os.path.join(build, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(PAGE, "service_worker.js"), "rb") as f:
        worker = f.read()
    head = "const BUILD = %s;\nconst FILES = %s;\n" % (json.dumps(digest.hexdigest()[:16]),
                                                      json.dumps(offline))
    write_if_changed(os.path.join(build, "sw.js"), head.encode() + worker)

    brotli = shutil.which("brotli")
    if not brotli:
        print("web-package: no brotli here (Debian's package 'brotli'): gzip copies only",
              file=sys.stderr)
    for name in offline + ["sw.js"]:
        if name.endswith(COMPRESSED):
            precompress(os.path.join(build, name), brotli)


if __name__ == "__main__":
    main()
