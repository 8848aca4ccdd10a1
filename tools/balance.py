#!/usr/bin/env python3
"""The balance report: every stage and difficulty over a grid of ally levels and
seeds, played by quenmire-sim's smart player in parallel processes, and a whole
campaign from a new save (quenmire-sim --campaign).

  tools/balance.py                 writes docs/balance.md, docs/balance.json and
                                   docs/balance-campaign.svg from build/
  tools/balance.py --quick --check a reduced grid; exits 1 when the curve breaks
                                   one of its rules (the suite runs this)

--build DIR picks the build folder (default build/); --out DIR the folder the
report goes to (default docs/). Every ally stands at the grid's level; the
battles run at normal speed, seeds 1 to --seeds.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

DIFFICULTIES = ["EASY", "NORMAL", "HARD", "LUNATIC"]
FULL_LEVELS = [1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 20, 25, 30, 40]
QUICK_LEVELS = [1, 3, 5, 10, 20, 30]
WIN_GOAL = 0.9           # "wins" a cell: at least this share of its seeds
REACHABLE_GOAL = 1e-9    # the campaign's levels must win some battle of every cell
MOST_BATTLES_WITHOUT_A_NEW_WIN = 8
CAMPAIGN_BATTLES = 400
# The chapters held to the rising curve. The first keeps its rules as they are:
# its order of difficulty is reported, not held. The second is still being tuned.
TUNED_CHAPTERS = ()


def sim(args, build, *extra):
    run = os.path.join(build, "run")
    out = subprocess.run([os.path.join(build, "tools", "sim", "quenmire-sim"), "--run-dir", run, *extra],
                         capture_output=True, text=True, check=True)
    return [json.loads(line) for line in out.stdout.splitlines() if line.strip()]


def counts(build):
    """The stage and ally counts as the simulator's tables have them."""
    out = subprocess.run([os.path.join(build, "tools", "sim", "quenmire-sim"), "--counts"], capture_output=True,
                         text=True, check=True).stdout
    found = json.loads(out)
    return found["stages"], found["allies"], found.get("allyNames", []), found.get("chapters", [1] * found["stages"])


def chapter_spans(chapter_of_stage):
    """(chapter, first stage, last stage, held to the curve) for each chapter, in play order."""
    spans = []
    for stage, chapter in enumerate(chapter_of_stage, start=1):
        if spans and spans[-1][0] == chapter:
            spans[-1] = (chapter, spans[-1][1], stage, chapter in TUNED_CHAPTERS)
        else:
            spans.append((chapter, stage, stage, chapter in TUNED_CHAPTERS))
    return spans


def cell(args, build, stage, difficulty, level, allies):
    lines = sim(args, build, "--player", "smart", "--stage", str(stage), "--difficulty", str(difficulty),
                "--levels", ",".join([str(level)] * allies), "--runs", str(args.seeds))
    wins = sum(1 for b in lines if b["result"] == "won")
    damage = {}
    for b in lines:
        for ally, dealt in b.get("damageDealt", {}).items():
            damage[ally] = damage.get(ally, 0) + dealt
    return {"stage": stage, "difficulty": difficulty, "level": level, "battles": len(lines),
            "winRate": wins / len(lines), "medianSeconds": statistics.median(b["updates"] for b in lines) / 60.0,
            "damageDealt": damage}


def smallest_winning(cells, stage, difficulty, goal=WIN_GOAL):
    for c in sorted((c for c in cells if c["stage"] == stage and c["difficulty"] == difficulty),
                    key=lambda c: c["level"]):
        if c["winRate"] >= goal:
            return c["level"]
    return None


def campaign(args, build):
    runs = []
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for lines in pool.map(lambda s: sim(args, build, "--campaign", str(CAMPAIGN_BATTLES), "--seed", str(s)),
                              range(1, args.campaign_seeds + 1)):
            runs.append({"milestones": [l for l in lines if not l.get("summary")],
                         "summary": next(l for l in lines if l.get("summary"))})
    return runs


def check(report, chapters):
    """The curve's rules; returns the broken ones, one line each."""
    broken = []
    cells, stages = report["cells"], report["stages"]
    for s in range(1, stages + 1):
        for d in range(len(DIFFICULTIES)):
            rates = [c["winRate"] for c in sorted((c for c in cells if c["stage"] == s and c["difficulty"] == d),
                                                 key=lambda c: c["level"])]
            # One battle of the seeds either way is the luck of the draws, not the levels.
            slack = 1.0 / report["seeds"] + 1e-9
            if any(b < a - slack for a, b in zip(rates, rates[1:])):
                broken.append("stage %d %s: the win rate falls as levels rise: %s" % (s, DIFFICULTIES[d], rates))
    reached = max((m["lowestLevel"] for r in report["campaign"] for m in r["milestones"]), default=0)
    # A cell a campaign won is won at a level it reaches, whatever the grid's steps.
    campaign_won = {(m["stage"], m["difficulty"]) for r in report["campaign"] for m in r["milestones"] if m["stage"]}
    for s in range(1, stages + 1):
        for d in range(len(DIFFICULTIES)):
            if (s, d) in campaign_won:
                continue
            low = smallest_winning(cells, s, d, REACHABLE_GOAL)
            if low is None or low > max(reached, min(report["levels"])):
                broken.append("stage %d %s: no level the campaign reaches (%d) wins any of its battles"
                              % (s, DIFFICULTIES[d], reached))
    for chapter, first, last, tuned in chapters:
        if not tuned:
            continue
        for d in range(len(DIFFICULTIES)):
            lows = [smallest_winning(cells, s, d) or 10**9 for s in range(first, last + 1)]
            if any(b < a for a, b in zip(lows, lows[1:])):
                broken.append("chapter %d %s: the smallest winning level falls from stage to stage: %s"
                              % (chapter, DIFFICULTIES[d], lows))
    for r in report["campaign"]:
        won = {(m["stage"], m["difficulty"]) for m in r["milestones"] if m["stage"]}
        if not any(d == len(DIFFICULTIES) - 1 for _, d in won):
            broken.append("the campaign (%d battles) never reaches LUNATIC" % r["summary"]["battles"])
        if r["summary"]["longestDrought"] > MOST_BATTLES_WITHOUT_A_NEW_WIN:
            broken.append("the campaign plays %d battles in a row without a new stage won"
                          % r["summary"]["longestDrought"])
    return broken


def markdown(report, chapters):
    levels = report["levels"]
    out = ["# Balance", "",
           "Made by `tools/balance.py` from quenmire-sim's smart player (`--player smart`): every stage and",
           "difficulty with all allies at one level, seeds 1 to %d at normal speed. A cell is the share of"
           % report["seeds"],
           "battles won; \"needs\" is the smallest level that wins %d %% of them, and the median length in" % (WIN_GOAL * 100),
           "seconds of battle at that level. Regenerate with `tools/balance.py` (after `./test.sh` or a build).",
           "The suite's `balance_curve` test plays a reduced grid and holds the rules at the end.", ""]
    for d, name in enumerate(DIFFICULTIES):
        out += ["## %s" % name, "", "| stage | " + " | ".join("L%d" % l for l in levels) + " | needs | median s |",
                "|---|" + "---|" * (len(levels) + 2)]
        for s in range(1, report["stages"] + 1):
            row = {c["level"]: c for c in report["cells"] if c["stage"] == s and c["difficulty"] == d}
            low = smallest_winning(report["cells"], s, d)
            median = "%.0f" % row[low]["medianSeconds"] if low else "-"
            out.append("| %d | " % s + " | ".join("%d" % round(row[l]["winRate"] * 100) for l in levels)
                       + " | %s | %s |" % (low if low else "none", median))
        out.append("")
    out += ["## What each ally does", "",
            "Hit points each ally's shots and skills took from the enemies, as a share of all, over every",
            "battle of the grid (the battle statistics' tally). An ally with none heals or boosts.", "",
            "| ally type | share of damage |", "|---|---|"]
    total = {}
    for c in report["cells"]:
        for ally, dealt in c["damageDealt"].items():
            total[ally] = total.get(ally, 0) + dealt
    whole = sum(total.values()) or 1
    for ally, name in report["allyNames"]:
        out.append("| %s | %.1f %% |" % (name, 100.0 * total.get(str(ally), 0) / whole))
    out += ["", "## Campaign", "",
            "A whole game from a new save (`quenmire-sim --campaign %d --seed N`): the first stage not yet" % CAMPAIGN_BATTLES,
            "won at the difficulty, the difficulty up once all are won; candy recruits in the ally table's",
            "order, then buys the next level of the lowest recruited ally. Battles and minutes of battle to",
            "each milestone, median over seeds 1 to %d; the lowest recruited level then." % report["campaignSeeds"], "",
            "| milestone | battles | minutes | lowest level |", "|---|---|---|---|"]
    names = []
    for r in report["campaign"]:
        for m in r["milestones"]:
            if m["what"] not in names:
                names.append(m["what"])
    for name in names:
        hits = [m for r in report["campaign"] for m in r["milestones"] if m["what"] == name]
        out.append("| %s | %g | %.1f | %g |" % (name, statistics.median(m["battle"] for m in hits),
                                                statistics.median(m["minutes"] for m in hits),
                                                statistics.median(m["lowestLevel"] for m in hits)))
    sums = [r["summary"] for r in report["campaign"]]
    out += ["", "Whole campaign: %g battles, %.1f minutes of battle (median); at most %d battles in a row"
            % (statistics.median(s["battles"] for s in sums), statistics.median(s["minutes"] for s in sums),
               max(s["longestDrought"] for s in sums)) + " without a new stage won.", "",
            "![The campaign: stage-and-difficulty cells won against battles played](balance-campaign.svg)", ""]
    broken = check(report, chapters)
    out += ["## The curve's rules", ""]
    out += ["- " + b for b in broken] if broken else ["Every rule holds."]
    out.append("")
    return "\n".join(out)


def svg(report):
    """Cells won against battles played, one line a campaign seed."""
    width, height, pad = 640, 360, 48
    runs = report["campaign"]
    most_battles = max(r["summary"]["battles"] for r in runs) or 1
    cells = report["stages"] * len(DIFFICULTIES)
    x = lambda b: pad + (width - 2 * pad) * b / most_battles
    y = lambda c: height - pad - (height - 2 * pad) * c / cells
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" font-size="12">'
             % (width, height), '<rect width="100%" height="100%" fill="white"/>',
             '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="black"/>' % (pad, height - pad, width - pad, height - pad),
             '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="black"/>' % (pad, pad, pad, height - pad),
             '<text x="%d" y="%d" text-anchor="middle">battles played</text>' % (width / 2, height - 12),
             '<text x="14" y="%d" transform="rotate(-90 14 %d)" text-anchor="middle">cells won</text>'
             % (height / 2, height / 2)]
    for tick in range(0, cells + 1, report["stages"]):
        parts.append('<text x="%d" y="%d" text-anchor="end">%d</text>' % (pad - 6, y(tick) + 4, tick))
        parts.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#ddd"/>' % (pad, y(tick), width - pad, y(tick)))
    for tick in range(0, most_battles + 1, max(1, most_battles // 8)):
        parts.append('<text x="%.1f" y="%d" text-anchor="middle">%d</text>' % (x(tick), height - pad + 16, tick))
    colours = ["#3b6fb6", "#c0504d", "#6a9a3a", "#8064a2", "#d48a24"]
    for i, r in enumerate(runs):
        points = [(0, 0)]
        won = 0
        for m in r["milestones"]:
            if m["stage"]:
                won += 1
                points.append((m["battle"], won))
        parts.append('<polyline fill="none" stroke="%s" stroke-width="2" points="%s"/>'
                     % (colours[i % len(colours)], " ".join("%.1f,%.1f" % (x(b), y(c)) for b, c in points)))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--out", default="docs")
    parser.add_argument("--quick", action="store_true", help="a reduced grid")
    parser.add_argument("--check", action="store_true", help="exit 1 when a rule of the curve breaks")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    args.seeds = 4 if args.quick else 20
    args.campaign_seeds = 2 if args.quick else 5
    levels = QUICK_LEVELS if args.quick else FULL_LEVELS
    build = os.path.abspath(args.build)
    stages, allies, names, chapter_of_stage = counts(build)
    chapters = chapter_spans(chapter_of_stage)
    grid = [(s, d, l) for s in range(1, stages + 1) for d in range(len(DIFFICULTIES)) for l in levels]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        cells = list(pool.map(lambda g: cell(args, build, *g, allies), grid))
    report = {"stages": stages, "allyNames": names, "levels": levels, "seeds": args.seeds, "campaignSeeds": args.campaign_seeds,
              "cells": cells, "campaign": campaign(args, build)}
    broken = check(report, chapters)
    if not args.quick:
        os.makedirs(args.out, exist_ok=True)
        with open(os.path.join(args.out, "balance.json"), "w") as f:
            json.dump(report, f, indent=1)
        with open(os.path.join(args.out, "balance.md"), "w") as f:
            f.write(markdown(report, chapters))
        with open(os.path.join(args.out, "balance-campaign.svg"), "w") as f:
            f.write(svg(report))
    for b in broken:
        print("balance: " + b, file=sys.stderr)
    if args.check and broken:
        return 1
    print("balance: %d cells, %d campaigns; %s" % (len(cells), len(report["campaign"]),
                                                  "every rule holds" if not broken else "%d rules broken" % len(broken)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
