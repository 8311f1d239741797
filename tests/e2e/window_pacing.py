#!/usr/bin/env python3
"""The desktop window on real time, offscreen and without a script: SDL's
offscreen driver says it waits for vsync and never does, so only the game's own
pacing keeps the loop at its frame rate. A two-second menu must draw about two
seconds' worth of frames at 60 a second (counted by the game itself, so a busy
machine only makes them fewer), stay small, and take no less than the two
seconds it plays; a loop that runs away draws frames by the thousand, queues
them in the GL driver by the hundred megabytes and spends seconds more draining
them at exit. Its wall time is judged against a short menu started the same way
just before, which takes the start-up and exit as the machine runs them now.

Usage: window_pacing.py PATH/TO/memory-parade [--max-mib N] [--max-extra S]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

FPS = 60


def run(binary, seconds, env):
    """Exit code, peak MiB, wall seconds, CPU seconds, frames drawn (or None) and stderr of one menu."""
    with tempfile.TemporaryDirectory() as save, tempfile.TemporaryFile() as err:
        start = time.monotonic()
        game = subprocess.Popen([binary, "--max-seconds", str(seconds), "--save-dir", save],
                                stdout=subprocess.DEVNULL, stderr=err, env=env)
        _, status, usage = os.wait4(game.pid, 0)
        wall = time.monotonic() - start
        err.seek(0)
        stderr = err.read().decode("utf-8", "replace")
    frames = re.search(r"s simulated in [0-9.]+ s, (\d+) frames", stderr)
    return (os.waitstatus_to_exitcode(status), usage.ru_maxrss / 1024, wall, usage.ru_utime + usage.ru_stime,
            int(frames.group(1)) if frames else None, stderr)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=2.0)
    parser.add_argument("--baseline-seconds", type=float, default=0.2)
    parser.add_argument("--max-mib", type=float, default=150.0, help="peak resident memory; 0 skips the check")
    parser.add_argument("--max-extra", type=float, default=2.5,
                        help="wall seconds the run may take beyond the baseline's and the time it plays")
    args = parser.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    # The GL driver keeps allocations of its own past exit; see window_smoke.sh.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
    failures = []
    base_code, _, base_wall, _, _, base_err = run(args.binary, args.baseline_seconds, env)
    if base_code != 0:
        failures.append(f"the {args.baseline_seconds:g} s baseline menu: exit {base_code}:\n{base_err}")
    code, peak_mib, wall, cpu, frames, stderr = run(args.binary, args.seconds, env)
    print(f"{args.seconds:g} s menu: exit {code}, {frames} frames, peak {peak_mib:.1f} MiB, {wall:.2f} s wall "
          f"({base_wall:.2f} s for the {args.baseline_seconds:g} s baseline), {cpu:.2f} s CPU")
    if code != 0:
        failures.append(f"exit {code}:\n{stderr}")
    # The frame that ends the run and the one that starts it may come on top of the steady rate.
    max_frames = int(args.seconds * FPS * 1.1) + 2
    if frames is None:
        failures.append(f"no frame count in the summary line:\n{stderr}")
    elif frames > max_frames:
        failures.append(f"{frames} frames drawn in {args.seconds:g} s of play, over {max_frames}: the loop ran away")
    if args.max_mib > 0 and peak_mib > args.max_mib:
        failures.append(f"peak memory {peak_mib:.1f} MiB is over {args.max_mib:g} MiB")
    allowed = base_wall + (args.seconds - args.baseline_seconds) + args.max_extra
    if wall > allowed:
        failures.append(f"the run took {wall:.2f} s, over {allowed:.2f} s (the baseline's {base_wall:.2f} s, "
                        f"{args.seconds - args.baseline_seconds:g} s more play and {args.max_extra:g} s)")
    if wall < args.seconds:
        failures.append(f"the run took {wall:.2f} s, less than the {args.seconds:g} s it plays")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
