#!/usr/bin/env python3
"""Plays every stage with the three players and checks the balance goals.

The players are the program's own (darkflock --headless --autoplay PLAYER --stage W.S --seed N):
idle passes the briefing and does nothing, expert plays the stage from its requirements, human
makes the expert's decisions at a person's pace. Each run prints its result line and the player's
book of the stage's money; this script gathers them, prints one row a stage and the goals met or
broken, and keeps what it measured in docs/balance.json (scripts/balance_chart.py draws
docs/balance.png from it).

    scripts/balance.py PROGRAM [--seeds N] [--jobs J] [--world W] [--data FILE] [--quick]

--quick plays the three players only (no runs with a machine left alone) and checks the goals of
single runs and of the players' medals: the world tests use it on seeds 1 and 2.
"""
import argparse
import concurrent.futures
import json
import math
import os
import re
import statistics
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "assets", "data")
MEDALS = ["gold", "silver", "bronze", "none"]
LEAVE = ["vault", "truck", "guillotine", "statues"]
RESULT = re.compile(r"^stage (\d+)\.(\d+) end (\w+) medal (\w+) ticks (\d+) hash [0-9a-f]+$")
BOOK = re.compile(r"^player (\w+) start (-?\d+) vault (-?\d+) coins (-?\d+) spent (-?\d+) rounds (\d+) "
                  r"statues (\d+) last-action (-?\d+) round-price (\d+)$")


def load_table():
    with open(os.path.join(DATA, "stages.json")) as f:
        stages = json.load(f)["m_StageWorlds"]
    with open(os.path.join(DATA, "minions.json")) as f:
        minions = {m["m_MinionType"]: m for m in json.load(f)["m_MinionsData"]}
    return stages, minions


def run(program, world, stage, player, seed, leave=None):
    cmd = [program, "--headless", "--autoplay", player, "--stage", f"{world + 1}.{stage + 1}", "--seed", str(seed)]
    if leave:
        cmd += ["--leave-alone", leave]
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
    res = book = None
    for line in out.stdout.splitlines():
        if m := RESULT.match(line):
            res = {"end": m.group(3), "medal": m.group(4), "ticks": int(m.group(5))}
        elif m := BOOK.match(line):
            book = dict(zip(["start", "vault", "coins", "spent", "rounds", "statues", "last", "price"],
                            map(int, m.groups()[1:])))
    if out.returncode != 0 or res is None or book is None:
        return {"end": "error", "medal": "none", "ticks": 0, "error": f"exit {out.returncode}: {out.stderr[-300:]}"}
    res.update(book)
    return res


def round_coins(stage, minions):
    """What the four worshippers of the seer's first screens bring through the vault, prayed as far
    as the stage's truck allows once it is there (its starting level, or 1 when it is bought)."""
    truck = stage["m_ServantFaithLvl"]
    cap = max(truck, 1) if truck >= 0 else 0
    total = 0
    for kind in stage["m_InitialSetupForTV"]:
        gold = minions[kind]["m_GoldPerLvl"]
        total += gold[min(cap, len(gold) - 1)]
    return total


def offered(stage):
    """What the stage offers: the machines that are there (bought or for sale) and the statues."""
    out = ["vault"] if stage["m_ServantFortuneLvl"] >= 0 else []
    if stage["m_ServantFaithLvl"] >= 0:
        out.append("truck")
    if stage["m_ServantFearLvl"] >= 0:
        out.append("guillotine")
    if not stage["m_BlockStatueUpgrade"]:
        out.append("statues")
    return out


def median(xs):
    return statistics.median(xs) if xs else 0


def medal_of(ticks, stage):
    if ticks < stage["m_SilverTick"]:
        return 0
    return 1 if ticks < max(stage["m_BronzeTick"], stage["m_SilverTick"] + 1) else 2


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--seeds", type=int, default=10)
    ap.add_argument("--jobs", type=int, default=int(os.environ.get("BALANCE_JOBS", "0")) or os.cpu_count())
    ap.add_argument("--world", type=int, default=0, help="1 to 4: that world only")
    ap.add_argument("--data", default=os.path.join(ROOT, "docs", "balance.json"))
    ap.add_argument("--quick", action="store_true")
    ap.add_argument("--only", default="", help="W.S[,W.S...]: these stages only (their pars are updated in place)")
    ap.add_argument("--write-pars", action="store_true",
                    help="keep the expert's and the human's finishes in scripts/stage_pars.json, the clocks' source")
    a = ap.parse_args()

    worlds, minions = load_table()
    chosen = [a.world - 1] if a.world else list(range(len(worlds)))
    seeds = list(range(1, a.seeds + 1))
    jobs = []
    only = set(x for x in a.only.split(",") if x)
    picked = lambda w, s: not only or f"{w + 1}.{s + 1}" in only  # noqa: E731
    for w in chosen:
        for s, stage in enumerate(worlds[w]["m_Stages"]):
            if not picked(w, s):
                continue
            for seed in seeds:
                for p in ("idle", "expert", "human"):
                    jobs.append((w, s, p, seed, None))
                if not a.quick:
                    for leave in offered(stage):
                        jobs.append((w, s, "expert", seed, leave))
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        futures = {pool.submit(run, a.program, *job): job for job in jobs}
        for f in concurrent.futures.as_completed(futures):
            results[futures[f]] = f.result()

    broken = []

    def fail(where, player, seed, goal):
        broken.append(f"stage {where}, {player}" + (f", seed {seed}" if seed is not None else "") + f": {goal}")

    rows = []
    data = {"seeds": a.seeds, "stages": []}
    header = (f"{'stage':6} {'limit':>5} {'gold<':>5} {'silv<':>5} | {'idle':8} | {'expert min/med/max':18} {'medal':6} | "
              f"{'human med':9} {'g/s/b/lost':10} | {'vault%':>6} {'coins%':>6} {'other%':>6} | rounds")
    print(header)
    print("-" * len(header))
    for w in chosen:
        prev_levels = None
        margins = []
        for s, stage in enumerate(worlds[w]["m_Stages"]):
            if not picked(w, s):
                continue
            name = f"{w + 1}.{s + 1}"
            limit, gold_t, silver_t = stage["m_StageTicks"], stage["m_SilverTick"], stage["m_BronzeTick"]
            idle = [results[(w, s, "idle", n, None)] for n in seeds]
            expert = [results[(w, s, "expert", n, None)] for n in seeds]
            human = [results[(w, s, "human", n, None)] for n in seeds]
            for p, runs in (("idle", idle), ("expert", expert), ("human", human)):
                for n, r in zip(seeds, runs):
                    if r["end"] == "error":
                        fail(name, p, n, "the run failed (" + r["error"] + ")")
            for n, r in zip(seeds, idle):
                if r["end"] == "won":
                    fail(name, "idle", n, f"the idle player wins ({r['medal']} at tick {r['ticks']})")
            for n, r in zip(seeds, expert):
                if r["end"] != "won" or r["medal"] != "gold":
                    fail(name, "expert", n, f"no gold for the expert ({r['end']}, {r['medal']}, tick {r['ticks']})")
            for n, r in zip(seeds, human):
                if r["end"] != "won":
                    fail(name, "human", n, f"the human does not win ({r['end']} at tick {r['ticks']})")
            won = [r for r in human if r["end"] == "won"]
            h_med = median([r["ticks"] for r in human]) if len(won) == len(human) else None
            if h_med is not None and medal_of(h_med, stage) > 1:
                fail(name, "human", None, f"the human's median finish, tick {h_med}, is not silver (silver before {silver_t})")
            # Rounds pay, and the expert buys them.
            sells = not stage["m_CantPurchaseMinions"]
            price = expert[0].get("price", 0)
            coins = round_coins(stage, minions)
            if sells and coins <= price:
                fail(name, "expert", None, f"a round's worshippers bring {coins} through the vault, not more than its price {price}")
            for n, r in zip(seeds, expert):
                if sells and r.get("rounds", 0) == 0 and r["end"] != "error":
                    fail(name, "expert", n, "the expert buys no round")
            # The free income is not the game.
            shares = []
            for n, r in zip(seeds, expert):
                if r["end"] == "error":
                    continue
                total = r["start"] + r["vault"] + r["coins"]
                share = r["vault"] / total if total else 0
                shares.append((r["vault"] / total, r["coins"] / total, r["start"] / total) if total else (0, 0, 0))
                if share > 0.40:
                    fail(name, "expert", n, f"{share:.0%} of the money is the vault's income (more than 40 %)")
            # Every machine and the statues matter.
            if not a.quick:
                for leave in offered(stage):
                    for n in seeds:
                        r = results[(w, s, "expert", n, leave)]
                        if r["end"] == "won" and r["medal"] == "gold":
                            fail(name, f"expert leaving the {leave} alone", n, f"gold without the {leave} (tick {r['ticks']})")
            # The clock and the levels.
            if not 60 <= limit <= 240:
                fail(name, "-", None, f"the limit, {limit} ticks, is outside 60 to 240")
            levels = (stage["m_ServantFortuneLvl"], stage["m_ServantFaithLvl"], stage["m_ServantFearLvl"])
            if prev_levels is not None and any(b < a_ for a_, b in zip(prev_levels, levels)):
                fail(name, "-", None, f"the machines' levels drop from {prev_levels} to {levels}")
            prev_levels = levels
            if h_med is not None:
                margins.append((name, (limit - h_med) / limit))

            e_ticks = sorted(r["ticks"] for r in expert)
            e_med = median(e_ticks)
            h_medals = [MEDALS.index(r["medal"]) if r["end"] == "won" else 3 for r in human]
            counts = "/".join(str(h_medals.count(i)) for i in range(4))
            idle_txt = "lost" if all(r["end"] != "won" for r in idle) else "WON"
            e_medal = MEDALS[max(MEDALS.index(r["medal"]) if r["end"] == "won" else 3 for r in expert)]
            v, c, o = (sum(x[i] for x in shares) / len(shares) * 100 if shares else 0 for i in range(3))
            rounds = median([r.get("rounds", 0) for r in expert])
            print(f"{name:6} {limit:>5} {gold_t:>5} {silver_t:>5} | {idle_txt:8} | "
                  f"{e_ticks[0]:>5}/{e_med:>5}/{e_ticks[-1]:>5}  {e_medal:6} | "
                  f"{h_med if h_med is not None else '-':>9} {counts:10} | {v:6.0f} {c:6.0f} {o:6.0f} | {rounds}")
            data["stages"].append({
                "stage": name, "world": w + 1, "limit": limit, "gold": gold_t, "silver": silver_t,
                "expert": [r["ticks"] for r in expert], "human": [r["ticks"] for r in human],
                "human_end": [r["end"] for r in human], "idle": [r["end"] for r in idle],
            })
        # The human's margin falls through the world, with no stage much easier than the one before.
        if len(margins) >= 2 and not a.quick:
            if margins[-1][1] >= margins[0][1]:
                fail(margins[-1][0], "human", None,
                     f"the margin {margins[-1][1]:.2f} does not fall below the world's first, {margins[0][1]:.2f}")
            for (pn, pm), (n, m) in zip(margins, margins[1:]):
                if m - pm > 0.15:
                    fail(n, "human", None, f"the margin {m:.2f} is more than 0.15 above the stage before ({pm:.2f})")
    # Gold for the human on at least 60 % of stage-seed pairs.
    pairs = [(st, t, e) for st in data["stages"] for t, e in zip(st["human"], st["human_end"])]
    golds = sum(1 for st, t, e in pairs if e == "won" and t < st["gold"])
    share = golds / len(pairs) if pairs else 0
    print(f"\nhuman gold on {golds} of {len(pairs)} stage-seed pairs ({share:.0%})")
    if share < 0.60:
        broken.append(f"all stages, human: gold on {share:.0%} of the stage-seed pairs (less than 60 %)")

    if a.write_pars:
        path = os.path.join(ROOT, "scripts", "stage_pars.json")
        pars = {}
        if only and os.path.exists(path):
            with open(path) as f:
                pars = json.load(f)
        pars.update({st["stage"]: {"expert": st["expert"], "human": st["human"]} for st in data["stages"]})
        with open(path, "w") as f:
            json.dump(pars, f, indent=0, sort_keys=False)
            f.write("\n")
    if not a.quick and not only:
        os.makedirs(os.path.dirname(a.data), exist_ok=True)
        with open(a.data, "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    if broken:
        print(f"\n{len(broken)} goals broken:")
        for b in broken:
            print("  " + b)
        return 1
    print("\nevery goal met")
    return 0


if __name__ == "__main__":
    sys.exit(main())
