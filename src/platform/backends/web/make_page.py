#!/usr/bin/env python3
"""Puts the web build's page together (build/web/page), the folder to put on a web server:

    make_page.py --program DIR --icons DIR --source DIR --out DIR [--stamp TEXT]

- the program (darkflock.js, .wasm, .data from DIR) under names made of its content's hash, so a
  page only ever loads the program it was built with and a browser may keep them for good;
- index.html, the web app's manifest and its service worker (sw.js) from the templates in the
  source folder, filled with those names, the files' sizes (the loading bar counts the bytes it
  gets against them, compressed or not) and the list of the build's files with their SHA-256 (the
  worker takes a new build only when every file it downloads matches);
- the icons;
- beside every file worth it, its brotli (.br) and gzip (.gz) copy, which scripts/web.sh serves to
  a browser that takes them.

--stamp adds a note to the page (a new build whose program is unchanged, for the browser test).
Files of earlier builds are removed from the folder.
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

PROGRAM = ["darkflock.js", "darkflock.wasm", "darkflock.data"]
ICONS = ["favicon-32.png", "apple-touch-icon.png", "icon-192.png", "icon-512.png", "icon-maskable-512.png"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest")


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def write(path, data):
    """Writes only a changed file, so an unchanged build keeps its files' times."""
    if os.path.exists(path) and open(path, "rb").read() == data:
        return
    with open(path + ".part", "wb") as out:
        out.write(data)
    os.replace(path + ".part", path)


def compress(path):
    data = open(path, "rb").read()
    for suffix, make in ((".gz", lambda: gzip.compress(data, 9, mtime=0)), (".br", None)):
        target = path + suffix
        if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(path):
            continue
        if make is not None:
            write(target, make())
        else:
            subprocess.run(["brotli", "-q", "11", "-f", "-o", target, path], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp", default="")
    args = parser.parse_args()
    if shutil.which("brotli") is None:
        sys.exit("make_page: brotli is not installed (scripts/deps.sh web installs it)")
    os.makedirs(os.path.join(args.out, "icons"), exist_ok=True)

    files = {}  # name in the page -> its bytes
    names = {}
    for name in PROGRAM:
        data = open(os.path.join(args.program, name), "rb").read()
        stem, ext = os.path.splitext(name)
        names[name] = f"{stem}.{sha256(data)[:12]}{ext}"
        files[names[name]] = data
    for name in ICONS:
        files["icons/" + name] = open(os.path.join(args.icons, name), "rb").read()
    sizes = {kind: len(files[names[name]]) for kind, name in zip(("js", "wasm", "data"), PROGRAM)}

    template = open(os.path.join(args.source, "index.html"), encoding="utf-8").read()
    # The build's name: the hash of everything it is made of.
    build = sha256(json.dumps([sha256(files[n]) for n in sorted(files)]).encode() + template.encode() +
                   open(os.path.join(args.source, "sw.js"), "rb").read() + args.stamp.encode())[:16]
    page = (template.replace("@DARKFLOCK_JS@", names["darkflock.js"])
            .replace("@DARKFLOCK_WASM@", names["darkflock.wasm"])
            .replace("@DARKFLOCK_DATA@", names["darkflock.data"])
            .replace("@DARKFLOCK_SIZES@", json.dumps(sizes))
            .replace("@DARKFLOCK_BUILD@", build))
    if args.stamp:
        page = page.replace("<head>", f"<head>\n<!-- {args.stamp} -->", 1)
    files["index.html"] = page.encode()
    manifest = json.load(open(os.path.join(args.source, "manifest.webmanifest"), encoding="utf-8"))
    files["manifest.webmanifest"] = (json.dumps(manifest, indent=2, ensure_ascii=False) + "\n").encode()

    listed = [{"url": n, "sha256": sha256(files[n]), "immutable": n in names.values()} for n in sorted(files)]
    worker = (open(os.path.join(args.source, "sw.js"), encoding="utf-8").read()
              .replace("@DARKFLOCK_BUILD@", build)
              .replace("@DARKFLOCK_FILES@", json.dumps(listed, indent=2)))
    files["sw.js"] = worker.encode()

    for name, data in files.items():
        path = os.path.join(args.out, name)
        write(path, data)
        if name.endswith(COMPRESSED) or name == "sw.js":
            compress(path)
    # Whatever an earlier build left.
    kept = set(files) | {n + s for n in files for s in (".br", ".gz")}
    for folder, _, entries in os.walk(args.out):
        for entry in entries:
            rel = os.path.relpath(os.path.join(folder, entry), args.out).replace(os.sep, "/")
            if rel not in kept:
                os.remove(os.path.join(folder, entry))
    print(f"make_page: build {build} in {args.out}")


if __name__ == "__main__":
    main()
