#!/usr/bin/env python3
"""The table of scripts/bench.sh: start-up, memory and whole-stage figures, measured side by side.

    bench/report.py WORK_DIR GAME BLANK_WINDOW ONE_PNG STAMP_LIBRARY RUNS STAGE_BENCH_OUT [BEFORE_GAME]

Each timed window start-up is measured to the present of the frame asked for (the first frame of a
plain start; with --stage the stage's first frame), from the moment this script starts the
process, by the stamp library preloaded into the program (bench/PresentStamp.cpp): it stamps that
present on the clock this script reads, with the peak memory and the textures held so far, and
ends the process there. A headless screenshot is timed as the whole process, as its baseline is.
The programs of one row are run in turn RUNS times (pairs), so a slow moment of the machine falls
on both; the ratios are of each pair. BEFORE_GAME, when given, is an older build of the game
measured in the same turns (its stage frame is its DARKFLOCK_BEFORE_STAGE_PRESENT-th present).
Every stage of the table is then played once, headless, by the bot (--headless --autoplay
--stage W.S, the whole process: start-up, descent, briefing and play), for its peak memory and
its speed against the stage's own clock. STAGE_BENCH_OUT is the output of stage_bench (the steady
frames of the busy stage). Prints the table in Markdown.
"""

import json
import os
import re
import statistics
import subprocess
import sys
import time

STAMP = re.compile(r"present (\d+) at (\d+) ns, peak (\d+) kB, textures (-?\d+) bytes")


def run(cmd, env_extra, stamp_lib=None, stamp_present=None):
    """Runs a program once: (milliseconds to its stamp or its end, peak kB, texture bytes, output)."""
    env = dict(os.environ)
    env.update(env_extra)
    if stamp_lib:
        env["LD_PRELOAD"] = stamp_lib
        env["DARKFLOCK_STAMP_PRESENT"] = str(stamp_present or 1)
    t0 = time.monotonic_ns()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    out, err = p.communicate()
    t1 = time.monotonic_ns()
    if p.returncode != 0:
        raise SystemExit(f"failed ({p.returncode}): {' '.join(cmd)}\n{err[-2000:]}")
    m = STAMP.search(err)
    if stamp_lib:
        if not m:
            raise SystemExit(f"no present stamp from: {' '.join(cmd)}\n{err[-2000:]}")
        return (int(m.group(2)) - t0) / 1e6, int(m.group(3)), int(m.group(4)), out
    return (t1 - t0) / 1e6, None, None, out


def run_rss(cmd, env_extra):
    """Runs a program to its end: (milliseconds, peak kB of the whole process, output)."""
    env = dict(os.environ)
    env.update(env_extra)
    t0 = time.monotonic_ns()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    out = p.stdout.read()
    _, status, usage = os.wait4(p.pid, 0)
    t1 = time.monotonic_ns()
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        raise SystemExit(f"failed ({p.returncode}): {' '.join(cmd)}")
    return (t1 - t0) / 1e6, usage.ru_maxrss, out


def spread(values):
    return {"min": min(values), "median": statistics.median(values), "max": max(values)}


def fmt(v, unit=""):
    return f"{v:,.0f}{unit}" if abs(v) >= 100 else f"{v:.1f}{unit}" if abs(v) >= 10 else f"{v:.2f}{unit}"


def mmm(values, unit=""):
    s = spread(values)
    return f"{fmt(s['min'])} / {fmt(s['median'])} / {fmt(s['max'])}{unit}"


def main():
    work, game, blank, png, stamp, runs, stage_out = sys.argv[1:8]
    runs = int(runs)
    before = sys.argv[8] if len(sys.argv) > 8 else ""
    before_stage_present = int(os.environ.get("DARKFLOCK_BEFORE_STAGE_PRESENT", "2"))
    save = os.path.join(work, "save")
    shots = os.path.join(work, "shots")
    os.makedirs(shots, exist_ok=True)
    games = [("now", game, 1)] + ([("before", before, before_stage_present)] if before else [])
    samples = {}

    def add(key, value):
        samples.setdefault(key, []).append(value)

    for _ in range(runs):
        ms, kb, _, _ = run([blank], {}, stamp)
        add("blank_ms", ms); add("blank_kb", kb)
        for name, exe, stage_present in games:
            for row, extra, present in (("win", [], 1), ("winstage", ["--stage", "1.7"], stage_present)):
                ms, kb, tex, _ = run([exe, "--data-dir", save] + extra, {}, stamp, present)
                add(f"{name}_{row}_ms", ms); add(f"{name}_{row}_kb", kb); add(f"{name}_{row}_tex", tex)
        # The window drawn by SDL's own software renderer: no driver keeps copies of the textures
        # (SDL keeps one of each in the process, as the headless screenshot does).
        ms, kb, _, _ = run([blank], {"SDL_RENDER_DRIVER": "software"}, stamp)
        add("blanksw_kb", kb)
        for name, exe, _ in games:
            ms, kb, tex, _ = run([exe, "--data-dir", save], {"SDL_RENDER_DRIVER": "software"}, stamp, 1)
            add(f"{name}_winsw_kb", kb)
        ms, kb, _ = run_rss([png, os.path.join(shots, "one.png")], {})
        add("png_ms", ms); add("png_kb", kb)
        for name, exe, _ in games:
            for row, extra in (("shot", []), ("shotstage", ["--stage", "1.7"])):
                ms, kb, _ = run_rss([exe, "--screenshot", os.path.join(shots, f"{name}-{row}.png"), "--at", "0"] + extra, {})
                add(f"{name}_{row}_ms", ms); add(f"{name}_{row}_kb", kb)

    # Every stage once, played by the bot headless: the whole process.
    listing = subprocess.run([game, "--list-stages"], capture_output=True, text=True, check=True).stdout
    stages = [line.split()[0] for line in listing.splitlines() if re.match(r"^\d+\.\d+ ", line)]
    outcome = re.compile(r"stage (\d+\.\d+) end (\w+) medal (\w+) ticks (\d+)")
    for name, exe, _ in games:
        for st in stages:
            ms, kb, out = run_rss([exe, "--headless", "--autoplay", "--stage", st], {})
            m = outcome.search(out)
            ticks = int(m.group(4)) if m else 0
            add(f"{name}_bot_kb", kb); add(f"{name}_bot_ms", ms); add(f"{name}_bot_ticks", ticks)
            add(f"{name}_bot_speed", ticks / (ms / 1000.0) if ms > 0 else 0.0)

    stage = dict(l.split("=", 1) for l in open(stage_out).read().split() if "=" in l)
    mb = lambda kb: kb / 1024.0
    med = lambda k: statistics.median(samples[k])
    ratio = lambda a, b: [x / y for x, y in zip(samples[a], samples[b])]

    def rows(name):
        r = []
        r.append(("window, plain start, from the process's start to the first present",
                  f"{fmt(med(f'{name}_win_ms'))} ms", f"blank SDL2 window {fmt(med('blank_ms'))} ms",
                  mmm(ratio(f"{name}_win_ms", "blank_ms")), "<= 1.2x", med(f"{name}_win_ms") <= 1.2 * med("blank_ms")))
        r.append(("window, `--stage 1.7`, from the process's start to the stage's first present",
                  f"{fmt(med(f'{name}_winstage_ms'))} ms", f"{fmt(med('blank_ms'))} ms",
                  mmm(ratio(f"{name}_winstage_ms", "blank_ms")), "<= 1.5x",
                  med(f"{name}_winstage_ms") <= 1.5 * med("blank_ms")))
        r.append(("headless screenshot, plain / stage 1.7 (whole process)",
                  f"{fmt(med(f'{name}_shot_ms'))} / {fmt(med(f'{name}_shotstage_ms'))} ms",
                  f"one-PNG program {fmt(med('png_ms'))} ms",
                  f"{mmm(ratio(f'{name}_shot_ms', 'png_ms'))}; {mmm(ratio(f'{name}_shotstage_ms', 'png_ms'))}", "<= 2x",
                  max(med(f"{name}_shot_ms"), med(f"{name}_shotstage_ms")) <= 2 * med("png_ms")))
        wk, sk, bk = med(f"{name}_win_kb"), med(f"{name}_winstage_kb"), med("blank_kb")
        wt, stx = mb(med(f"{name}_win_tex")) / 1024.0, mb(med(f"{name}_winstage_tex")) / 1024.0
        ours_w, ours_s = mb(wk - bk) - wt, mb(sk - bk) - stx
        r.append(("peak memory, window, plain / stage 1.7, to that present",
                  f"{fmt(mb(wk))} / {fmt(mb(sk))} MB (driver's texture copies {fmt(wt)} / {fmt(stx)} MB)",
                  f"blank window {fmt(mb(bk))} MB",
                  f"+{fmt(mb(wk - bk))} / +{fmt(mb(sk - bk))} MB; ours without the copies +{fmt(ours_w)} / +{fmt(ours_s)} MB",
                  "<= +15 MB", max(mb(wk - bk), mb(sk - bk)) <= 15))
        swk, swb = med(f"{name}_winsw_kb"), med("blanksw_kb")
        r.append(("peak memory, window drawn by SDL's software renderer (no driver), plain, to the first present",
                  f"{fmt(mb(swk))} MB", f"blank window so drawn {fmt(mb(swb))} MB", f"+{fmt(mb(swk - swb))} MB",
                  "<= +15 MB", mb(swk - swb) <= 15))
        hk, hs, pk = med(f"{name}_shot_kb"), med(f"{name}_shotstage_kb"), med("png_kb")
        r.append(("peak memory, headless screenshot, plain / stage 1.7",
                  f"{fmt(mb(hk))} / {fmt(mb(hs))} MB", f"{fmt(mb(pk))} MB",
                  f"+{fmt(mb(hk - pk))} / +{fmt(mb(hs - pk))} MB", "<= +10 MB", max(mb(hk - pk), mb(hs - pk)) <= 10))
        bot = [mb(k) for k in samples[f"{name}_bot_kb"]]
        r.append((f"peak memory, headless bot run of a stage ({len(bot)} stages, whole process)",
                  f"{mmm(bot)} MB", "-", "-", "<= 40 MB", max(bot) <= 40))
        total_ticks = sum(samples[f"{name}_bot_ticks"])
        total_s = sum(samples[f"{name}_bot_ms"]) / 1000.0
        r.append(("whole-stage bot runs, start-up included: stage time / wall time",
                  f"{fmt(total_ticks / total_s)}x over all stages (per stage {mmm(samples[f'{name}_bot_speed'])}x)",
                  "-", "-", "-", None))
        return r

    now = rows("now")
    now.append(("busy stage frames, headless logic only (the hand playing)",
                f"{fmt(float(stage['sim_ratio']))}x real time", "-", "-", ">= 5,000x", float(stage["sim_ratio"]) >= 5000))
    now.append(("busy stage frames: game logic (with the hand's input) / draw list per frame",
                f"{float(stage['logic_us']):.1f} / {float(stage['draw_us']):.0f} us, "
                f"{float(stage['logic_heap_per_frame']):.1f} / {float(stage['draw_heap_per_frame']):.1f} heap calls",
                "-", "-", "<= 100 / 500 us, 0 heap calls",
                float(stage["logic_us"]) <= 100 and float(stage["draw_us"]) <= 500 and
                float(stage["logic_heap_per_frame"]) == 0 and float(stage["draw_heap_per_frame"]) == 0))
    browser = {}
    for name, var in (("now", "DARKFLOCK_BENCH_BROWSER"), ("before", "DARKFLOCK_BENCH_BROWSER_BEFORE")):
        file = os.environ.get(var)
        if file and os.path.exists(file):
            values = dict(l.strip().split("=", 1) for l in open(file) if "=" in l)
            frames = [float(l.split("=", 1)[1]) for l in open(file) if l.startswith("first_frame_ms=")]
            browser[name] = (frames, values)
    extra = []
    for name in ("now", "before"):
        if name not in browser:
            continue
        frames, values = browser[name]
        row_frame = ("browser, first frame (headless Chromium, localhost, 390x844, empty cache)",
                     f"{mmm(frames)} ms", "-", "-", "<= 300 ms", statistics.median(frames) <= 300)
        gz = [float(values.get(k, 0)) / 1048576.0 for k in ("gzip_wasm", "gzip_data", "gzip_js")]
        row_size = ("browser download, gzip (.wasm, .data, .js)",
                    f"{fmt(sum(gz))} MB ({fmt(gz[0])}, {fmt(gz[1])}, {fmt(gz[2])})", "-", "-", "<= 2 MB", sum(gz) <= 2)
        extra.append((name, row_frame, row_size))
    for name, frame_row, size_row in extra:
        if name == "now":
            now.extend([frame_row, size_row])
    extra_rows = os.environ.get("DARKFLOCK_BENCH_EXTRA_ROWS")
    if extra_rows and os.path.exists(extra_rows):
        for line in open(extra_rows):
            if line.strip():
                what, value, goal, ok = line.rstrip("\n").split("\t")
                now.append((what, value, "-", "-", goal, ok == "1"))
    mark = lambda ok: "" if ok is None else ("met" if ok else "NOT met")
    print(f"Pairs run in turn: {runs}; ratios min / median / max over the pairs; times are medians.")
    print()
    if before:
        then = {r[0]: r for r in rows("before")}
        for name, frame_row, size_row in extra:
            if name == "before":
                then[frame_row[0]] = frame_row
                then[size_row[0]] = size_row
        print("| What | Before | Now | Baseline | Ratio now | Goal | |")
        print("|---|---|---|---|---|---|---|")
        for r in now:
            b = then.get(r[0])
            print(f"| {r[0]} | {b[1] + ('; ' + b[3] if b and b[3] != '-' else '') if b else '-'} | {r[1]} | {r[2]} | {r[3]} | {r[4]} | {mark(r[5])} |")
    else:
        print("| What | Dark Flock | Baseline | Ratio | Goal | |")
        print("|---|---|---|---|---|---|")
        for r in now:
            print(f"| {r[0]} | {r[1]} | {r[2]} | {r[3]} | {r[4]} | {mark(r[5])} |")
    print()
    print(f"Busy stage {stage['busy_stage']} ({stage['busy_plague_kind']}), the busiest of the table, played by a "
          f"player's hand at a person's pace; on average over the {stage['frames']} measured frames "
          f"{stage['busy_working']} of its {stage['busy_slots']} altar worshippers at work (paying or praying; fewest "
          f"{stage['busy_working_min']}), {stage['busy_pool']} in the guillotine's pool, the seer searching "
          f"{stage['busy_seer_searching']} % and the plague running {stage['busy_plague']} % of the frames, "
          f"{stage['busy_particles']} particles alive and {stage['draw_commands']} draw commands a frame.")

if __name__ == "__main__":
    main()
