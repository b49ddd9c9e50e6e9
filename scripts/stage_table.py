#!/usr/bin/env python3
"""Writes assets/data/stages.json, the four worlds of twenty stages, from the short table below.

Each stage is written as one row: the machines' starting levels, the starting money and faith,
the requirements, the plague, the seer's first four kinds, the switches and the tutorial. The
clock of a stage comes from its par, the ticks a good player (the bot, --autoplay) needs: gold
before par x 1.15, silver before par x 1.5, and the stage is lost at par x 2 (rounded up, with a
few ticks of slack). A stage with its clock pinned keeps it (the tests name them).

    scripts/stage_table.py            write the table
    scripts/stage_table.py --check    fail when the written table differs from this one
"""
import json
import math
import os
import sys

G, HU, MO, TW, SO, PR, RO, VI, KI, GA = ("Generic", "PremiumHunchback", "PremiumMonk", "PremiumTwoHeads",
                                         "PremiumSoldier", "PremiumPriestess", "PremiumRock", "PremiumVirgin",
                                         "PremiumKing", "PremiumGasMask")
KINDS = [G, HU, MO, TW, SO, PR, RO, VI, KI, GA]
BLOOD = {G: "BloodGeneric", HU: "BloodHuchback", MO: "BooldMonk", TW: "BloodTwoHeads", SO: "BloodSoldier",
         PR: "BloodPriestess", RO: "BloodRock", VI: "BloodVirgin", KI: "BloodKing", GA: "BloodGasMask"}

# Switch letters: s block selection, t block statues, f free first round, n no buying, i insta spawn,
# b boost, y souls stay.


def stage(m=(1, 0, 0), money=0, faith=0, need=(), plague="MAX", tv=(G, G, G, G), sw="", tuto=-1, spawn=(),
          kinds=None, par=100, clock=None, freq=0):
    """One row. need: money target (0 = none) then (kind, blood) pairs; kinds: the summoning popup's
    offer (default: the kinds on the first screens); clock: pinned (limit, silver, bronze)."""
    reqs = []
    for r in need:
        if isinstance(r, int):
            reqs.append({"m_ReqType": "Money", "m_Value": r})
        else:
            reqs.append({"m_ReqType": BLOOD[r[0]], "m_Value": r[1]})
    offer = set(kinds if kinds is not None else tv) | {G}
    if clock is None:
        clock = (math.ceil(par * 2.0) + 10, math.ceil(par * 1.15) + 3, math.ceil(par * 1.5) + 5)
    return {
        "machines": m, "money": money, "faith": faith, "reqs": reqs, "plague": plague, "tv": list(tv), "sw": sw,
        "tuto": tuto, "spawn": list(spawn), "offer": [k in offer for k in KINDS], "clock": clock, "freq": freq,
    }


WORLDS = [
    # World 1, the lava fields: the machines one by one, the statues, the seer, the flies and the rain.
    [
        stage((1, 0, 0), 20, 0, [100], sw="stfi", tuto=0, spawn=[G, G], clock=(120, 66, 90)),   # the vault
        stage((1, 0, 0), 30, 0, [120], sw="stfi", tuto=1, spawn=[G, G, G], par=69),              # coins, again
        stage((1, 1, 0), 40, 0, [140], sw="stfi", tuto=2, spawn=[G, G, G], par=76),              # the truck
        stage((1, 0, 1), 40, 0, [120, (G, 3)], sw="stfi", tuto=3, spawn=[G, G, G, G], par=65),   # the guillotine
        stage((1, 1, 1), 130, 0, [200, (G, 3)], sw="sfi", tuto=5, spawn=[G, G, G], par=59),     # the statues
        stage((1, 1, 1), 120, 0, [200, (G, 6)], sw="sni", spawn=[G, G, G, G], clock=(150, 70, 110)),  # all three
        stage((1, 1, 1), 140, 5, [200, (G, 5)], sw="sf", tuto=4, par=132),                        # the seer
        stage((1, 1, 1), 160, 5, [220, (HU, 2)], tv=(G, HU, G, HU), sw="f", par=104),             # pick the kinds
        stage((1, 1, 1), 160, 5, [240, (G, 4), (HU, 2)], tv=(G, HU, G, HU), sw="fb", par=94),   # the boost
        stage((1, 1, 1), 150, 5, [200, (G, 4)], "TheFlies", sw="f", par=122),                    # the flies
        stage((1, 1, 1), 170, 5, [240, (HU, 3)], tv=(HU, G, HU, G), sw="f", par=87),
        stage((2, 1, 1), 140, 5, [300, (G, 6)], sw="f", par=81),
        stage((1, 1, 1), 160, 5, [240, (G, 4)], "BloodyRain", sw="f", par=67),                  # the rain
        stage((1, 1, 1), 180, 10, [260, (MO, 2)], tv=(MO, G, MO, G), sw="f", par=89),
        stage((1, 1, 1), 180, 10, [280, (G, 4), (MO, 2)], "TheFlies", tv=(MO, G, MO, G), sw="f", par=103),
        stage((2, 1, 1), 160, 10, [350, (HU, 3)], tv=(HU, HU, G, G), sw="fy", par=115),          # souls stay
        stage((1, 1, 1), 200, 10, [300, (HU, 2), (MO, 2)], "BloodyRain", tv=(HU, MO, HU, MO), sw="f", par=116),
        stage((2, 1, 1), 200, 10, [400, (G, 6)], sw="fb", par=94),
        stage((1, 2, 1), 200, 10, [350, (MO, 4)], "TheFlies", tv=(MO, MO, G, G), sw="f", par=125),
        stage((2, 2, 1), 220, 10, [450, (G, 4), (HU, 2), (MO, 2)], "BloodyRain", tv=(G, HU, MO, G), sw="fb", par=111),
    ],
    # World 2: the false prophet, nature's boon and the deathly fog; two heads, soldiers, priestesses.
    [
        stage((1, 1, 1), 120, 10, [300, (TW, 2)], "FalseProphet", tv=(G, MO, TW, G), sw="fb", par=118),
        stage((2, 1, 1), 150, 10, [350, (SO, 2)], tv=(SO, G, SO, G), sw="f", par=107),
        stage((1, 1, 2), 60, 10, [(G, 4), (HU, 2), 200], "DeathlyFog", tv=(G, HU, G, HU), sw="f", par=215),
        stage((2, 1, 1), 150, 10, [350, (TW, 3)], "NatureBoon", tv=(TW, G, TW, G), sw="f", par=121),
        stage((1, 1, 1), 200, 10, [350, (G, 4)], "FalseProphet", sw="f", par=116),
        stage((2, 2, 1), 180, 10, [400, (PR, 2)], tv=(PR, G, PR, G), sw="fb", par=94),
        stage((2, 1, 1), 200, 10, [420, (SO, 3)], "DeathlyFog", tv=(SO, G, SO, G), sw="f", par=143),
        stage((2, 1, 1), 200, 10, [450, (TW, 2), (SO, 2)], tv=(TW, SO, TW, SO), sw="f", par=129),
        stage((2, 2, 1), 200, 10, [450, (PR, 3)], "NatureBoon", tv=(PR, G, PR, G), sw="f", par=104),
        stage((1, 1, 1), 220, 10, [400, (G, 6)], "FalseProphet", sw="fn", spawn=[G, G, G, G], par=98),
        stage((2, 2, 1), 220, 15, [500, (SO, 4)], tv=(SO, SO, G, G), sw="fy", par=122),
        stage((2, 1, 2), 220, 15, [480, (TW, 3), (G, 4)], "DeathlyFog", tv=(TW, G, TW, G), sw="f", par=140),
        stage((2, 2, 1), 240, 15, [520, (PR, 3), (SO, 2)], tv=(PR, SO, PR, SO), sw="fb", par=123),
        stage((2, 2, 1), 240, 15, [520, (TW, 4)], "NatureBoon", tv=(TW, TW, G, G), sw="f", par=144),
        stage((2, 2, 2), 260, 15, [560, (SO, 3), (PR, 2)], "FalseProphet", tv=(SO, PR, SO, PR), sw="f", par=112),
        stage((2, 2, 2), 260, 15, [600, (G, 8)], sw="fb", par=137),
        stage((2, 2, 2), 260, 15, [600, (PR, 4)], "DeathlyFog", tv=(PR, PR, G, G), sw="f", par=136),
        stage((2, 2, 2), 280, 15, [650, (TW, 3), (SO, 3)], "NatureBoon", tv=(TW, SO, TW, SO), sw="f", par=129),
        stage((2, 2, 2), 280, 15, [650, (SO, 4), (PR, 2)], "FalseProphet", tv=(SO, PR, SO, G), sw="fb", par=127),
        stage((2, 2, 2), 300, 20, [700, (TW, 3), (SO, 3), (PR, 3)], "DeathlyFog", tv=(TW, SO, PR, G), sw="fb", par=139),
    ],
    # World 3: the robots and the volcanic heat; rocks and virgins.
    [
        stage((2, 2, 2), 200, 15, [600, (PR, 2), (RO, 2)], "Terminator", tv=(PR, RO, PR, RO), sw="fb", par=160, freq=3),
        stage((2, 2, 2), 250, 15, [650, (VI, 2)], "VolcanicHeat", tv=(VI, G, VI, G), sw="f", par=139),
        stage((2, 2, 2), 100, 15, [500, (RO, 3), (VI, 2)], tv=(RO, VI, RO, VI), sw="f", par=140),
        stage((1, 1, 1), 300, 15, [500, (G, 4)], "Terminator", sw="f", par=151, freq=2),
        stage((2, 2, 2), 260, 15, [650, (RO, 3)], tv=(RO, G, RO, G), sw="fb", par=136),
        stage((2, 2, 2), 260, 15, [680, (VI, 3)], "VolcanicHeat", tv=(VI, VI, G, G), sw="f", par=141),
        stage((2, 2, 2), 260, 15, [700, (RO, 2), (VI, 2)], "Terminator", tv=(RO, VI, RO, VI), sw="f", par=165, freq=3),
        stage((2, 2, 2), 280, 15, [720, (G, 6), (RO, 2)], tv=(RO, G, RO, G), sw="fy", par=138),
        stage((2, 2, 2), 280, 15, [750, (VI, 4)], "VolcanicHeat", tv=(VI, VI, G, G), sw="fb", par=140),
        stage((2, 2, 2), 300, 20, [750, (RO, 4)], "Terminator", tv=(RO, RO, G, G), sw="f", par=160, freq=2),
        stage((2, 2, 2), 300, 20, [800, (VI, 3), (RO, 3)], tv=(VI, RO, VI, RO), sw="fb", par=136),
        stage((2, 2, 2), 300, 20, [800, (PR, 3), (VI, 2)], "VolcanicHeat", tv=(PR, VI, PR, VI), sw="f", par=142),
        stage((2, 2, 2), 320, 20, [850, (RO, 4), (G, 4)], "Terminator", tv=(RO, G, RO, G), sw="f", par=167, freq=3),
        stage((2, 2, 2), 320, 20, [850, (VI, 4), (SO, 2)], tv=(VI, SO, VI, SO), sw="fb", par=145),
        stage((2, 2, 2), 320, 20, [900, (RO, 3), (VI, 3)], "VolcanicHeat", tv=(RO, VI, RO, VI), sw="f", par=149),
        stage((2, 2, 2), 340, 20, [900, (VI, 5)], "Terminator", tv=(VI, VI, G, G), sw="fb", par=178, freq=2),
        stage((2, 2, 2), 340, 20, [950, (RO, 5)], tv=(RO, RO, G, G), sw="fy", par=170),
        stage((2, 2, 2), 360, 20, [1000, (TW, 3), (RO, 3)], "VolcanicHeat", tv=(TW, RO, TW, RO), sw="f", par=169),
        stage((2, 2, 2), 360, 20, [1000, (VI, 4), (RO, 3)], "Terminator", tv=(VI, RO, VI, RO), sw="fb", par=181, freq=2),
        stage((2, 2, 2), 380, 20, [1100, (RO, 3), (VI, 3), (PR, 2)], "VolcanicHeat", tv=(RO, VI, PR, G), sw="fb", par=186),
    ],
    # World 4, the infernal peaks: Sodom and Gomorrah and the darkness; kings and gas masks.
    [
        stage((3, 2, 2), 300, 20, [900, (KI, 2), (GA, 1)], "SodomNGomorrah", tv=(KI, GA, KI, G), sw="fb", par=113),
        stage((3, 2, 2), 350, 20, [1000, (GA, 2)], "Darkness", tv=(GA, G, GA, G), sw="f", par=104),
        stage((1, 1, 1), 400, 20, [700, (G, 5)], "SodomNGomorrah", sw="f", par=131),
        stage((1, 1, 1), 400, 20, [700, (HU, 3)], "Darkness", tv=(HU, G, HU, G), sw="f", par=135),
        stage((3, 2, 2), 350, 20, [1000, (KI, 3)], tv=(KI, G, KI, G), sw="fb", par=113),
        stage((3, 2, 2), 350, 20, [1050, (GA, 2), (KI, 2)], "SodomNGomorrah", tv=(GA, KI, GA, KI), sw="f", par=121),
        stage((3, 2, 2), 380, 20, [1100, (KI, 3)], "Darkness", tv=(KI, KI, G, G), sw="f", par=125),
        stage((3, 2, 2), 380, 20, [1100, (GA, 3), (G, 4)], tv=(GA, G, GA, G), sw="fy", par=126),
        stage((3, 2, 2), 400, 20, [1150, (KI, 4)], "SodomNGomorrah", tv=(KI, KI, G, G), sw="fb", par=127),
        stage((3, 2, 2), 400, 25, [1200, (GA, 3), (VI, 2)], "Darkness", tv=(GA, VI, GA, VI), sw="f", par=130),
        stage((3, 2, 2), 420, 25, [1250, (KI, 3), (GA, 3)], tv=(KI, GA, KI, GA), sw="fb", par=133),
        stage((3, 2, 2), 420, 25, [1250, (KI, 3), (RO, 2)], "SodomNGomorrah", tv=(KI, RO, KI, RO), sw="f", par=129),
        stage((3, 2, 2), 440, 25, [1300, (GA, 4)], "Darkness", tv=(GA, GA, G, G), sw="f", par=145),
        stage((3, 2, 2), 440, 25, [1350, (KI, 4), (G, 4)], tv=(KI, G, KI, G), sw="fb", par=161),
        stage((3, 2, 2), 460, 25, [1400, (GA, 3), (KI, 3)], "SodomNGomorrah", tv=(GA, KI, GA, KI), sw="f", par=144),
        stage((3, 2, 2), 460, 25, [1400, (KI, 5)], "Darkness", tv=(KI, KI, G, G), sw="fb", par=167),
        stage((3, 2, 2), 480, 25, [1450, (GA, 5)], tv=(GA, GA, G, G), sw="fy", par=169),
        stage((3, 2, 2), 480, 25, [1500, (KI, 3), (GA, 3), (TW, 2)], "SodomNGomorrah", tv=(KI, GA, TW, G), sw="f", par=225),
        stage((3, 3, 3), 500, 25, [1600, (GA, 4), (KI, 4)], "Darkness", tv=(GA, KI, GA, KI), sw="fb", par=167),
        stage((3, 3, 3), 400, 30, [2000, (GA, 3), (KI, 3), (TW, 2), (G, 6)], "Darkness", tv=(GA, KI, TW, G), sw="fb", par=259),
    ],
]


def record(world, index, s):
    fl, fa, fe = s["machines"]
    limit, silver, bronze = s["clock"]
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
    return {"m_StageWorlds": [{"m_Stages": [record(w, i, s) for i, s in enumerate(stages)]}
                              for w, stages in enumerate(WORLDS)]}


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "data", "stages.json")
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
