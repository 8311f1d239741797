#!/usr/bin/env python3
"""Soak: the real game played headless for many levels by the autoplay bot
answering at random (right, wrong or not at all, and every loss-screen choice),
which must end cleanly: exit 0, every level played, and under the sanitizer
build no AddressSanitizer or LeakSanitizer report. It prints the peak memory of
the run and, with --compare-at M, of an M-level run of the same binary; --flat
fails when the long run's peak is well above the short one's (a leak or a
history that grows).

Usage: soak.py PATH/TO/memory-parade [--levels N] [--compare-at M] [--flat]
       [--content master-first|shipped|count-and-food|DIR] [--seed S]
The long soak: soak.py build-asan/memory-parade --levels 10000, and for the
memory figures soak.py build/memory-parade --levels 10000 --compare-at 100.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

import play_content



def play(binary, content, levels, seed):
    """(peak KiB, summary line) of one run; exits with its stderr when the run fails."""
    with tempfile.TemporaryDirectory() as save, tempfile.TemporaryFile() as err:
        args = [binary, "--headless", "--seed", str(seed), "--autoplay", "random", "--max-levels", str(levels),
                "--save-dir", save]
        if content:
            args += ["--content", content]
        game = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(game.pid, 0)
        err.seek(0)
        stderr = err.read().decode("utf-8", "replace")
    code = os.waitstatus_to_exitcode(status)
    summary = stderr.strip().splitlines()[-1] if stderr.strip() else ""
    played = re.search(r"played (\d+) levels", summary)
    if code != 0 or "Sanitizer" in stderr or not played or int(played.group(1)) != levels:
        sys.exit(f"soak FAILED ({levels} levels, exit {code}):\n{stderr[-6000:]}")
    return usage.ru_maxrss, summary


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--levels", type=int, default=300)
    parser.add_argument("--compare-at", type=int, default=0)
    parser.add_argument("--flat", action="store_true")
    parser.add_argument("--content", default=play_content.DEFAULT)
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    content = play_content.resolve(a.content)
    runs = ([a.compare_at] if a.compare_at else []) + [a.levels]
    peaks = {}
    for levels in runs:
        peaks[levels], summary = play(a.binary, content, levels, a.seed)
        print(f"soak {levels} levels: peak {peaks[levels] / 1024:.1f} MiB; {summary}")
    if a.flat and a.compare_at:
        short, long = peaks[a.compare_at], peaks[a.levels]
        if long > short * 1.25 + 4096:
            sys.exit(f"soak FAILED: memory grows: {short / 1024:.1f} MiB at {a.compare_at} levels, "
                     f"{long / 1024:.1f} MiB at {a.levels}")
        print(f"soak: memory flat ({short / 1024:.1f} MiB at {a.compare_at} levels, {long / 1024:.1f} MiB at {a.levels})")


if __name__ == "__main__":
    main()
