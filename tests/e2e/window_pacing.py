#!/usr/bin/env python3
"""The desktop window on real time, offscreen and without a script: SDL's
offscreen driver says it waits for vsync and never does, so only the game's own
pacing keeps the loop at its frame rate. A two-second menu must stay small and
take about two seconds; a loop that runs away queues frames in the GL driver by
the hundred megabytes and spends seconds more draining them at exit.

Usage: window_pacing.py PATH/TO/memory-parade [--max-mib N] [--max-wall S]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=2.0)
    parser.add_argument("--max-mib", type=float, default=150.0, help="peak resident memory; 0 skips the check")
    parser.add_argument("--max-wall", type=float, default=4.5, help="wall seconds of the whole run")
    args = parser.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    # The GL driver keeps allocations of its own past exit; see window_smoke.sh.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
    with tempfile.TemporaryDirectory() as save, tempfile.TemporaryFile() as err:
        start = time.monotonic()
        game = subprocess.Popen([args.binary, "--max-seconds", str(args.seconds), "--save-dir", save],
                                stdout=subprocess.DEVNULL, stderr=err, env=env)
        _, status, usage = os.wait4(game.pid, 0)
        wall = time.monotonic() - start
        err.seek(0)
        stderr = err.read().decode("utf-8", "replace")
    code = os.waitstatus_to_exitcode(status)
    peak_mib = usage.ru_maxrss / 1024
    print(f"{args.seconds:g} s menu: exit {code}, peak {peak_mib:.1f} MiB, {wall:.2f} s wall, "
          f"{usage.ru_utime + usage.ru_stime:.2f} s CPU")
    failures = []
    if code != 0:
        failures.append(f"exit {code}:\n{stderr}")
    if args.max_mib > 0 and peak_mib > args.max_mib:
        failures.append(f"peak memory {peak_mib:.1f} MiB is over {args.max_mib:g} MiB")
    if wall > args.max_wall:
        failures.append(f"the run took {wall:.2f} s, over {args.max_wall:g} s")
    if wall < args.seconds:
        failures.append(f"the run took {wall:.2f} s, less than the {args.seconds:g} s it plays")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
