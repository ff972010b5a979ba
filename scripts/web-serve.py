#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1: each file precompressed (brotli, else gzip, as the browser
accepts), with its type and an entity tag, so that a browser revalidates every visit cheaply
(304) and never keeps a stale build. Files outside the folder are not found.

    scripts/web-serve.py [--port N] [--dir build-web]    (--port 0: any free port)

Prints "serving http://127.0.0.1:PORT/ruzar.html" once it listens.
"""

import argparse
import hashlib
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
# Precompressed copies beside each file, best first: (suffix, Content-Encoding).
ENCODINGS = [(".br", "br"), (".gz", "gzip")]


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q="):
            try:
                if float(q[2:]) == 0:
                    continue
            except ValueError:
                continue  # a weight that is no number: not accepted
        if name:
            codings.add(name.strip().lower())
    return codings


class BuildHandler(http.server.BaseHTTPRequestHandler):
    root = "."
    server_version = "ruzar-web"

    def resolve(self):
        """The file the request names inside the build folder, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "ruzar.html"
        full = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        root = os.path.realpath(self.root)
        if not full.startswith(root + os.sep) or not os.path.isfile(full):
            return None
        name = os.path.basename(full)
        if os.path.splitext(name)[1] not in TYPES:
            return None  # only what the page loads; not the compressed copies or build files
        return full

    def do_GET(self):
        self.respond(body=True)

    def do_HEAD(self):
        self.respond(body=False)

    def respond(self, body):
        full = self.resolve()
        if full is None:
            self.send_error(404)
            return
        sent, encoding = full, None
        wanted = accepted(self.headers.get("Accept-Encoding", ""))
        for suffix, coding in ENCODINGS:
            if coding in wanted and os.path.isfile(full + suffix):
                sent, encoding = full + suffix, coding
                break
        with open(sent, "rb") as f:
            data = f.read()
        tag = '"%s%s"' % (hashlib.sha256(data).hexdigest()[:20], "-" + encoding if encoding else "")
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES[os.path.splitext(full)[1]])
        self.send_header("Content-Length", str(len(data)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        # The names stay the same from build to build: always ask, the tag makes it cheap.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, format, *args):
        pass  # quiet: the page's own console tells what happened


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "build-web"))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "ruzar.html")):
        sys.exit("web-serve: no web build in %s (run scripts/web.sh --no-serve first)" % args.dir)
    BuildHandler.root = args.dir
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), BuildHandler)
    print("serving http://127.0.0.1:%d/ruzar.html (Ctrl-C ends)" % server.server_address[1],
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
