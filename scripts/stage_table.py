#!/usr/bin/env python3
"""Writes assets/data/stages.json, the four worlds of twenty stages, from the short table below.

Each stage is written as one row: the machines' starting levels (-1: the machine is not in the
stage), the starting money and faith, the requirements, the plague, the seer's first four kinds,
the switches and the tutorial. The clock of a stage comes from what the players need, measured by
scripts/balance.sh on ten seeds and kept in scripts/stage_pars.json (the expert's and the human's
finishes, in ticks):

- gold is won before the later of the expert's slowest finish + 3 and the human's eighth-fastest
  of ten + 1 (every expert run and four human runs in five win gold);
- silver is won before the later of gold + 4 and the human's slowest finish x 1.15;
- the stage is lost at the latest of: the human's median finish / (1 - margin), the margin falling
  from 0.50 on a world's first stage to 0.25 on its last; the human's slowest finish x 1.3; silver
  + 5; and 60 ticks.

A stage the pars do not know yet gets a loose clock (240 ticks, gold before 200, silver before 220)
until it is measured.

    scripts/stage_table.py            write the table
    scripts/stage_table.py --check    fail when the written table differs from this one
"""
import json
import math
import os
import statistics
import sys

G, HU, MO, TW, SO, PR, RO, VI, KI, GA = ("Generic", "PremiumHunchback", "PremiumMonk", "PremiumTwoHeads",
                                         "PremiumSoldier", "PremiumPriestess", "PremiumRock", "PremiumVirgin",
                                         "PremiumKing", "PremiumGasMask")
KINDS = [G, HU, MO, TW, SO, PR, RO, VI, KI, GA]
BLOOD = {G: "BloodGeneric", HU: "BloodHuchback", MO: "BooldMonk", TW: "BloodTwoHeads", SO: "BloodSoldier",
         PR: "BloodPriestess", RO: "BloodRock", VI: "BloodVirgin", KI: "BloodKing", GA: "BloodGasMask"}

# Switch letters: s block selection, t block statues, f free first round, n no buying, i insta spawn,
# b boost, y souls stay.


def stage(m=(1, 1, 1), money=0, faith=0, need=(), plague="MAX", tv=(G, G, G, G), sw="", tuto=-1, spawn=(),
          kinds=None, freq=0):
    """One row. need: money target (an int) and (kind, blood) pairs; kinds: the summoning popup's
    offer (default: the kinds on the first screens)."""
    reqs = []
    for r in need:
        if isinstance(r, int):
            reqs.append({"m_ReqType": "Money", "m_Value": r})
        else:
            reqs.append({"m_ReqType": BLOOD[r[0]], "m_Value": r[1]})
    offer = set(kinds if kinds is not None else tv) | {G}
    return {
        "machines": m, "money": money, "faith": faith, "reqs": reqs, "plague": plague, "tv": list(tv), "sw": sw,
        "tuto": tuto, "spawn": list(spawn), "offer": [k in offer for k in KINDS], "freq": freq,
    }


WORLDS = [
    # World 1, the lava fields: the machines one by one (no rounds for sale before the seer's stage),
    # the statues, the seer, the kinds, the boost, the flies and the rain.
    [
        stage((1, -1, -1), 10, 0, [85], sw="stfni", tuto=0, spawn=[G, G]),                       # the vault
        stage((1, -1, -1), 10, 0, [125], sw="stfni", tuto=1, spawn=[G, G, G]),                   # coins, again
        stage((1, 1, -1), 20, 20, [220], sw="stfni", tuto=2, spawn=[G, G, G]),                   # the truck
        stage((1, 1, 1), 20, 30, [170, (G, 4)], sw="stfni", tuto=3, spawn=[G, G, G, G]),         # the guillotine
        stage((1, 1, 1), 150, 20, [390, (G, 3)], sw="sfni", tuto=5, spawn=[G, G, G]),            # the statues
        stage((1, 1, 1), 150, 20, [490, (G, 6)], sw="sfni", spawn=[G, G, G, G]),                 # all three
        stage((1, 1, 1), 200, 10, [450, (G, 5)], sw="sf", tuto=4),                               # the seer
        stage((1, 1, 1), 200, 10, [550, (HU, 3)], tv=(G, HU, G, HU), sw="f"),                   # pick the kinds
        stage((1, 1, 1), 200, 10, [530, (G, 4), (HU, 3)], tv=(G, HU, G, HU), sw="fb"),          # the boost
        stage((1, 1, 1), 250, 10, [640, (G, 4)], "TheFlies", sw="f"),                           # the flies
        stage((1, 1, 1), 200, 10, [680, (HU, 4)], tv=(HU, G, HU, G), sw="f"),
        stage((1, 1, 1), 200, 10, [530, (G, 6)], sw="f"),
        stage((1, 1, 1), 200, 10, [550, (G, 5)], "BloodyRain", sw="f"),                         # the rain
        stage((1, 1, 1), 220, 10, [830, (MO, 3)], tv=(MO, G, MO, G), sw="f"),
        stage((1, 1, 1), 220, 10, [700, (G, 4), (MO, 3)], tv=(MO, G, MO, G), sw="f"),
        stage((1, 1, 1), 220, 10, [890, (HU, 4)], tv=(HU, HU, G, G), sw="fy"),                  # souls stay
        stage((1, 1, 1), 240, 10, [820, (HU, 3), (MO, 3)], "BloodyRain", tv=(HU, MO, HU, MO), sw="f"),
        stage((1, 1, 1), 240, 10, [720, (G, 8)], sw="fb"),
        stage((1, 1, 1), 240, 10, [1000, (MO, 5)], tv=(MO, MO, G, G), sw="f"),
        stage((1, 1, 1), 260, 10, [1220, (G, 5), (HU, 3), (MO, 3)], "BloodyRain", tv=(G, HU, MO, G), sw="fb"),
    ],
    # World 2: the false prophet, nature's boon and the deathly fog; two heads, soldiers, priestesses.
    [
        stage((1, 1, 1), 120, 10, [700, (TW, 2)], tv=(G, MO, TW, G), sw="fb"),
        stage((1, 1, 1), 150, 10, [510, (SO, 2)], tv=(SO, G, SO, G), sw="f"),
        stage((1, 1, 1), 150, 10, [(G, 4), (HU, 2), 490], "DeathlyFog", tv=(G, HU, G, HU), sw="f"),
        stage((1, 1, 1), 150, 10, [610, (TW, 3)], "NatureBoon", tv=(TW, G, TW, G), sw="f"),
        stage((1, 1, 1), 200, 10, [580, (G, 4)], "FalseProphet", sw="f"),
        stage((1, 1, 1), 180, 10, [780, (PR, 2)], tv=(PR, G, PR, G), sw="fb"),
        stage((1, 1, 1), 200, 10, [820, (SO, 3)], "DeathlyFog", tv=(SO, G, SO, G), sw="f"),
        stage((1, 1, 1), 200, 10, [790, (TW, 2), (SO, 2)], tv=(TW, SO, TW, SO), sw="f"),
        stage((1, 1, 1), 200, 10, [920, (PR, 3)], "NatureBoon", tv=(PR, G, PR, G), sw="f"),
        stage((1, 1, 1), 150, 10, [450, (G, 6)], "FalseProphet", sw="f", spawn=[G, G, G, G]),
        stage((1, 1, 1), 220, 15, [990, (SO, 4)], tv=(SO, SO, G, G), sw="fy"),
        stage((1, 1, 1), 220, 15, [830, (TW, 3), (G, 4)], "DeathlyFog", tv=(TW, G, TW, G), sw="f"),
        stage((1, 1, 1), 240, 15, [1490, (PR, 3), (SO, 2)], tv=(PR, SO, PR, SO), sw="fb"),
        stage((1, 1, 1), 240, 15, [1130, (TW, 4)], "NatureBoon", tv=(TW, TW, G, G), sw="f"),
        stage((1, 1, 1), 260, 15, [1340, (SO, 3), (PR, 2)], "FalseProphet", tv=(SO, PR, SO, PR), sw="f"),
        stage((1, 1, 1), 260, 15, [1460, (G, 8)], sw="fb"),
        stage((1, 1, 1), 260, 15, [2370, (PR, 4)], "DeathlyFog", tv=(PR, PR, G, G), sw="f"),
        stage((1, 1, 1), 280, 15, [1360, (TW, 3), (SO, 3)], "NatureBoon", tv=(TW, SO, TW, SO), sw="f"),
        stage((1, 1, 1), 280, 15, [1750, (SO, 4), (PR, 2)], "FalseProphet", tv=(SO, PR, SO, G), sw="fb"),
        stage((1, 1, 1), 300, 20, [2620, (TW, 3), (SO, 3), (PR, 3)], "DeathlyFog", tv=(TW, SO, PR, G), sw="fb"),
    ],
    # World 3: the robots and the volcanic heat; rocks and virgins.
    [
        stage((1, 1, 1), 200, 15, [720, (PR, 2), (RO, 2)], "Terminator", tv=(PR, RO, PR, RO), sw="fb", freq=3),
        stage((1, 1, 1), 250, 15, [1150, (VI, 2)], "VolcanicHeat", tv=(VI, G, VI, G), sw="f"),
        stage((1, 1, 1), 250, 15, [880, (RO, 3), (VI, 2)], tv=(RO, VI, RO, VI), sw="f"),
        stage((1, 1, 1), 300, 15, [780, (G, 4)], "Terminator", sw="f", freq=2),
        stage((1, 1, 1), 260, 15, [1340, (RO, 3)], tv=(RO, G, RO, G), sw="fb"),
        stage((1, 1, 1), 260, 15, [1530, (VI, 3)], "VolcanicHeat", tv=(VI, VI, G, G), sw="f"),
        stage((1, 1, 1), 260, 15, [1340, (RO, 2), (VI, 2)], "Terminator", tv=(RO, VI, RO, VI), sw="f", freq=3),
        stage((1, 1, 1), 280, 15, [920, (G, 6), (RO, 2)], tv=(RO, G, RO, G), sw="fy"),
        stage((1, 1, 1), 280, 15, [1970, (VI, 4)], "VolcanicHeat", tv=(VI, VI, G, G), sw="fb"),
        stage((1, 1, 1), 300, 20, [1470, (RO, 4)], "Terminator", tv=(RO, RO, G, G), sw="f", freq=2),
        stage((1, 1, 1), 300, 20, [1740, (VI, 3), (RO, 3)], tv=(VI, RO, VI, RO), sw="fb"),
        stage((1, 1, 1), 300, 20, [1950, (PR, 3), (VI, 2)], "VolcanicHeat", tv=(PR, VI, PR, VI), sw="f"),
        stage((1, 1, 1), 320, 20, [1970, (RO, 4), (G, 4)], "Terminator", tv=(RO, G, RO, G), sw="f", freq=3),
        stage((1, 1, 1), 320, 20, [3370, (VI, 4), (SO, 2)], tv=(VI, SO, VI, SO), sw="fb"),
        stage((1, 1, 1), 320, 20, [2960, (RO, 3), (VI, 3)], "VolcanicHeat", tv=(RO, VI, RO, VI), sw="f"),
        stage((1, 1, 1), 340, 20, [2710, (VI, 5)], "Terminator", tv=(VI, VI, G, G), sw="fb", freq=2),
        stage((1, 1, 1), 340, 20, [3040, (RO, 5)], tv=(RO, RO, G, G), sw="fy"),
        stage((1, 1, 1), 360, 20, [3580, (TW, 3), (RO, 3)], "VolcanicHeat", tv=(TW, RO, TW, RO), sw="f"),
        stage((1, 1, 1), 360, 20, [3540, (VI, 4), (RO, 3)], "Terminator", tv=(VI, RO, VI, RO), sw="fb", freq=2),
        stage((1, 1, 1), 380, 20, [4000, (RO, 3), (VI, 3), (PR, 2)], "VolcanicHeat", tv=(RO, VI, PR, G), sw="fb"),
    ],
    # World 4, the infernal peaks: Sodom and Gomorrah and the darkness; kings and gas masks.
    [
        stage((1, 1, 1), 300, 20, [720, (KI, 2), (GA, 1)], "SodomNGomorrah", tv=(KI, GA, KI, G), sw="fb"),
        stage((1, 1, 1), 350, 20, [1520, (GA, 2)], "Darkness", tv=(GA, G, GA, G), sw="f"),
        stage((1, 1, 1), 400, 20, [770, (G, 5)], "SodomNGomorrah", sw="f"),
        stage((1, 1, 1), 400, 20, [1290, (HU, 3)], "Darkness", tv=(HU, G, HU, G), sw="f"),
        stage((1, 1, 1), 350, 20, [2280, (KI, 3)], tv=(KI, G, KI, G), sw="fb"),
        stage((1, 1, 1), 350, 20, [820, (GA, 2), (KI, 2)], "SodomNGomorrah", tv=(GA, KI, GA, KI), sw="f"),
        stage((1, 1, 1), 380, 20, [2100, (KI, 3)], "Darkness", tv=(KI, KI, G, G), sw="f"),
        stage((1, 1, 1), 380, 20, [2410, (GA, 3), (G, 4)], tv=(GA, G, GA, G), sw="fy"),
        stage((1, 1, 1), 400, 20, [960, (KI, 4)], "SodomNGomorrah", tv=(KI, KI, G, G), sw="fb"),
        stage((1, 1, 1), 400, 25, [2890, (GA, 3), (VI, 2)], "Darkness", tv=(GA, VI, GA, VI), sw="f"),
        stage((1, 1, 1), 420, 25, [3720, (KI, 3), (GA, 3)], tv=(KI, GA, KI, GA), sw="fb"),
        stage((1, 1, 1), 420, 25, [1510, (KI, 3), (RO, 2)], "SodomNGomorrah", tv=(KI, RO, KI, RO), sw="f"),
        stage((1, 1, 1), 440, 25, [3790, (GA, 4)], "Darkness", tv=(GA, GA, G, G), sw="f"),
        stage((1, 1, 1), 440, 25, [3310, (KI, 4), (G, 4)], tv=(KI, G, KI, G), sw="fb"),
        stage((1, 1, 1), 460, 25, [1940, (GA, 3), (KI, 3)], "SodomNGomorrah", tv=(GA, KI, GA, KI), sw="f"),
        stage((1, 1, 1), 460, 25, [3350, (KI, 5)], "Darkness", tv=(KI, KI, G, G), sw="fb"),
        stage((1, 1, 1), 480, 25, [4570, (GA, 5)], tv=(GA, GA, G, G), sw="fy"),
        stage((1, 1, 1), 480, 25, [1760, (KI, 3), (GA, 3), (TW, 2)], "SodomNGomorrah", tv=(KI, GA, TW, G), sw="f"),
        stage((1, 1, 1), 500, 25, [5000, (GA, 4), (KI, 4)], "Darkness", tv=(GA, KI, GA, KI), sw="fb"),
        stage((1, 1, 1), 400, 30, [3900, (GA, 3), (KI, 3), (TW, 2), (G, 6)], "Darkness", tv=(GA, KI, TW, G), sw="fb"),
    ],
]


HERE = os.path.dirname(os.path.abspath(__file__))
PARS = os.path.join(HERE, "stage_pars.json")


def clock(index, par):
    """(limit, gold lost at, silver lost at) of the index-th stage of a world, from its measured
    finishes (see the top of this file)."""
    if not par:
        return 240, 200, 220
    expert, human = sorted(par["expert"]), sorted(par["human"])
    gold = max(expert[-1] + 3, human[math.ceil(0.8 * len(human)) - 1] + 1)
    silver = max(gold + 4, math.ceil(human[-1] * 1.15))
    margin = 0.50 - 0.25 * index / 19
    limit = max(math.ceil(statistics.median(human) / (1 - margin)), math.ceil(human[-1] * 1.3), silver + 5, 60)
    return limit, gold, silver


def record(world, index, s, pars):
    fl, fa, fe = s["machines"]
    limit, silver, bronze = clock(index, pars.get(f"{world + 1}.{index + 1}"))
    sw = s["sw"]
    return {
        "m_ID": index, "m_WorldID": world, "m_GodID": world,
        "m_ServantFortuneLvl": fl, "m_ServantFaithLvl": fa, "m_ServantFearLvl": fe,
        "m_InitialMoney": s["money"], "m_InitialFaith": s["faith"],
        "m_StageTicks": limit, "m_SilverTick": silver, "m_BronzeTick": bronze,
        "m_BlockCharacterSelection": "s" in sw, "m_BlockStatueUpgrade": "t" in sw, "m_InitFreeMinions": "f" in sw,
        "m_CantPurchaseMinions": "n" in sw, "m_InstaSpawn": "i" in sw, "m_EnableSearchBoost": "b" in sw,
        "m_SoulStay": "y" in sw,
        "m_MinionsToSpawnOnStart": s["spawn"], "m_AvailableMinionsInStage": s["offer"], "m_TutoIndex": s["tuto"],
        "m_TerminatorFrequency": s["freq"], "m_Plague": s["plague"], "m_Requirements": s["reqs"],
        "m_InitialSetupForTV": s["tv"],
    }


def table():
    pars = {}
    if os.path.exists(PARS):
        with open(PARS) as f:
            pars = json.load(f)
    return {"m_StageWorlds": [{"m_Stages": [record(w, i, s, pars) for i, s in enumerate(stages)]}
                              for w, stages in enumerate(WORLDS)]}


def main():
    path = os.path.join(HERE, "..", "assets", "data", "stages.json")
    text = json.dumps(table(), indent=2) + "\n"
    if "--check" in sys.argv:
        with open(path) as f:
            if f.read() != text:
                sys.exit("stages.json differs from scripts/stage_table.py; run the script")
        return
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
