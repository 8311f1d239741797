#!/usr/bin/env python3
"""Times the real binary playing 30 levels headless with the autoplay bot and
reports simulated seconds per wall second and peak memory. The target is at
least 2,000 simulated seconds per wall second and under 64 MiB peak.

Usage: bench/autoplay_speed.py PATH/TO/memory-parade [--content DIR] [--runs N]
       [--only-count-and-food]

--only-count-and-food plays a copy of the content whose order and route
questions are swapped for counting and food-winner ones, level sizes kept, for
as long as the bot cannot answer every kind.
"""
import argparse
import json
import os
import shutil
import re
import resource
import subprocess
import sys
import tempfile
import time


def run_once(binary, content, levels):
    with tempfile.TemporaryDirectory() as save:
        args = [binary, "--headless", "--seed", "1", "--autoplay", "right", "--max-levels", str(levels),
                "--save-dir", save]
        if content:
            args += ["--content", content]
        start = time.perf_counter()
        done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        wall = time.perf_counter() - start
    summary = done.stderr.strip().splitlines()[-1] if done.stderr.strip() else ""
    match = re.search(r"played (\d+) levels.* ([0-9.]+) s simulated", summary)
    if done.returncode != 0 or not match:
        sys.exit(f"run failed ({done.returncode}): {done.stderr.strip()}")
    return int(match.group(1)), float(match.group(2)), wall


def count_and_food_copy(source, target):
    """Copies a content folder, asking counting or food-winner questions instead of order and route ones."""
    shutil.copytree(source, target)
    questions_file = os.path.join(target, json.load(open(os.path.join(target, "content.json")))["Questions"])
    questions = json.load(open(questions_file))
    swap = {}
    for name, cfg in questions.items():
        if cfg["Kind"] == "SequenceQuestionCfg":
            swap[name] = {"Kind": "StatQuestionCfg", "Percent": cfg.get("Percent", 50)}
        elif cfg["Kind"] == "PathQuestionCfg":
            swap[name] = {"Kind": "WhoGetFoodQuestionCfg", "Percent": cfg.get("Percent", 50), "FoodTypeCount": 2}
    questions.update(swap)
    json.dump(questions, open(questions_file, "w"), ensure_ascii=False, indent=2)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--content", default="")
    parser.add_argument("--levels", type=int, default=30)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only-count-and-food", action="store_true")
    a = parser.parse_args()
    if a.only_count_and_food:
        here = os.path.dirname(os.path.abspath(__file__))
        source = a.content or os.path.join(here, "..", "assets", "content")
        scratch = tempfile.mkdtemp()
        a.content = os.path.join(scratch, "content")
        count_and_food_copy(source, a.content)
    best = None
    for _ in range(a.runs):
        played, simulated, wall = run_once(a.binary, a.content, a.levels)
        if best is None or wall < best[2]:
            best = (played, simulated, wall)
    peak_kib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    played, simulated, wall = best
    print(f"levels played: {played}")
    print(f"simulated: {simulated:.1f} s, wall: {wall:.3f} s (best of {a.runs})")
    print(f"speed: {simulated / wall:.0f} simulated seconds per wall second (target >= 2000)")
    print(f"peak memory: {peak_kib / 1024:.1f} MiB (target < 64)")


if __name__ == "__main__":
    main()
