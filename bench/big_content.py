#!/usr/bin/env python3
"""Writes a copy of a content folder grown to N levels: the shipped levels
repeated in order, in level files of at most 1,000 levels each, with the same
questions and milestone bands. The benchmarks time loading and checking it.

Usage: bench/big_content.py SOURCE_DIR TARGET_DIR LEVELS
"""
import json
import os
import shutil
import sys

PER_FILE = 1000


def grow(source, target, levels):
    os.makedirs(os.path.join(target, "levels"), exist_ok=True)
    content = json.load(open(os.path.join(source, "content.json"), encoding="utf-8"))
    shipped = []
    for path in content["LevelLists"]:
        shipped += json.load(open(os.path.join(source, path), encoding="utf-8"))["List"]
    lists = []
    for first in range(0, levels, PER_FILE):
        name = f"levels/part_{first // PER_FILE:04d}.json"
        part = [shipped[i % len(shipped)] for i in range(first, min(levels, first + PER_FILE))]
        with open(os.path.join(target, name), "w", encoding="utf-8") as f:
            json.dump({"List": part}, f, ensure_ascii=False, indent=1)
        lists.append(name)
    for key in ("Questions", "PassedLevelDesc"):
        shutil.copy(os.path.join(source, content[key]), os.path.join(target, content[key]))
    content["LevelLists"] = lists
    with open(os.path.join(target, "content.json"), "w", encoding="utf-8") as f:
        json.dump(content, f, ensure_ascii=False, indent=2)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    grow(sys.argv[1], sys.argv[2], int(sys.argv[3]))
