#!/usr/bin/env python3
"""Measures the game against bare programs side by side and writes bench/README.md.

Usage: bench/report.py BUILD_DIR [--runs N] [--out FILE] [--web-dir DIR]

Every figure is a ratio of two things measured in this one run, in turns (game,
baseline, game, baseline, ...), so that the load of a shared machine falls on
both alike; each figure is the median of its runs. scripts/bench builds the
programs and calls this.
"""
import argparse
import datetime
import gzip
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import autoplay_speed  # noqa: E402  (the count-and-food content copy)

# The figures before this work, measured the same way on this machine.
BEFORE = {
    "start": "3.5x (200 ms against 56 ms)",
    "memory": "+76 MiB (159 against 83 MiB)",
    "frame": "menu frame 5.5x a bare clear and present",
    "h30": "about 3,100",
    "h300": "-",
}


def scratch_root():
    """Save folders on a RAM disk where there is one: the figures are the game's, not the disk's."""
    return "/dev/shm" if os.path.isdir("/dev/shm") else None


def timed(args, env=None, first_frame=False):
    """Wall seconds (to the first frame shown when asked), peak resident KiB and output of one process."""
    if first_frame:
        env = dict(env or os.environ, MP_FIRST_FRAME_STAMP="1")
    start = time.perf_counter()
    start_mono = time.clock_gettime(time.CLOCK_MONOTONIC)
    proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    out = proc.stdout.read()  # the log; standard error holds a few lines only
    err = proc.stderr.read().decode(errors="replace")
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = code = os.waitstatus_to_exitcode(status)
    wall = time.perf_counter() - start
    if code != 0:
        sys.exit(f"bench: {' '.join(args)} failed ({code}): {err[-400:]}")
    if first_frame:
        stamp = re.search(r"^first frame at ([0-9.]+)$", err, re.M)
        if not stamp:
            sys.exit(f"bench: {args[0]} printed no first-frame stamp")
        wall = float(stamp.group(1)) - start_mono
    return wall, usage.ru_maxrss, out.decode(errors="replace"), err


def window_env():
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env["SDL_AUDIODRIVER"] = "dummy"
    return env


def start_and_memory(build, runs):
    """The game to its first menu frame against the bare window, in turns."""
    env = window_env()
    quit_script = os.path.join(tempfile.mkdtemp(prefix="speed-bench-"), "quit.txt")
    with open(quit_script, "w") as f:
        f.write("quit\n")
    game, bare, drawing = [], [], []
    for _ in range(runs):
        with tempfile.TemporaryDirectory(dir=scratch_root()) as save:
            game.append(timed([os.path.join(build, "memory-parade"), "--seed", "1", "--script", quit_script,
                               "--save-dir", save], env, True))
        bare.append(timed([os.path.join(build, "bare_window")], env, True))
        drawing.append(timed([os.path.join(build, "bare_window"), "--draw"], env, True))
    shutil.rmtree(os.path.dirname(quit_script))
    walls = [[r[0] for r in runs_of] for runs_of in (game, bare, drawing)]
    peaks = [[r[1] for r in runs_of] for runs_of in (game, bare, drawing)]
    return walls, peaks


def frame_cost(build, runs):
    env = window_env()
    ratios, game, replay = [], [], []
    for _ in range(runs):
        with tempfile.TemporaryDirectory(dir=scratch_root()) as save:
            _, _, out, _ = timed([os.path.join(build, "frame_replay"), save], env)
        values = dict(re.findall(r"^(game_ms|replay_ms|ratio) ([0-9.]+)$", out, re.M))
        game.append(float(values["game_ms"]))
        replay.append(float(values["replay_ms"]))
        ratios.append(float(values["ratio"]))
    return game, replay, ratios


def every_kind_playable(binary):
    """Whether the bot plays the shipped content through (every question kind has its screens)."""
    with tempfile.TemporaryDirectory(dir=scratch_root()) as save:
        done = subprocess.run([binary, "--headless", "--seed", "1", "--autoplay", "right", "--max-levels", "30",
                               "--save-dir", save], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return done.returncode == 0 and re.search(r"played 30 levels", done.stderr) is not None


def headless(binary, content, runs):
    """Simulated seconds per wall second over 30 and 300 levels, in turns; wall includes start-up."""
    speeds = {30: [], 300: []}
    for _ in range(runs):
        for levels in (30, 300):
            with tempfile.TemporaryDirectory(dir=scratch_root()) as save:
                args = [binary, "--headless", "--seed", "1", "--autoplay", "right", "--max-levels", str(levels),
                        "--save-dir", save]
                if content:
                    args += ["--content", content]
                wall, _, _, err = timed(args)
            simulated = float(re.search(r"([0-9.]+) s simulated", err).group(1))
            speeds[levels].append(simulated / wall)
    return speeds


def web_size(web_dir):
    site = os.path.join(web_dir, "site")
    if not os.path.isdir(site):
        return None
    sizes = {}
    for name in sorted(os.listdir(site)):
        if name.endswith((".wasm", ".js")):
            with open(os.path.join(site, name), "rb") as f:
                data = f.read()
            sizes[name] = (len(data), len(gzip.compress(data, 9)))
    return sizes or None


def load():
    try:
        return os.getloadavg()[0]
    except OSError:
        return float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--out", default=os.path.join(HERE, "README.md"))
    parser.add_argument("--web-dir", default=os.path.join(ROOT, "build-web"))
    a = parser.parse_args()
    binary = os.path.join(a.build, "memory-parade")
    load_before = load()

    (start_game, start_bare, start_drawing), (mem_game, mem_bare, mem_drawing) = start_and_memory(a.build, a.runs)
    frame_game, frame_replay, frame_ratios = frame_cost(a.build, max(3, a.runs // 3))

    content, content_note = "", "the shipped content (the bot plays every question kind)"
    scratch = None
    if not every_kind_playable(binary):
        scratch = tempfile.mkdtemp(prefix="speed-bench-")
        content = os.path.join(scratch, "content")
        autoplay_speed.count_and_food_copy(os.path.join(ROOT, "assets", "content"), content)
        content_note = ("a copy of the shipped content with counting and food-winner questions in place of order "
                        "and route ones (the bot cannot yet play every kind through)")
    speeds = headless(binary, content, max(3, a.runs // 2))
    if scratch:
        shutil.rmtree(scratch)
    web = web_size(a.web_dir)
    load_after = load()

    med = statistics.median
    s_game, s_bare = med(start_game), med(start_bare)
    m_game, m_bare, m_drawing = med(mem_game) / 1024, med(mem_bare) / 1024, med(mem_drawing) / 1024
    s_drawing = med(start_drawing)
    f_ratio = med(frame_ratios)
    h30, h300 = med(speeds[30]), med(speeds[300])

    def verdict(ok, miss):
        return "met" if ok else f"missed: {miss}"

    rows = [
        ("Start to first menu frame, offscreen window", f"{s_game * 1e3:.0f} ms", f"bare window {s_bare * 1e3:.0f} ms",
         f"{s_game / s_bare:.2f}x", "<= 2x", verdict(s_game <= 2 * s_bare, f"{s_game / s_bare / 2:.2f}x the target"),
         BEFORE["start"]),
        ("Peak memory, same runs", f"{m_game:.1f} MiB", f"bare window {m_bare:.1f} MiB",
         f"+{m_game - m_bare:.1f} MiB", "<= +24 MiB",
         verdict(m_game - m_bare <= 24, f"{m_game - m_bare - 24:.1f} MiB over"), BEFORE["memory"]),
        ("(the same, against a bare window that draws two triangles)", f"{s_game * 1e3:.0f} ms, {m_game:.1f} MiB",
         f"{s_drawing * 1e3:.0f} ms, {m_drawing:.1f} MiB", f"{s_game / s_drawing:.2f}x, +{m_game - m_drawing:.1f} MiB",
         "-", "what drawing at all costs the driver, apart from the game", "-"),
        ("CPU per frame of a level in play", f"{med(frame_game):.2f} ms",
         f"its draw list through plain SDL {med(frame_replay):.2f} ms", f"{f_ratio:.2f}x", "<= 1.25x",
         verdict(f_ratio <= 1.25, f"{f_ratio / 1.25:.2f}x the target"), BEFORE["frame"]),
        ("Headless, 30 levels", f"{h30:,.0f} simulated s per wall s", "-", "-", ">= 10,000",
         verdict(h30 >= 10000, f"{10000 / h30:.2f}x short"), BEFORE["h30"]),
        ("Headless, 300 levels", f"{h300:,.0f} simulated s per wall s", "-", "-", ">= 20,000",
         verdict(h300 >= 20000, f"{20000 / h300:.2f}x short"), BEFORE["h300"]),
    ]
    if web:
        total_gz = sum(gz for _, gz in web.values())
        detail = ", ".join(f"{n} {raw / 1024:.0f} KiB ({gz / 1024:.0f} KiB gzip)" for n, (raw, gz) in web.items())
        rows.append(("Web code size", f"{total_gz / 1024:.0f} KiB gzip", detail, "-", "-", "-", "-"))
    else:
        rows.append(("Web code size", "not measured", "no web build in build-web/ (scripts/play --web --build-only)",
                     "-", "-", "-", "-"))

    lines = [
        "# Benchmarks",
        "",
        "Written by `scripts/bench` (do not edit by hand). Each figure is measured side by side with its",
        "baseline in one run: the programs run in turns (game, baseline, game, baseline, ...) so the load of",
        "a shared machine falls on both alike, and every figure is the median of its runs.",
        "",
        f"Measured {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC; "
        f"load average {load_before:.1f} before, {load_after:.1f} after; {a.runs} start-up runs each, "
        f"{len(frame_ratios)} frame runs, {len(speeds[30])} headless runs of each length.",
        "",
        "| Figure | Game | Baseline in the same run | Ratio | Target | Verdict | Before |",
        "|---|---|---|---|---|---|---|",
    ]
    lines += ["| " + " | ".join(r) + " |" for r in rows]
    lines += [
        "",
        "## How each figure is taken",
        "",
        "- **Start-up and memory:** `memory-parade --script` with a script that quits after the first frame",
        "  (the menu), against `bench/bare/bare_window.cpp`, which opens the same window and renderer,",
        "  clears, presents and waits for the frame; with `--draw` it first draws one textured and one plain",
        "  triangle, because the GL driver compiles its shaders on the first draw of any program. Start-up",
        "  is the time from starting the process to the first frame shown and finished (each program",
        "  prints a monotonic-clock stamp then when `MP_FIRST_FRAME_STAMP` is set); shutting down is not",
        "  timed. Peak resident memory of the whole process from `wait4`. All under",
        "  `SDL_VIDEODRIVER=offscreen` (EGL, drawn as a real window is) and `SDL_AUDIODRIVER=dummy`.",
        "- **Frame cost:** `bench/bare/frame_replay.cpp` plays the real game in the offscreen window into a",
        "  level with the animals walking, then alternates blocks of ten real frames with ten replays of",
        "  the last frame's draw list through plain SDL calls (clear, one `SDL_RenderGeometry` per batch,",
        "  present, wait for the driver). Process CPU time per frame, drawing threads included.",
        f"- **Headless:** `memory-parade --headless --autoplay right --seed 1 --max-levels N` on {content_note};",
        "  simulated seconds from the summary line over the wall time of the whole process, start-up",
        "  included; save folders on a RAM disk (`/dev/shm`) so that the disk's `fsync` is not what is timed.",
        "- **Web code size:** the `.wasm` and `.js` files of `build-web/site/`, raw and gzip-compressed.",
    ]
    with open(a.out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines[9:9 + len(rows) + 2]))
    print(f"bench: wrote {a.out}")


if __name__ == "__main__":
    main()
