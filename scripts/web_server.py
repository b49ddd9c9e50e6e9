#!/usr/bin/env python3
"""Serves the web build's page (build/web/page) as a web server should, for scripts/web.sh and the
browser test:

    web_server.py [--root DIR] [--port PORT] [--bind ADDRESS] [--plain]

- a file's brotli (.br) or gzip (.gz) copy made beside it by the build, to a browser that takes
  it, with Content-Encoding and Vary: Accept-Encoding;
- Cache-Control: the program's files, named by their content's hash, may be kept for good
  ("immutable"); everything else (the page, its worker, the manifest, the icons) is checked with
  the server on each use ("no-cache"), so an update is seen at once;
- an ETag for every answer (the SHA-256 of the bytes sent), and 304 Not Modified for a browser
  that already holds them.

--plain sends every file as it is (no compressed copies), as a plain server would: for the
benchmark's comparison. Only files inside the root are served. Port 0 takes a free one; the first line printed names the
address ("Serving DIR on http://ADDRESS:PORT/").
"""

import argparse
import hashlib
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".json": "application/json"}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings a request's Accept-Encoding allows (q above 0)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        match = re.search(r"q=([0-9.]+)", params)
        if match:
            try:
                q = float(match.group(1))
            except ValueError:
                q = 0.0
        if name and q > 0:
            codings.add(name.strip().lower())
    return codings


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # connections kept open: the page's files come over one or two
    root = "."
    plain = False
    etags = {}  # (path, size, mtime) -> ETag

    def log_message(self, format, *args):  # quiet: one line per failure only
        if self.command and len(args) > 1 and str(args[1]).startswith(("4", "5")):
            sys.stderr.write("web_server: %s %s\n" % (self.requestline, args[1]))

    def file_for(self, url_path):
        name = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path)
        if name.endswith("/"):
            name += "index.html"
        path = os.path.realpath(os.path.join(self.root, name.lstrip("/")))
        if os.path.commonpath([path, self.root]) != self.root or not os.path.isfile(path):
            return None
        return path

    def etag(self, path):
        stat = os.stat(path)
        key = (path, stat.st_size, stat.st_mtime_ns)
        if key not in self.etags:
            with open(path, "rb") as f:
                self.etags[key] = '"%s"' % hashlib.sha256(f.read()).hexdigest()[:32]
        return self.etags[key]

    def answer(self, body):
        path = self.file_for(self.path)
        if path is None:
            self.send_error(404)
            return
        sent, coding = path, None
        codings = set() if self.plain else accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in codings and os.path.isfile(path + suffix):
                sent, coding = path + suffix, name
                break
        compressible = not self.plain and any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS)
        tag = self.etag(sent)
        self.send_response(304 if tag in (self.headers.get("If-None-Match") or "") else 200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        immutable = HASHED.search(os.path.basename(path))
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if immutable else "no-cache")
        self.send_header("ETag", tag)
        if compressible:
            self.send_header("Vary", "Accept-Encoding")
        if coding:
            self.send_header("Content-Encoding", coding)
        if tag in (self.headers.get("If-None-Match") or ""):
            self.end_headers()
            return
        size = os.path.getsize(sent)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        if body:
            with open(sent, "rb") as f:
                while True:
                    chunk = f.read(1 << 16)
                    if not chunk:
                        break
                    try:
                        self.wfile.write(chunk)
                    except (BrokenPipeError, ConnectionResetError):
                        return

    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)


def main():
    parser = argparse.ArgumentParser(description="Serves the web build's page.")
    parser.add_argument("--root", default="build/web/page")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--plain", action="store_true", help="send no compressed copies")
    args = parser.parse_args()
    Handler.plain = args.plain
    Handler.root = os.path.realpath(args.root)
    if not os.path.isdir(Handler.root):
        sys.exit(f"web_server: {args.root} is no folder")
    server = http.server.ThreadingHTTPServer((args.bind, args.port), Handler)
    server.daemon_threads = True
    print(f"Serving {args.root} on http://{args.bind}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
