#!/usr/bin/env python3
"""Kills a game that saves often (the autoplay bot answering at random, so levels
are won and lost every few milliseconds of wall time) with SIGKILL at random
moments, hundreds of times, each run going on from the record the last one left.
After every kill the stored record must be one the game wrote whole (it parses,
holds the seven members and is exactly the text a save writes) and the best
progress in it (MaxPassedLevel, MaxSorce) never goes backwards. Each folder
starts with an answer history just short of the point where the journal is
written again whole, so kills fall on appends and on compactions at the cap:
after every kill every line of the history is whole (its length and checksum
right) but for a last one that an append was writing, which the next start
drops; it holds no fewer of the newest answers than before and still holds
the newest one it held; no damaged copy is ever made.

Usage: kill_test.py PATH/TO/memory-parade [--kills N] [--workers W] [--seed S]
       [--content master-first|shipped|count-and-food|DIR]
"""
import argparse
import glob
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time
import zlib

import play_content

MEMBERS = ["CurLevel", "MaxPassedLevel", "CurSorce", "MaxSorce", "RevivedTimes", "StartLevel", "NoticedMaxLevel"]
# The history keeps this many answers and is written again whole past this many more.
HISTORY_CAP, HISTORY_SLACK = 5000, 1000


def journal_line(payload):
    data = payload.encode()
    return b"%d %08x " % (len(data), zlib.crc32(data)) + data + b"\n"


def prefill_history(save, answers):
    """A history of `answers` old answers, as the game writes it."""
    os.makedirs(save, exist_ok=True)
    with open(os.path.join(save, "AnswerHistory"), "wb") as out:
        out.write(journal_line('{"Version":2}'))
        for i in range(answers):
            out.write(journal_line(json.dumps(
                {"Date": "2026-11-01", "Level": 1 + i % 36, "Kind": "Path", "Result": "Right", "Seconds": 1.5,
                 "Seed": i, "Sorce": i, "Daily": False}, separators=(",", ":"))))


def check_history(path, previous):
    """(problems, (answers kept, newest line, lines)); the history must be whole and not behind `previous`."""
    if not os.path.exists(path):
        return ["the history disappeared"], previous
    data = open(path, "rb").read()
    # A kill inside an append's write can leave its line cut off (a write is
    # torn where it crosses a page): that answer was never recorded, and the
    # next start drops the piece before it appends. A cut-off line anywhere
    # but last fails the whole-line check below.
    lines = data.split(b"\n")[:-1]
    for n, line in enumerate(lines):
        length, crc, payload = (line.split(b" ", 2) + [b"", b""])[:3]
        if not length.isdigit() or int(length) != len(payload) or crc != b"%08x" % zlib.crc32(payload):
            return [f"history line {n + 1} is not whole: {line[:80]!r}"], previous
    records = lines[1:]
    now = (min(len(records), HISTORY_CAP), records[-1] if records else b"", len(records))
    problems = []
    if previous:
        if now[0] < previous[0]:
            problems.append(f"the history went back from {previous[0]} to {now[0]} answers")
        if previous[1] and previous[1] not in records[-HISTORY_CAP:]:
            problems.append("the newest answer the history held is gone")
    if not lines:
        problems.append(f"the history lost its header line: {data[:60]!r}")
    if len(records) > HISTORY_CAP + HISTORY_SLACK:
        problems.append(f"the history holds {len(records)} answers, past its cap and slack")
    return problems, now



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
    """Wall seconds a run takes to play three levels from a history as full as the
    workers' (reading it is part of every start): kills fall within twice that."""
    with tempfile.TemporaryDirectory() as save:
        prefill_history(save, HISTORY_CAP + HISTORY_SLACK - 40)
        start = time.perf_counter()
        subprocess.run([binary, "--headless", "--seed", "1", "--autoplay", "right", "--max-levels", "3",
                        "--save-dir", save, "--content", content], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True)
        # A busy machine slows the calibration run too; past four seconds a window
        # only makes the test longer, as saves come every level.
        return min(4.0, max(0.25, 2 * (time.perf_counter() - start)))


def worker(binary, content, kills, window, rng, results, index):
    with tempfile.TemporaryDirectory(prefix=f"kill_test_{index}_") as save:
        kill_runs(binary, content, kills, window, rng, results, index, save)


def kill_runs(binary, content, kills, window, rng, results, index, save):
    previous, problems, saved_runs = None, [], 0
    # A few answers short of the first compaction; each worker a little apart.
    prefill_history(save, HISTORY_CAP + HISTORY_SLACK - 5 - 7 * index)
    history = (HISTORY_CAP, b"", HISTORY_CAP + HISTORY_SLACK)
    compactions = 0
    for n in range(kills):
        args = [binary, "--headless", "--seed", str(rng.randrange(1 << 30)), "--autoplay", "random",
                "--save-dir", save, "--content", content]
        game = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, window))
        game.send_signal(signal.SIGKILL)
        game.wait()
        path = os.path.join(save, "GameData")
        found = check_record(path, previous)
        for copy in glob.glob(os.path.join(save, "*.bad.*")):
            found.append(f"the game found an entry it could not read ({os.path.basename(copy)})")
        history_problems, now = check_history(os.path.join(save, "AnswerHistory"), history)
        found += history_problems
        compactions += now[2] < history[2]
        history = now
        if found:
            problems += [f"kill {n + 1}: {p}" for p in found]
            break
        if os.path.exists(path):
            record = json.load(open(path))
            saved_runs += record != previous
            previous = record
    results[index] = (problems, previous, saved_runs, compactions)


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
    for i, (problems, last, changed, compactions) in enumerate(results):
        for p in problems:
            print(f"FAIL worker {i}: {p}")
            failed = True
        if not problems:
            if not last or changed < 2:
                print(f"FAIL worker {i}: the game saved too rarely to test anything ({changed} new records)")
                failed = True
            else:
                print(f"ok worker {i}: {changed} new records over its kills, best level {last['MaxPassedLevel']}, "
                      f"best score {last['MaxSorce']}, {compactions} compactions of the history")
    if not failed and not any(r[3] for r in results):
        print("FAIL: no kill came after a compaction of the history")
        failed = True
    print(f"kill test: {a.kills} kills within {window:.2f} s of each start, "
          f"{'FAILED' if failed else 'every record and history whole and never behind'}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
