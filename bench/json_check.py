#!/usr/bin/env python3
"""The baseline of the content figures: Python's json reading a content folder
the way the game does (content.json, its questions, milestone bands and level
lists) with light checks of every level: points named, counts in range,
questions known. Prints the number of levels and problems.

Usage: bench/json_check.py CONTENT_DIR
"""
import json
import os
import sys

STARTS = {"top_1", "top_2", "top_3"}
ENDS = {"bottom_1", "bottom_2", "bottom_3"}
FOODS = {"mid_1", "mid_2", "mid_3"}


def check(folder):
    def read(path):
        with open(os.path.join(folder, path), encoding="utf-8") as f:
            return json.load(f)

    content = read("content.json")
    questions = read(content["Questions"])
    bands = read(content["PassedLevelDesc"])["PassedLevelDescCfgList"]
    problems = sum(1 for b in bands if b.get("MinLevel", 0) >= b.get("MaxLevel", 0))
    levels = 0
    for path in content["LevelLists"]:
        for level in read(path)["List"]:
            levels += 1
            if not set(level.get("BeginPosList", ["top_1"])) <= STARTS:
                problems += 1
            if not set(level.get("EndPosList", ["bottom_1"])) <= ENDS:
                problems += 1
            if not set(level.get("FoodPosList", [])) <= FOODS:
                problems += 1
            if not 1 <= level.get("AnimalTypeCount", 3) <= 3 or level.get("TotalCount", 5) < 1:
                problems += 1
            if any(q not in questions for q in level.get("QuestionCfgList", [])):
                problems += 1
    return levels, problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    n, bad = check(sys.argv[1])
    print(f"{n} levels, {bad} problems")
