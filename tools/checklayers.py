#!/usr/bin/env python3
"""Checks that every source folder includes only the folders below it.

The order is the README's folder table ("Where things live"): a folder may
use the ones above it in the table, never the ones below. A folder not in
the table (remote/windows, editors/patterndb) belongs to the nearest one
that is. Only the program's libraries are checked: tools/, tests/, bench/
and fuzz/ may include anything.

Prints each include against the order as FILE:LINE: FOLDER includes
HIGHER-FOLDER, and exits 1 when there is one; 0 and a summary line when
there is none.

    python3 tools/checklayers.py [ROOT]
"""
import os
import re
import sys

UNCHECKED = ("tools", "tests", "bench", "fuzz", "data", "build")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ROW = re.compile(r"^\|\s*`([a-z][a-z/]*?)/?`\s*\|")


def declaredorder(root):
    """The source folders of the README's table, lowest first."""
    folders = []
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        intable = False
        for line in readme:
            if line.startswith("## "):
                intable = line.strip() == "## Where things live"
                continue
            match = ROW.match(line) if intable else None
            if not match:
                continue
            folder = match.group(1).rstrip("/")
            if folder.split("/")[0] in UNCHECKED or not os.path.isdir(os.path.join(root, folder)):
                continue
            folders.append(folder)
    return folders


def layerof(path, rank):
    """The rank of the nearest table folder holding path, or None."""
    parts = path.split("/")
    for n in range(len(parts), 0, -1):
        folder = "/".join(parts[:n])
        if folder in rank:
            return folder
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    order = declaredorder(root)
    if len(order) < 5:
        print("checklayers: no folder table found in README.md", file=sys.stderr)
        return 2
    rank = {folder: n for n, folder in enumerate(order)}
    faults = files = includes = 0
    for top in sorted({folder.split("/")[0] for folder in order}):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".h", ".cpp", ".c", ".hpp")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                own = layerof(os.path.dirname(path), rank)
                if own is None:
                    continue
                files += 1
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match or "/" not in match.group(1):
                            continue
                        target = layerof(os.path.dirname(match.group(1)), rank)
                        if target is None:
                            continue
                        includes += 1
                        if rank[target] > rank[own]:
                            print(f"{path}:{number}: {own} includes {match.group(1)} ({target} comes after it in the table)")
                            faults += 1
    if faults:
        print(f"checklayers: {faults} includes against the folder order of README.md")
        return 1
    print(f"checklayers: {includes} includes in {files} files follow the folder order ({' < '.join(order)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
