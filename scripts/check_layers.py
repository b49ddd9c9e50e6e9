#!/usr/bin/env python3
"""The layer check: reads the includes of src/ and examples/ and the link lists of their
CMakeLists.txt, and fails on an include or a link that points from a lower layer to a higher one,
naming the file and the line.

    scripts/check_layers.py [--root SOURCE_TREE] [--draw | --update-doc]

--draw prints the layers, top first, with the libraries each folder builds and what they link, as
the build has them. docs/ARCHITECTURE.md shows that drawing between its "layers" markers: the
check fails when it is not the build's any more, and --update-doc writes it there.

The layers are written here, and only here: the build's folders follow them (a folder only
includes and links folders of its own layer and the layers below it), and the tests run this check.
"""

import argparse
import os
import re
import sys

# Lowest first. Folders on one line form one layer: they may include each other. A folder holds
# its subfolders unless a subfolder is listed itself. Paths are relative to src/, except the
# top-level examples/.
LAYERS = [
    # the engine layer: base <- scene <- render/ui/input/audio <- backends
    ["platform/base"],
    ["platform/scene"],
    ["platform/render", "platform/ui", "platform/input", "platform/audio"],
    ["platform/backends"],
    # the game's vocabulary, tick clock and stage run number, beneath the toolkit
    ["vocabulary"],
    # the authored records the content tables fill (minion kinds, statue tables, boost layouts,
    # text units, tutorial pages): plain values the subsystems read and the loaders write
    ["records"],
    # the game's audio (music, effect and loop pools), which the toolkit's popups play through
    ["audio"],
    # the presentation toolkit
    ["presentation"],
    # the stage core: game manager, stage rules, saved progress, and the seams it calls up through
    ["core"],
    # the game's subsystems, each above the ones it calls: the texts, the altar's audience, the
    # machines, the seer machine, the plagues, the map's navigation, and the front end over them
    ["text"],
    ["audience"],
    ["servants"],
    ["summoning"],
    ["plagues"],
    ["navigation"],
    ["frontend"],
    # authored content: the table loaders, the picture and sound generators, the scene assembled
    ["content/data"],
    ["content/art"],
    ["content/sound"],
    ["content/scene"],
    # a run's record: the replay file, the stage outcome and its state hash
    ["run"],
    # the players that play through the screen
    ["bot"],
    # the program: the command line, the run plan and its loop
    ["app"],
    # the engine demo and the toolkit showcase, built for the tests and benchmarks only
    ["examples"],
]

# Folders that hold sources outside src/ (their paths are relative to the tree's root).
TOP_FOLDERS = ["examples"]

# A library built by a folder that is no layer itself, and the layer it stands in: the engine's
# modules are one library, at the level of its highest modules.
TARGET_FOLDER_OVERRIDES = {"platform": "platform/render"}

LAYER_OF_FOLDER = {folder: index for index, layer in enumerate(LAYERS) for folder in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
DECLARE = re.compile(r"\badd_(?:library|executable)\s*\(\s*([A-Za-z0-9_:.-]+)")
LINK = re.compile(r"\btarget_link_libraries\s*\(\s*([A-Za-z0-9_:.-]+)((?:[^()]|\([^()]*\))*)\)", re.S)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"}


def layer_of(path):
    """The layer index and folder of a file path (relative to src/, or examples/...), or (None, None)."""
    parts = path.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in LAYER_OF_FOLDER:
            return LAYER_OF_FOLDER[folder], folder
        parts.pop()
    return None, None


def source_trees(root):
    """(directory, prefix) of each tree the layers cover: src/ (no prefix) and the top folders."""
    trees = [(os.path.join(root, "src"), "")]
    for top in TOP_FOLDERS:
        if os.path.isdir(os.path.join(root, top)):
            trees.append((os.path.join(root, top), top + "/"))
    return trees


def resolve(include, including_dir, root):
    """The included file as a layer path (beside the including file first, as the compiler looks,
    then from src/, then from the root for examples/), or None for a file outside the layers."""
    src = os.path.join(root, "src")
    for base in (including_dir, src, root):
        candidate = os.path.normpath(os.path.join(base, include))
        if not os.path.isfile(candidate):
            continue
        for tree, prefix in source_trees(root):
            relative = os.path.relpath(candidate, tree)
            if not relative.startswith(".."):
                return prefix + relative.replace(os.sep, "/")
        return None
    return None


def walk(root):
    """Every file under the layered trees: (full path, layer path, shown path)."""
    for tree, prefix in source_trees(root):
        for folder, dirs, files in os.walk(tree):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(folder, name)
                relative = prefix + os.path.relpath(path, tree).replace(os.sep, "/")
                yield path, relative, os.path.relpath(path, root)


def check_includes(root):
    errors = []
    for path, relative, shown in walk(root):
        if not relative.endswith(SOURCE_SUFFIXES):
            continue
        own, own_folder = layer_of(relative)
        if own is None:
            errors.append(f"{shown}:1: the folder is in no layer; add it to LAYERS in scripts/check_layers.py")
            continue
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = resolve(match.group(1), os.path.dirname(path), root)
                if included is None:
                    continue
                theirs, their_folder = layer_of(included)
                if theirs is None:
                    errors.append(f"{shown}:{number}: includes {match.group(1)}, which is in no layer")
                elif theirs > own:
                    errors.append(f"{shown}:{number}: {own_folder} includes {match.group(1)} of {their_folder}, "
                                  f"a layer above it")
    return errors


def strip_comments(text):
    """The CMake text with its # comments blanked (lines kept, so line numbers stay)."""
    return re.sub(r"#[^\n]*", "", text)


def read_targets(root):
    """The project's targets and their links, from every CMakeLists.txt of the layered trees:
    ({target: (layer, folder, shown file, line)}, [(target, dependency, shown file, line)], errors)."""
    targets, links, errors = {}, [], []
    for path, relative, shown in walk(root):
        if os.path.basename(path) != "CMakeLists.txt":
            continue
        folder = os.path.dirname(relative)
        folder = TARGET_FOLDER_OVERRIDES.get(folder, folder)
        with open(path, encoding="utf-8", errors="replace") as lists:
            text = strip_comments(lists.read())
        for match in DECLARE.finditer(text):
            number = text.count("\n", 0, match.start()) + 1
            layer, layer_folder = layer_of(folder + "/CMakeLists.txt")
            if layer is None:
                errors.append(f"{shown}:{number}: the folder is in no layer; add it to LAYERS in scripts/check_layers.py")
                continue
            targets[match.group(1)] = (layer, layer_folder, shown, number)
        for match in LINK.finditer(text):
            number = text.count("\n", 0, match.start()) + 1
            for word in match.group(2).split():
                if word in LINK_KEYWORDS or word.startswith(("$", "-")):
                    continue
                links.append((match.group(1), word, shown, number))
    return targets, links, errors


def check_links(root):
    targets, links, errors = read_targets(root)
    for target, dependency, shown, number in links:
        if target not in targets or dependency not in targets:
            continue  # not the project's own library (a system library, the shared options)
        own, own_folder, _, _ = targets[target]
        theirs, their_folder, _, _ = targets[dependency]
        if theirs > own:
            errors.append(f"{shown}:{number}: {target} of {own_folder} links {dependency} of {their_folder}, "
                          f"a layer above it")
    return errors


def check(root):
    if not os.path.isdir(os.path.join(root, "src")):
        return [f"{os.path.join(root, 'src')}: no such folder"]
    return check_includes(root) + check_links(root)


def draw(root):
    """The layers, top first: each folder, the libraries it builds and the project libraries they link."""
    targets, links, _ = read_targets(root)
    linked = {}
    for target, dependency, _, _ in links:
        if target in targets and dependency in targets and dependency != target:
            linked.setdefault(target, [])
            if dependency not in linked[target]:
                linked[target].append(dependency)
    lines = []
    for index in reversed(range(len(LAYERS))):
        row = []
        for folder in LAYERS[index]:
            built = sorted(name for name, (_, f, _, _) in targets.items() if f == folder)
            row.append(folder + (" [" + ", ".join(built) + "]" if built else ""))
        lines.append("  ".join(row))
        for folder in LAYERS[index]:
            for name in sorted(n for n, (_, f, _, _) in targets.items() if f == folder):
                if linked.get(name):
                    lines.append(f"    {name} -> {' '.join(linked[name])}")
        if index > 0:
            lines.append("  |")
    return "\n".join(lines)


DOC = os.path.join("docs", "ARCHITECTURE.md")
DOC_BEGIN = "<!-- layers: begin -->\n```\n"
DOC_END = "```\n<!-- layers: end -->"


def doc_drawing(root):
    """The page's text and the span of its drawing, or None when the tree has no such page."""
    path = os.path.join(root, DOC)
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as page:
        text = page.read()
    begin = text.find(DOC_BEGIN)
    end = text.find(DOC_END, begin)
    if begin < 0 or end < 0:
        return text, None
    return text, (begin + len(DOC_BEGIN), end)


def check_doc(root):
    found = doc_drawing(root)
    if found is None:
        return []
    text, span = found
    if span is None:
        return [f"{DOC}:1: the layer drawing's markers are missing"]
    if text[span[0]:span[1]] != draw(root) + "\n":
        line = text.count("\n", 0, span[0]) + 1
        return [f"{DOC}:{line}: the layer drawing is not the build's: python3 scripts/check_layers.py --update-doc"]
    return []


def update_doc(root):
    found = doc_drawing(root)
    if found is None or found[1] is None:
        print(f"{DOC}: no layer drawing to update", file=sys.stderr)
        return 1
    text, (begin, end) = found
    with open(os.path.join(root, DOC), "w", encoding="utf-8") as page:
        page.write(text[:begin] + draw(root) + "\n" + text[end:])
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the source tree (default: this script's)")
    parser.add_argument("--draw", action="store_true", help="print the layers and the links of the build")
    parser.add_argument("--update-doc", action="store_true", help=f"write the drawing into {DOC}")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    if args.draw:
        print(draw(root))
        return 0
    if args.update_doc:
        return update_doc(root)
    errors = check(root) + check_doc(root)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"layer check: {len(errors)} error(s) in the includes, the links or the drawing", file=sys.stderr)
        return 1
    print("layer check: every include and every link of src/ and examples/ points to its own layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
