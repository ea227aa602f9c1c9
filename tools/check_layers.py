#!/usr/bin/env python3
"""Fails on an include in src/ that runs the wrong way between the layers of the game.

    platform   includes only platform
    shared     (core, storage, content, ui, analytics) includes shared and platform, and a feature's public header
               only where tools/layers_allowlist.txt says why; core is the bottom of it, and reaches the rest of
               shared only where the allowlist says why
    a feature  includes shared, platform, its own folder, and other features' public headers
    app        includes anything; nothing includes app

A feature's public headers are its interfaces (i_*.h), its data headers and the headers of its screens and popups.
A data header holds only records, enumerations, constants and aliases: no class is defined in it. A screen's or
popup's header declares its static Open, through which any other screen may open it.

Usage: tools/check_layers.py [--root DIR]
"""

import argparse
import fnmatch
import os
import re
import sys

SHARED = {"core", "storage", "content", "ui", "analytics"}
# moc compiles a Q_MOC_INCLUDE into the same library, so it counts as well.
INCLUDE = re.compile(r'^\s*(?:#\s*include\s*[<"]([^>"]+)[>"]|Q_MOC_INCLUDE\(\s*[<"]([^>"]+)[>"]\s*\))')
CLASS_DEFINITION = re.compile(r"^\s*(template\s*<[^>]*>\s*)?class\s+\w+[^;]*$", re.M)
POPUP_OPEN = re.compile(r"^\s*static\s+[^;]*\bOpen\s*\(", re.M)


def layer_of(path):
    top = path.split("/", 1)[0]
    if top in SHARED:
        return "shared"
    return top


def public_kind(src, header):
    """What makes a header of a feature reachable from elsewhere, or None."""
    name = os.path.basename(header)
    if name.startswith("i_") and name.endswith(".h"):
        return "interface"
    if not name.endswith(".h"):
        return None
    with open(os.path.join(src, header), encoding="utf-8") as file:
        text = file.read()
    if "Q_OBJECT" not in text and not CLASS_DEFINITION.search(text):
        return "data"
    if POPUP_OPEN.search(text):
        return "screen"
    return None


def read_allowlist(path):
    """Entries `FROM -> TO: reason`, where FROM and TO are patterns over paths below src/."""
    entries = []
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            match = re.fullmatch(r"(\S+)\s*->\s*(\S+)\s*:\s*(.+)", line)
            if not match:
                sys.exit(f"{path}:{number}: expected `FROM -> TO: reason`")
            entries.append({"from": match[1], "to": match[2], "line": number, "used": False})
    return entries


def includes(src):
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as file:
                for number, line in enumerate(file, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    # As the compiler looks: beside the file first, then from src/.
                    for base in (folder, src):
                        target = os.path.normpath(os.path.join(base, match[1] or match[2]))
                        if os.path.isfile(target) and target.startswith(src + os.sep):
                            yield os.path.relpath(path, src), number, os.path.relpath(target, src)
                            break


def problem(src, source, target):
    """Why SOURCE may not include TARGET, or None when it may."""
    have, want = layer_of(source), layer_of(target)
    if have == want == "shared" and source.startswith("core/") and not target.startswith("core/"):
        return "core is the bottom of the shared code: it reaches the rest only where the allowlist says why"
    if have == want or want == "platform" or have == "app":
        return None
    if want == "app":
        return "nothing includes the start-up order"
    if have == "platform":
        return "the engine includes only the engine"
    if want == "shared":
        return None
    kind = public_kind(src, target)
    if have == "shared":
        article = "an" if kind == "interface" else "a"
        return f"shared code reaches a feature only where the allowlist says why ({article} {kind or 'private'} header)"
    if kind is None:
        return f"{target} is private to {want}: include its interface or data header"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    src = os.path.join(root, "src")
    allowlist_path = os.path.join(root, "tools", "layers_allowlist.txt")
    allowlist = read_allowlist(allowlist_path)

    failures = 0
    for source, number, target in includes(src):
        why = problem(src, source, target)
        if why is None:
            continue
        allowed = [
            entry
            for entry in allowlist
            if fnmatch.fnmatchcase(source, entry["from"]) and fnmatch.fnmatchcase(target, entry["to"])
        ]
        for entry in allowed:
            entry["used"] = True
        if not allowed:
            print(f"src/{source}:{number}: includes {target}: {why}")
            failures += 1
    for entry in allowlist:
        if not entry["used"]:
            where = f"tools/layers_allowlist.txt:{entry['line']}"
            print(f"{where}: {entry['from']} -> {entry['to']} matches no include any more: remove it")
            failures += 1
    if failures:
        print(f"{failures} include(s) run the wrong way between the layers; see docs/architecture.md")
        return 1
    print("The includes keep to the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
