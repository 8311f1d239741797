#!/usr/bin/env python3
"""Measures the game against baselines side by side and writes bench/README.md.

Usage: bench/report.py BUILD_DIR [--runs N] [--out FILE] [--web-dir DIR] [--quick] [--only start|headless]

Every figure is a ratio of two things measured in this one run, in turns (game,
baseline, game, baseline, ...), so that the load of a shared machine falls on
both alike; each figure is the median of its runs. Instruction counts (valgrind's
callgrind) do not depend on the load at all. scripts/bench builds the programs
and calls this; --quick takes fewer runs and smaller content, for trying it out;
--only start measures the start to the first frame and peak memory alone and
rewrites their rows, the start's profile and the notes of the report already written;
--only headless does the same for the process start and the headless figures.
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
import big_content  # noqa: E402

med = statistics.median
TIME = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None


def ram_disk():
    return "/dev/shm" if os.path.isdir("/dev/shm") else None


def run(args, env=None, first_frame=False, ok_codes=(0,), wrap=True, steps=None):
    """Wall seconds (to the first frame shown when asked), peak resident KiB, stdout and stderr of one process.

    wrap=False runs it straight from here (for timing a process start alone; its peak is then not its own).
    steps: a dict that gets the seconds from the start to each step of the start the program stamps."""
    if first_frame:
        env = dict(env or os.environ, MP_FIRST_FRAME_STAMP="1")
    # A child forked from this Python keeps its peak memory past exec, so small
    # programs would all read as this Python's size: GNU time, small itself, forks
    # the program and reports its own peak.
    peak_file = tempfile.NamedTemporaryFile(delete=False)
    peak_file.close()
    wrapped = [TIME, "-q", "-f", "%M", "-o", peak_file.name] + args if TIME and wrap else args
    start = time.perf_counter()
    start_mono = time.clock_gettime(time.CLOCK_MONOTONIC)
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        proc = subprocess.Popen(wrapped, stdout=out, stderr=err, env=env)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
        out.seek(0)
        err.seek(0)
        stdout, stderr = out.read().decode(errors="replace"), err.read().decode(errors="replace")
    code = os.waitstatus_to_exitcode(status)
    peak = usage.ru_maxrss
    with open(peak_file.name) as f:
        reported = f.read().split()
    os.unlink(peak_file.name)
    if TIME and wrap and reported and reported[-1].isdigit():
        peak = int(reported[-1])
    if code not in ok_codes:
        sys.exit(f"bench: {' '.join(args)} failed ({code}): {stderr[-400:]}")
    if first_frame:
        stamp = re.search(r"^first frame at ([0-9.]+)$", stderr, re.M)
        if not stamp:
            sys.exit(f"bench: {args[0]} printed no first-frame stamp")
        wall = float(stamp.group(1)) - start_mono
        line = re.search(r"^start steps: (.*)$", stderr, re.M)
        if line is not None and steps is not None:
            values = line.group(1).split()
            for name, value in zip(values[::2], values[1::2]):
                steps[name] = float(value) - start_mono if float(value) > 0 else float("nan")
    return Ran((wall, peak, stdout, stderr), usage.ru_utime + usage.ru_stime)


class Ran(tuple):
    """What run() gives: (wall, peak, stdout, stderr), and .cpu, the CPU seconds of the process
    and its children, which a loaded machine inflates far less than the wall clock."""

    def __new__(cls, values, cpu):
        ran = super().__new__(cls, values)
        ran.cpu = cpu
        return ran


def window_env():
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env["SDL_AUDIODRIVER"] = "dummy"
    return env


def simulated(stderr):
    return float(re.search(r"([0-9.]+) s simulated", stderr).group(1))


class Bench:
    def __init__(self, build, runs, quick):
        self.build, self.runs, self.quick = build, runs, quick
        self.binary = os.path.join(build, "memory-parade")
        self.scratch = tempfile.mkdtemp(prefix="mp-bench-")

    def tool(self, name):
        return os.path.join(self.build, name)

    def save_dir(self, root=None):
        return tempfile.mkdtemp(dir=root or ram_disk() or self.scratch)

    def start_and_memory(self):
        """The game to its first menu frame against the bare window that draws two quads, in turns."""
        env = window_env()
        quit_script = os.path.join(self.scratch, "quit.txt")
        with open(quit_script, "w") as f:
            f.write("quit\n")
        game, bare = [], []
        self.start_steps = {}
        for _ in range(self.runs):
            steps = {}
            game.append(run([self.binary, "--seed", "1", "--script", quit_script, "--save-dir", self.save_dir()],
                            env, True, steps=steps))
            for name, value in steps.items():
                self.start_steps.setdefault(name, []).append(value)
            bare.append(run([self.tool("bare_window"), "--draw"], env, True))
        return [r[0] for r in game], [r[1] / 1024 for r in game], [r[0] for r in bare], [r[1] / 1024 for r in bare]

    def start_profile(self):
        """The median time from the process start to each stamped step of the game's start."""
        names = {"open": "the desktop program reached SDL's start (both programs loaded, command line read)",
                 "fonts": "the loader thread had the fonts open and shaped",
                 "pictures": "the loader thread had decoded the menu's pictures",
                 "renderer": "the window and its renderer were open (the window's thread)",
                 "built": "the first frame was built: session, textures, text, draw list",
                 "shown": "the first frame was presented and drawn"}
        return [f"{med(self.start_steps[n]) * 1e3:.0f} ms: {names[n]}" for n in names if n in self.start_steps]

    def frames(self, screen):
        env = window_env()
        values = {}
        for _ in range(max(3, self.runs // 3)):
            _, _, out, _ = run([self.tool("frame_replay"), self.save_dir(), screen], env)
            for key, value in re.findall(r"^(\w+_ms|batches|calls) ([0-9.]+)$", out, re.M):
                values.setdefault(key, []).append(float(value))
        return {k: med(v) for k, v in values.items()}

    def real_clock(self):
        """A 2 s offscreen menu on real time, no script, against the bare window drawing as long."""
        env = window_env()
        game, bare = [], []
        for _ in range(max(3, self.runs // 3)):
            game.append(run([self.binary, "--max-seconds", "2", "--save-dir", self.save_dir()], env))
            bare.append(run([self.tool("bare_window"), "--draw", "--seconds", "2"], env))
        return med(r[0] for r in game), med(r[1] / 1024 for r in game), med(r[0] for r in bare), \
            med(r[1] / 1024 for r in bare)

    def process_start(self):
        """A headless run that stops at its first argument, against a libc-only program."""
        game, bare = [], []
        true = shutil.which("true") or "/bin/true"
        for _ in range(self.runs * 3):
            game.append(run([self.binary, "--headless", "--no-such-option"], ok_codes=(2,), wrap=False)[0])
            bare.append(run([true], wrap=False)[0])
        env = dict(os.environ, LD_TRACE_LOADED_OBJECTS="1")
        listed = subprocess.run([self.binary], env=env, capture_output=True, text=True).stdout
        libraries = [line for line in listed.splitlines() if line.strip() and "linux-vdso" not in line]
        return med(game), med(bare), len(libraries)

    def headless_args(self, levels, save, content=None):
        args = [self.binary, "--headless", "--seed", "1", "--autoplay", "right", "--max-levels", str(levels),
                "--save-dir", save]
        return args + (["--content", content] if content else [])

    def callgrind(self, args):
        """Callgrind's instruction count of a whole run, its output file, and the run's standard error."""
        out = os.path.join(self.scratch, "callgrind.out")
        _, _, _, err = run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] + args)
        return int(re.search(r"Collected : (\d+)", err).group(1)), out, err

    def instructions(self, levels):
        """Callgrind's instruction count per simulated second of a whole run, start-up included."""
        total, out, err = self.callgrind(self.headless_args(levels, self.save_dir()))
        top = subprocess.run(["callgrind_annotate", "--inclusive=no", out], capture_output=True, text=True).stdout
        return total / simulated(err), self.top_functions(top, 6)

    @staticmethod
    def top_functions(annotated, n):
        rows = []
        for line in annotated.splitlines():
            m = re.match(r"\s*([0-9,]+) \(\s*([0-9.]+)%\)\s+(\S.*)$", line)
            if m and "PROGRAM TOTALS" not in line:
                name = re.sub(r"\s*\[.*\]$", "", m.group(3)).split(":", 1)[-1]
                rows.append(f"{m.group(2)}% {name[:70]}")
            if len(rows) == n:
                break
        return rows

    def headless_speed(self):
        """Simulated seconds per wall second: 30 levels against 3000 levels, and a real disk against a RAM disk."""
        long = 300 if self.quick else 3000
        speeds = {"30": [], "long": [], "disk": [], "ram": []}
        disk_root = os.path.join(self.build, "bench-saves")
        os.makedirs(disk_root, exist_ok=True)
        for _ in range(max(3, self.runs // 3)):
            for key, levels, root in (("30", 30, None), ("long", long, None), ("disk", 30, disk_root),
                                      ("ram", 30, ram_disk())):
                wall, _, _, err = run(self.headless_args(levels, self.save_dir(root)))
                speeds[key].append(simulated(err) / wall)
        shutil.rmtree(disk_root, ignore_errors=True)
        return {k: med(v) for k, v in speeds.items()}, long

    def content_scale(self):
        """--check-content and game start on grown content, against Python's json reading the same files."""
        sizes = (1000, 10000) if self.quick else (1000, 10000, 100000)
        shipped = os.path.join(ROOT, "assets", "content")
        result = {}
        for n in sizes:
            folder = os.path.join(self.scratch, f"content-{n}")
            big_content.grow(shipped, folder, n)
            check, py, start = [], [], []
            for _ in range(max(3, self.runs // 3)):
                check.append(run([self.binary, "--check-content", folder]))
                py.append(run([sys.executable, os.path.join(HERE, "json_check.py"), folder]))
                start.append(run(self.game_start_args(folder)))
            result[n] = {
                "check_s": med(r[0] for r in check), "check_mib": med(r[1] / 1024 for r in check),
                "py_s": med(r[0] for r in py), "py_mib": med(r[1] / 1024 for r in py),
                "check_cpu": med(r.cpu for r in check), "py_cpu": med(r.cpu for r in py),
                "start_s": med(r[0] for r in start), "start_mib": med(r[1] / 1024 for r in start),
                "start_ir": self.callgrind(self.game_start_args(folder))[0],
            }
        shipped_start = [run(self.game_start_args(None)) for _ in range(max(3, self.runs // 3))]
        return result, {"s": med(r[0] for r in shipped_start), "mib": med(r[1] / 1024 for r in shipped_start),
                        "ir": self.callgrind(self.game_start_args(None))[0]}

    def game_start_args(self, content):
        args = [self.binary, "--headless", "--seed", "1", "--max-seconds", "0.1", "--save-dir", self.save_dir()]
        return args + (["--content", content] if content else [])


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


def verdict(ok, miss):
    return "met" if ok else f"missed: {miss}"


START_PROFILE_HEAD = "Where the start goes (median time from the process start to each step, the runs above):"


def start_rows(sg, sb, mg, mb):
    """The table's rows of the start to the first frame and of peak memory."""
    return [
        ("Start to first frame", f"{sg * 1e3:.0f} ms", f"bare window drawing two quads {sb * 1e3:.0f} ms",
         f"{sg / sb:.2f}x", "<= 1.35x", verdict(sg / sb <= 1.35, f"{sg / sb / 1.35:.2f}x the target")),
        ("Peak memory, same runs", f"{mg:.1f} MiB", f"{mb:.1f} MiB", f"+{mg - mb:.1f} MiB", "<= +12 MiB",
         verdict(mg - mb <= 12, f"{mg - mb - 12:.1f} MiB over")),
    ]


def rewrite_start(a, b, s_game, m_game, s_bare, m_bare, load_before):
    """--only start: the two rows, the start's profile and the notes rewritten in the report of a whole run."""
    with open(a.out) as f:
        lines = f.read().rstrip("\n").split("\n")
    rows = {r[0]: "| " + " | ".join(r) + " |" for r in start_rows(med(s_game), med(s_bare), med(m_game), med(m_bare))}
    lines = [rows.get(line.split(" | ")[0][2:], line) if line.startswith("| ") else line for line in lines]
    stamp = (f"Start-up and memory measured again {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC "
             f"by `scripts/bench --only start`; load average {load_before:.1f} before, {load():.1f} after; "
             f"{a.runs} runs each.")
    at = next(i for i, line in enumerate(lines) if line.startswith("Measured "))
    if at + 2 < len(lines) and lines[at + 2].startswith("Start-up and memory measured again"):
        lines[at + 2] = stamp
    else:
        lines[at + 1:at + 1] = ["", stamp]
    # The generated profile and the notes after it are written anew.
    cut = next((i for i, line in enumerate(lines) if line == START_PROFILE_HEAD), None)
    if cut is None:
        with open(os.path.join(HERE, "notes.md")) as f:
            first_note = f.readline().rstrip("\n")
        cut = lines.index(first_note)
    with open(os.path.join(HERE, "notes.md")) as f:
        notes = f.read().rstrip()
    while cut > 0 and not lines[cut - 1]:
        cut -= 1
    lines = lines[:cut] + ["", START_PROFILE_HEAD, ""] + [f"- {t}" for t in b.start_profile()] + ["", notes]
    with open(a.out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    print(f"bench: rewrote the start-up rows of {a.out}")


HEADLESS_PROFILE_HEAD = "Where the headless instructions go (callgrind, 30 levels, self cost):"


def headless_rows(b):
    """The table's rows of a headless run's process start, instruction cost and speed, and the cost's profile."""
    p_game, p_bare, libraries = b.process_start()
    ips30, top30 = b.instructions(30)
    speeds, long = b.headless_speed()
    per_level = speeds["long"] / speeds["30"]
    rows = [
        ("Process start of a headless run", f"{p_game * 1e3:.1f} ms, {libraries} shared libraries",
         f"libc-only program {p_bare * 1e3:.1f} ms", f"{p_game / p_bare:.1f}x", "<= 5 ms, <= 15 libraries",
         verdict(p_game <= 0.005 and libraries <= 15,
                 f"{p_game * 1e3 / 5:.1f}x the time, {libraries - 15:+d} libraries")),
        ("Headless cost, 30 levels (callgrind)", f"{ips30:,.0f} instructions per simulated s",
         "the target", f"{ips30 / 200000:.2f}x", "<= 200,000",
         verdict(ips30 <= 200000, f"{ips30 / 200000:.2f}x the target")),
        (f"Headless speed, {long} levels against 30", f"{speeds['long']:,.0f} simulated s per wall s",
         f"30 levels {speeds['30']:,.0f}", f"{per_level:.2f}x", "no slower per level (>= 1x)",
         verdict(per_level >= 0.95, f"{1 / per_level:.2f}x slower")),
        ("Headless, 30 levels, save folder on a real disk", f"{speeds['disk']:,.0f} simulated s per wall s",
         f"RAM disk {speeds['ram']:,.0f}", f"{speeds['disk'] / speeds['ram']:.2f}x", "-", "-"),
    ]
    return rows, top30


def rewrite_headless(a, b, load_before):
    """--only headless: the four rows, the headless profile and the notes rewritten in the report of a whole run."""
    rows, top30 = headless_rows(b)
    with open(a.out) as f:
        lines = f.read().rstrip("\n").split("\n")

    def key(name):  # "Headless speed, 3000 levels against 30" and its --quick form alike
        return re.sub(r"[0-9,]+ levels", "N levels", name)

    by_key = {key(r[0]): "| " + " | ".join(r) + " |" for r in rows}
    lines = [by_key.get(key(line.split(" | ")[0][2:]), line) if line.startswith("| ") else line for line in lines]
    stamp = (f"Process start and headless figures measured again {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M}"
             f" UTC by `scripts/bench --only headless`; load average {load_before:.1f} before, {load():.1f} after.")
    at = next(i for i, line in enumerate(lines) if line.startswith("Measured "))
    old = next((i for i, line in enumerate(lines) if line.startswith("Process start and headless figures measured")), None)
    if old is not None:
        lines[old] = stamp
    else:
        lines[at + 1:at + 1] = ["", stamp]
    # The headless profile, then the notes after the start's profile, written anew.
    head = lines.index(HEADLESS_PROFILE_HEAD)
    end = head + 1
    while end < len(lines) and (not lines[end] or lines[end].startswith("- ")):
        end += 1
    lines[head + 1:end] = [""] + [f"- {t}" for t in top30] + [""]
    start = lines.index(START_PROFILE_HEAD)
    cut = start + 2
    while cut < len(lines) and lines[cut].startswith("- "):
        cut += 1
    with open(os.path.join(HERE, "notes.md")) as f:
        notes = f.read().rstrip()
    lines = lines[:cut] + ["", notes]
    with open(a.out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    print(f"bench: rewrote the process start and headless rows of {a.out}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--out", default=os.path.join(HERE, "README.md"))
    parser.add_argument("--web-dir", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--only", choices=["start", "headless"],
                        help="measure the start-up and memory figures, or the process start and headless ones, "
                             "alone and rewrite their rows of --out")
    a = parser.parse_args()
    b = Bench(a.build, a.runs, a.quick)
    load_before = load()

    if a.only == "headless":
        rewrite_headless(a, b, load_before)
        shutil.rmtree(b.scratch, ignore_errors=True)
        return
    s_game, m_game, s_bare, m_bare = b.start_and_memory()
    if a.only == "start":
        rewrite_start(a, b, s_game, m_game, s_bare, m_bare, load_before)
        shutil.rmtree(b.scratch, ignore_errors=True)
        return
    play, menu = b.frames("play"), b.frames("menu")
    rc_wall, rc_mib, rc_bare_wall, rc_bare_mib = b.real_clock()
    head_rows, top30 = headless_rows(b)
    content, start36 = b.content_scale()
    web = web_size(a.web_dir)
    shutil.rmtree(b.scratch, ignore_errors=True)
    load_after = load()

    sg, sb, mg, mb = med(s_game), med(s_bare), med(m_game), med(m_bare)
    f_bare, f_replica = play["game_ms"] / play["bare_ms"], play["game_ms"] / play["replica_ms"]
    f_menu = menu["game_ms"] / menu["bare_ms"]
    rows = [
        ("CPU per play frame", f"{play['game_ms']:.2f} ms ({play['batches']:.0f} batches in {play['calls']:.0f} triangle calls)",
         f"bare clear+present {play['bare_ms']:.2f} ms; plain-SDL replica {play['replica_ms']:.2f} ms; "
         f"its own draw list through plain SDL {play['replay_ms']:.2f} ms",
         f"{f_bare:.1f}x bare; {f_replica:.2f}x replica; {play['game_ms'] / play['replay_ms']:.2f}x its list",
         "<= 4x bare, <= 1.2x replica",
         verdict(f_bare <= 4 and f_replica <= 1.2,
                 f"{f_bare / 4:.1f}x the bare target; the replica alone is {play['replica_ms'] / play['bare_ms']:.1f}x "
                 f"bare" + ("" if f_replica <= 1.2 else f"; {f_replica / 1.2:.2f}x the replica target"))),
        ("Menu frame", f"{menu['game_ms']:.2f} ms ({menu['batches']:.0f} batches in {menu['calls']:.0f} triangle calls)",
         f"bare clear+present {menu['bare_ms']:.2f} ms", f"{f_menu:.1f}x", "<= 4x",
         verdict(f_menu <= 4, f"{f_menu / 4:.1f}x the target")),
        *start_rows(sg, sb, mg, mb),
        ("Offscreen 2 s menu, real clock, no script", f"{rc_mib:.1f} MiB, {rc_wall:.2f} s",
         f"bare window drawing 2 s {rc_bare_mib:.1f} MiB, {rc_bare_wall:.2f} s",
         f"{rc_mib / rc_bare_mib:.2f}x, {rc_wall / rc_bare_wall:.2f}x", "<= 150 MiB",
         verdict(rc_mib <= 150, f"{rc_mib - 150:.1f} MiB over")),
    ]
    rows += head_rows
    for n, c in content.items():
        time_ok, mib_ok = c["check_s"] <= 0.5 * c["py_s"], c["check_mib"] <= 30
        misses = ([] if time_ok else [f"{c['check_s'] / c['py_s'] / 0.5:.1f}x the time"]) + \
                 ([] if mib_ok else [f"{c['check_mib'] - 30:.0f} MiB over"])
        rows.append((f"`--check-content` at {n:,} levels",
                     f"{c['check_s']:.2f} s ({c['check_cpu']:.2f} s CPU), {c['check_mib']:.1f} MiB",
                     f"Python's json {c['py_s']:.2f} s ({c['py_cpu']:.2f} s CPU), {c['py_mib']:.1f} MiB",
                     f"{c['check_s'] / c['py_s']:.2f}x ({c['check_cpu'] / c['py_cpu']:.2f}x CPU), "
                     f"{c['check_mib'] / c['py_mib']:.2f}x",
                     "<= 0.5x time, <= 30 MiB" if n == 100000 else "-",
                     verdict(time_ok and mib_ok, ", ".join(misses)) if n == 100000 else "-"))
    for n, c in content.items():
        ratio = c["start_s"] / start36["s"]
        rows.append((f"Game start at {n:,} levels", f"{c['start_s'] * 1e3:.0f} ms, {c['start_mib']:.1f} MiB",
                     f"36 levels {start36['s'] * 1e3:.0f} ms, {start36['mib']:.1f} MiB",
                     f"{ratio:.2f}x, {c['start_mib'] / start36['mib']:.2f}x", "<= 1.2x" if n == max(content) else "-",
                     verdict(ratio <= 1.2, f"{ratio / 1.2:.2f}x the target") if n == max(content) else "-"))
    for n, c in content.items():
        ratio = c["start_ir"] / start36["ir"]
        rows.append((f"Game start at {n:,} levels (callgrind)", f"{c['start_ir'] / 1e6:,.1f} million instructions",
                     f"36 levels {start36['ir'] / 1e6:,.1f} million", f"{ratio:.1f}x",
                     "<= 1.2x" if n == max(content) else "-",
                     verdict(ratio <= 1.2, f"{ratio / 1.2:.0f}x the target") if n == max(content) else "-"))
    if web:
        total_gz = sum(gz for _, gz in web.values())
        detail = ", ".join(f"{n} {raw / 1024:.0f} KiB ({gz / 1024:.0f} KiB gzip)" for n, (raw, gz) in web.items())
        rows.append(("Web code size", f"{total_gz / 1024:.0f} KiB gzip", detail, "-", "-", "-"))
    else:
        rows.append(("Web code size", "not measured", "no web build in build-web/ (scripts/play --web --build-only)",
                     "-", "-", "-"))

    lines = [
        "# Benchmarks",
        "",
        "Written by `scripts/bench` (do not edit by hand). Each figure is measured side by side with its",
        "baseline in one run: the programs run in turns (game, baseline, game, baseline, ...) so the load of",
        "a shared machine falls on both alike, and every figure is the median of its runs. Instruction",
        "counts do not depend on the load at all.",
        "",
        f"Measured {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC; "
        f"load average {load_before:.1f} before, {load_after:.1f} after; {a.runs} start-up runs each"
        f"{' (quick: fewer runs, smaller content)' if a.quick else ''}.",
        "",
        "| Figure | Game | Baseline in the same run | Ratio | Target | Verdict |",
        "|---|---|---|---|---|---|",
    ]
    lines += ["| " + " | ".join(r) + " |" for r in rows]
    lines += [
        "",
        HEADLESS_PROFILE_HEAD,
        "",
    ]
    lines += [f"- {t}" for t in top30]
    lines += ["", START_PROFILE_HEAD, ""] + [f"- {t}" for t in b.start_profile()]
    with open(os.path.join(HERE, "notes.md")) as f:
        lines += ["", f.read().rstrip()]
    with open(a.out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    print(f"bench: wrote {a.out}")


if __name__ == "__main__":
    main()
