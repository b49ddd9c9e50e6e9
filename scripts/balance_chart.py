#!/usr/bin/env python3
"""Draws docs/balance.png from what scripts/balance.py measured (docs/balance.json).

The eighty stages run along the bottom; for each stage the time limit, the ticks before which gold
and silver are won, the expert's median finish (its par) and the human's median finish, one colour
per world.

    scripts/balance_chart.py [--data FILE] [--out FILE]
    scripts/balance_chart.py --check [--data FILE] [--out FILE]

--check fails when the measured table is not the current stage table (a stage's limit, gold or
silver tick differs from assets/data/stages.json) or when the picture differs from one drawn anew
from the measurements.
"""
import argparse
import json
import os
import statistics
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.image  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
COLOURS = ["#d9480f", "#2b8a3e", "#c2a000", "#5f3dc4"]
WORLD_NAMES = ["world 1", "world 2", "world 3", "world 4"]


def draw(data, out):
    stages = data["stages"]
    fig, ax = plt.subplots(figsize=(14, 5.5), dpi=100)
    for w in range(1, 5):
        idx = [i for i, s in enumerate(stages) if s["world"] == w]
        if not idx:
            continue
        c = COLOURS[w - 1]
        xs = [i + 1 for i in idx]
        pick = [stages[i] for i in idx]
        ax.plot(xs, [s["limit"] for s in pick], color=c, linewidth=2.4, label=WORLD_NAMES[w - 1])
        ax.plot(xs, [s["silver"] for s in pick], color=c, linewidth=1.2, linestyle="--")
        ax.plot(xs, [s["gold"] for s in pick], color=c, linewidth=1.2, linestyle=":")
        ax.plot(xs, [statistics.median(s["expert"]) for s in pick], color=c, linestyle="none", marker="o",
                markersize=4)
        ax.plot(xs, [statistics.median(s["human"]) for s in pick], color=c, linestyle="none", marker="^",
                markersize=5, markerfacecolor="white")
    # The key for the line styles, in grey.
    ax.plot([], [], color="#555", linewidth=2.4, label="limit (stage lost)")
    ax.plot([], [], color="#555", linewidth=1.2, linestyle="--", label="silver before")
    ax.plot([], [], color="#555", linewidth=1.2, linestyle=":", label="gold before")
    ax.plot([], [], color="#555", linestyle="none", marker="o", markersize=4, label="expert's par (median finish)")
    ax.plot([], [], color="#555", linestyle="none", marker="^", markersize=5, markerfacecolor="white",
            label="human's median finish")
    ax.set_xlim(0.5, len(stages) + 0.5)
    ax.set_ylim(0, max(s["limit"] for s in stages) * 1.08)
    ticks = [i + 1 for i, s in enumerate(stages) if s["stage"].endswith(".1") or s["stage"].endswith(".10")]
    ax.set_xticks(ticks)
    ax.set_xticklabels([stages[t - 1]["stage"] for t in ticks])
    ax.set_xlabel("stage")
    ax.set_ylabel("ticks (seconds)")
    ax.set_title(f"Dark Flock: stage clocks and finishes over {data['seeds']} seeds")
    ax.grid(axis="y", color="#ddd")
    ax.legend(loc="upper left", fontsize=8, ncol=3)
    fig.tight_layout()
    fig.savefig(out, metadata={"Software": None})
    plt.close(fig)


def check(data, out):
    with open(os.path.join(ROOT, "assets", "data", "stages.json")) as f:
        worlds = json.load(f)["m_StageWorlds"]
    table = {f"{w + 1}.{i + 1}": s for w, world in enumerate(worlds) for i, s in enumerate(world["m_Stages"])}
    problems = []
    if len(data["stages"]) != len(table):
        problems.append(f"the measurements hold {len(data['stages'])} stages, the table {len(table)}")
    for s in data["stages"]:
        t = table.get(s["stage"])
        if t is None:
            problems.append(f"stage {s['stage']} is not in the table")
            continue
        for key, field in (("limit", "m_StageTicks"), ("gold", "m_SilverTick"), ("silver", "m_BronzeTick")):
            if s[key] != t[field]:
                problems.append(f"stage {s['stage']}: measured with {key} {s[key]}, the table has {t[field]}")
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "balance.png")
        draw(data, fresh)
        if not os.path.exists(out):
            problems.append(f"{out} is missing")
        else:
            a = matplotlib.image.imread(out)
            b = matplotlib.image.imread(fresh)
            if a.shape != b.shape or abs(a - b).max() > 0.02:
                problems.append(f"{out} is not the picture of the measurements (run scripts/balance.sh)")
    for p in problems:
        print(p)
    return 1 if problems else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", default=os.path.join(ROOT, "docs", "balance.json"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "balance.png"))
    ap.add_argument("--check", action="store_true")
    a = ap.parse_args()
    with open(a.data) as f:
        data = json.load(f)
    if a.check:
        return check(data, a.out)
    draw(data, a.out)
    print(f"wrote {a.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
