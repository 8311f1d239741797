#!/usr/bin/env python3
"""Kills a game that saves often (the autoplay bot answering at random, so levels
are won and lost every few milliseconds of wall time) with SIGKILL at random
moments, hundreds of times, each run going on from the record the last one left.
After every kill the stored record must be one the game wrote whole (it parses,
holds the seven members and is exactly the text a save writes) and the best
progress in it (MaxPassedLevel, MaxSorce) never goes backwards.

Usage: kill_test.py PATH/TO/memory-parade [--kills N] [--workers W] [--seed S]
       [--content master-first|shipped|count-and-food|DIR]
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time

import play_content

MEMBERS = ["CurLevel", "MaxPassedLevel", "CurSorce", "MaxSorce", "RevivedTimes", "StartLevel", "NoticedMaxLevel"]



def check_record(path, previous):
    """The record's problems as a list of strings; empty when it is whole and not behind `previous`."""
    if not os.path.exists(path):
        return [] if previous is None else ["the record disappeared"]
    text = open(path, encoding="utf-8").read()
    try:
        record = json.loads(text)
    except ValueError as e:
        return [f"the record does not parse ({e}): {text[:80]!r}"]
    if list(record) != MEMBERS or not all(isinstance(record[m], int) for m in MEMBERS):
        return [f"the record is not the seven members: {text[:120]!r}"]
    if json.dumps(record, indent=2) != text:
        return [f"the record is not the text a save writes: {text[:120]!r}"]
    problems = []
    if previous:
        for m in ("MaxPassedLevel", "MaxSorce"):
            if record[m] < previous[m]:
                problems.append(f"{m} went back from {previous[m]} to {record[m]}")
    return problems


def calibrate(binary, content):
    """Wall seconds a run takes to play three levels: kills fall within twice that."""
    with tempfile.TemporaryDirectory() as save:
        start = time.perf_counter()
        subprocess.run([binary, "--headless", "--seed", "1", "--autoplay", "right", "--max-levels", "3",
                        "--save-dir", save, "--content", content], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True)
        # A busy machine slows the calibration run too; past two seconds a window
        # only makes the test longer, as saves come every level.
        return min(2.0, max(0.25, 2 * (time.perf_counter() - start)))


def worker(binary, content, kills, window, rng, results, index):
    with tempfile.TemporaryDirectory(prefix=f"kill_test_{index}_") as save:
        kill_runs(binary, content, kills, window, rng, results, index, save)


def kill_runs(binary, content, kills, window, rng, results, index, save):
    previous, problems, saved_runs = None, [], 0
    for n in range(kills):
        args = [binary, "--headless", "--seed", str(rng.randrange(1 << 30)), "--autoplay", "random",
                "--save-dir", save, "--content", content]
        game = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, window))
        game.send_signal(signal.SIGKILL)
        game.wait()
        path = os.path.join(save, "GameData")
        found = check_record(path, previous)
        if os.path.exists(os.path.join(save, "GameData.bad")):
            found.append("the game found a record it could not read (GameData.bad)")
        if found:
            problems += [f"kill {n + 1}: {p}" for p in found]
            break
        if os.path.exists(path):
            record = json.load(open(path))
            saved_runs += record != previous
            previous = record
    results[index] = (problems, previous, saved_runs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--content", default=play_content.DEFAULT)
    a = parser.parse_args()
    content = play_content.resolve(a.content)
    window = calibrate(a.binary, content)
    results = [None] * a.workers
    threads = []
    for i in range(a.workers):
        rng = random.Random(a.seed * 1000 + i)
        share = a.kills // a.workers + (i < a.kills % a.workers)
        t = threading.Thread(target=worker, args=(a.binary, content, share, window, rng, results, i))
        t.start()
        threads.append(t)
    for t in threads:
        t.join()
    failed = False
    for i, (problems, last, changed) in enumerate(results):
        for p in problems:
            print(f"FAIL worker {i}: {p}")
            failed = True
        if not problems:
            if not last or changed < 2:
                print(f"FAIL worker {i}: the game saved too rarely to test anything ({changed} new records)")
                failed = True
            else:
                print(f"ok worker {i}: {changed} new records over its kills, best level {last['MaxPassedLevel']}, "
                      f"best score {last['MaxSorce']}")
    print(f"kill test: {a.kills} kills within {window:.2f} s of each start, {'FAILED' if failed else 'every record whole and never behind'}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
