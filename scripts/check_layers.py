#!/usr/bin/env python3
"""The layer check: reads the includes of src/ and fails on one that points from a lower layer to
a higher one, naming the file and the line.

    scripts/check_layers.py [--root SOURCE_TREE]

The layers of src/ are written here, and only here: the build's folders follow them (a folder
only links folders of its own layer and the layers below it), and the tests run this check.
"""

import argparse
import os
import re
import sys

# Lowest first. Folders on one line form one layer: they may include each other. A folder holds
# its subfolders unless a subfolder is listed itself.
LAYERS = [
    # the engine layer: base <- scene <- render/ui/input/audio <- backends
    ["platform/base"],
    ["platform/scene"],
    ["platform/render", "platform/ui", "platform/input", "platform/audio"],
    ["platform/backends"],
    # the game's vocabulary, tick clock and stage run number, beneath the toolkit
    ["vocabulary"],
    # the game's audio (music, effect and loop pools), which the toolkit's popups play through
    ["audio"],
    # the presentation toolkit
    ["presentation"],
    # the stage core: game manager, stage rules, saved progress
    ["core"],
    # the game's subsystems, which call each other both ways
    ["audience", "servants", "summoning", "plagues", "frontend", "text", "navigation"],
    # authored content: pictures and sounds, then the data and the scene, then the demo
    ["content/art", "content/sound"],
    ["content/data", "content/scene"],
    ["content/demo"],
    # the bot that plays a stage through the screen
    ["bot"],
    # the program
    ["app"],
]

LAYER_OF_FOLDER = {folder: index for index, layer in enumerate(LAYERS) for folder in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")


def layer_of(path_in_src):
    """The layer index and folder of a path relative to src/, or (None, None)."""
    parts = path_in_src.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in LAYER_OF_FOLDER:
            return LAYER_OF_FOLDER[folder], folder
        parts.pop()
    return None, None


def resolve(include, including_dir, src):
    """The included file relative to src/ (beside the including file first, as the compiler looks),
    or None for a file outside src/."""
    for base in (including_dir, src):
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(candidate):
            relative = os.path.relpath(candidate, src)
            return None if relative.startswith("..") else relative.replace(os.sep, "/")
    return None


def check(root):
    src = os.path.join(root, "src")
    if not os.path.isdir(src):
        return [f"{src}: no such folder"]
    errors = []
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            shown = os.path.relpath(path, root)
            own, own_folder = layer_of(relative)
            if own is None:
                errors.append(f"{shown}:1: the folder is in no layer; add it to LAYERS in scripts/check_layers.py")
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = resolve(match.group(1), folder, src)
                    if included is None:
                        continue
                    theirs, their_folder = layer_of(included)
                    if theirs is None:
                        errors.append(f"{shown}:{number}: includes {match.group(1)}, which is in no layer")
                    elif theirs > own:
                        errors.append(f"{shown}:{number}: {own_folder} includes {match.group(1)} of {their_folder}, "
                                      f"a layer above it")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the source tree (default: this script's)")
    args = parser.parse_args()
    errors = check(os.path.abspath(args.root))
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"layer check: {len(errors)} include(s) break the layers", file=sys.stderr)
        return 1
    print("layer check: every include of src/ points to its own layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
