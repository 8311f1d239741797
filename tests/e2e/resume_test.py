#!/usr/bin/env python3
"""Kills a game that plays on its own (the autoplay bot answering right, so a
run goes from level to level every few milliseconds of wall time) with SIGKILL
at random moments, each in a fresh save folder, then starts the game again and
taps 继续 on the menu. The stored run in progress must be the run the killed
game was playing: the level and score of its progress record (or, for a kill
between the two writes of a won level, the one just before it). After 继续 the
game must play that level with that score, and with no run stored the menu must
not offer 继续.

A game that ends with its loss screen up, as a kill there leaves it, has spent
the revive the screen offered: 继续 plays the lost level again as that revive,
and a game that ends on a loss screen with no revive to offer leaves no run.

Usage: resume_test.py PATH/TO/memory-parade [--kills N] [--seed S]
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

RESUME_SCRIPT = "tap ResumeRunBtn\nwait 0.5\nexpect-state Playing\nquit\n"


def resume_script(cards):
    """继续, then past `cards` intro cards: a kill while a new kind's card was up
    leaves that kind unseen, and its card comes again before the level plays."""
    return "tap ResumeRunBtn\nwait 0.5\n" + "tap GotItBtn\nwait 0.5\n" * cards + "expect-state Playing\nquit\n"


def stored(save, name):
    path = os.path.join(save, name)
    return json.load(open(path)) if os.path.exists(path) else None


def take_up(binary, save):
    """Starts again and taps 继续, past the intro cards a kill may have left unseen."""
    for cards in range(3):
        code, out = start_again(binary, save, resume_script(cards))
        if code == 0 or "IntroCard" not in out:
            break
    return code, out


def end_on_loss_screens(binary, save, losses):
    """A game that loses `losses` level plays (reviving after the first) and ends on the last loss screen."""
    subprocess.run([binary, "--headless", "--seed", "3", "--autoplay", "wrong", "--on-lose", "revive",
                    "--max-levels", str(losses), "--save-dir", save],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60, check=True)


def check_loss_screens(binary):
    """Problems of games ended on a loss screen."""
    problems = []
    with tempfile.TemporaryDirectory(prefix="resume_test_") as save:
        end_on_loss_screens(binary, save, 1)
        code, out = take_up(binary, save)
        if code != 0 or "ResumeRun CurLevel:1 CurSorce:0 RevivedTimes:1" not in out or "++++CurLevel:1\n" not in out:
            problems.append(f"after a game ended on the loss screen with its revive offered, 继续 did not play "
                            f"level 1 with the revive spent (exit {code}): {out.strip().splitlines()[-1:]}")
    with tempfile.TemporaryDirectory(prefix="resume_test_") as save:
        end_on_loss_screens(binary, save, 2)
        run = stored(save, "RunInProgress")
        code, out = start_again(binary, save, RESUME_SCRIPT)
        if (run and run["Running"]) or code == 0 or 'no active node named "ResumeRunBtn"' not in out:
            problems.append(f"a game ended on the loss screen with no revive left still offers its run: {run}")
    return problems


def kill_at(binary, save, seed, delay):
    game = subprocess.Popen([binary, "--headless", "--seed", str(seed), "--autoplay", "right", "--save-dir", save],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    game.send_signal(signal.SIGKILL)
    game.wait()


def start_again(binary, save, script_text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write(script_text)
    try:
        done = subprocess.run([binary, "--headless", "--seed", "1", "--save-dir", save, "--script", script.name],
                              capture_output=True, text=True, timeout=60)
    finally:
        os.unlink(script.name)
    return done.returncode, done.stdout + done.stderr


def check_one(binary, save, seed, delay):
    """Problems of one kill, and whether a run was resumed."""
    kill_at(binary, save, seed, delay)
    run, record = stored(save, "RunInProgress"), stored(save, "GameData")
    if not run or not run["Running"]:
        code, out = start_again(binary, save, RESUME_SCRIPT)
        if code == 0 or 'no active node named "ResumeRunBtn"' not in out:
            return [f"no run was stored, yet the menu offered 继续 (exit {code})"], False
        return [], False
    problems = []
    if record is None:
        return ["a run was stored without a progress record"], True
    same = (run["Level"], run["Sorce"]) == (record["CurLevel"], record["CurSorce"])
    # The run of a won level is kept right after the record's save: a kill between leaves it one level behind.
    between = run["Level"] + 1 == record["CurLevel"] and run["Sorce"] < record["CurSorce"]
    if not same and not between:
        problems.append(f"the stored run (level {run['Level']}, score {run['Sorce']}) is not the record's "
                        f"(level {record['CurLevel']}, score {record['CurSorce']})")
    code, out = take_up(binary, save)
    if code != 0:
        problems.append(f"继续 did not start the run (exit {code}): {out.strip().splitlines()[-1:]}")
    wanted = f"ResumeRun CurLevel:{run['Level']} CurSorce:{run['Sorce']} RevivedTimes:{run['RevivedTimes']}"
    if wanted not in out:
        problems.append(f"继续 did not take up {wanted!r}")
    if f"++++CurLevel:{run['Level']}\n" not in out:
        problems.append(f"继续 did not play level {run['Level']}")
    return problems, True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=16)
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    rng = random.Random(a.seed)
    failed, resumed = False, 0
    for p in check_loss_screens(a.binary):
        print(f"FAIL: {p}")
        failed = True
    for n in range(a.kills):
        seed, delay = rng.randrange(1 << 30), rng.uniform(0.05, 1.5)
        with tempfile.TemporaryDirectory(prefix="resume_test_") as save:
            problems, took_up = check_one(a.binary, save, seed, delay)
        resumed += took_up
        for p in problems:
            print(f"FAIL kill {n + 1} (seed {seed}, after {delay:.2f} s): {p}")
            failed = True
    if resumed < a.kills // 2:
        print(f"FAIL: only {resumed} of {a.kills} kills left a run to take up")
        failed = True
    print(f"resume test: {a.kills} kills, {resumed} runs taken up with 继续, "
          f"{'FAILED' if failed else 'each at the level and score it was stored with'}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
