#!/usr/bin/env python3
"""Checks every include of the C++ code under src/ against the folder table.

Refused: an include that climbs out of its folder ("../"), an SDL header
anywhere but the SDL backend (src/platform/backend/sdl), an include of a
folder that cmake/layers.txt does not let the including library reach, and a
source file in a folder that no library of the table holds (nothing would
build it). The build holds the table too, but only for what it compiles: this
also sees the web's folders in a desktop build, and headers that no source
includes.

Usage: include_rules.py [--root DIR]   (the source tree; default: this one)
Prints one line per broken rule, "FILE:LINE: what", and exits 1 if any.
"""
import argparse
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]*)[>"]')
SDL_FOLDER = "platform/backend/sdl"


def read_table(path):
    """The libraries of the table: name -> (folders, libraries it builds on)."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        columns = [c.split() for c in line.split("|")]
        if len(columns) != 4 or len(columns[0]) != 1:
            raise SystemExit(f"{path}:{number}: not a line of four columns: {line}")
        name = columns[0][0]
        for dep in columns[3]:
            if dep not in table:
                raise SystemExit(f"{path}:{number}: {name} builds on {dep}, which is not a library above it")
        table[name] = (columns[2], columns[3])
    return table


def closure(table, name):
    """The libraries `name` builds on, directly or not."""
    found, pending = set(), list(table[name][1])
    while pending:
        dep = pending.pop()
        if dep not in found:
            found.add(dep)
            pending.extend(table[dep][1])
    return found


def check(root):
    table = read_table(root / "cmake" / "layers.txt")
    folders = {folder: name for name, (dirs, _) in table.items() for folder in dirs}
    reach = {name: closure(table, name) | {name} for name in table}
    src = root / "src"
    problems = []
    count = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        count += 1
        rel = path.relative_to(src).as_posix()
        rel_dir = rel.rsplit("/", 1)[0] if "/" in rel else ""
        name = folders.get(rel_dir)
        if name is None:
            problems.append(f"src/{rel}: its folder src/{rel_dir} is in no library of cmake/layers.txt")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            where = f"src/{rel}:{number}"
            target = match.group(2)
            if target.startswith("../") or "/../" in target or target.startswith("./"):
                problems.append(f'{where}: "{target}" climbs out of the folder; name it from src/')
                continue
            if target.startswith("SDL") and rel_dir != SDL_FOLDER:
                problems.append(f"{where}: <{target}>: only src/{SDL_FOLDER} includes SDL")
                continue
            if "/" not in target or not (src / target).is_file():
                continue  # a system header, or one of the same folder
            other = folders.get(target.rsplit("/", 1)[0])
            if other is not None and other not in reach[name]:
                problems.append(f'{where}: "{target}": mp_{name} may not include mp_{other} (cmake/layers.txt)')
    return count, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2])
    args = parser.parse_args()
    count, problems = check(args.root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"include rules: {len(problems)} broken in {count} files")
        return 1
    print(f"include rules: {count} files keep them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
