#!/usr/bin/python3
"""The balance report: reads the JSON lines of `block-bastion --simulate` and writes a picture
(first-try pass rate and median turns per level, one line per persona) and a Markdown page with
the per-level table and the difficulty targets, each with its figure and whether it is met.

    scripts/balance_report.py LINES.jsonl... [--content content] [--png docs/balance.png]
                              [--md docs/balance.md] [--took SECONDS]

Reads standard input when no file is given. A level's rates count the seeds that reached it.
"""
import argparse
import json
import math
import statistics
import sys
from collections import defaultdict
from pathlib import Path

PERSONAS = ["planner", "casual", "random", "saver"]
COLOURS = {"planner": "#1f6fb4", "casual": "#e8772e", "random": "#8a8a8a", "saver": "#2ca048"}
HARD_EVERY = 5  # every fifth level is a harder one


def read_lines(paths):
    rows = []
    sources = [open(p, encoding="utf-8") for p in paths] if paths else [sys.stdin]
    for source in sources:
        for number, text in enumerate(source, 1):
            text = text.strip()
            if not text:
                continue
            try:
                row = json.loads(text)
                for field in ("persona", "seed", "level", "attempts", "won", "turns", "balance",
                              "upgrades", "seconds"):
                    if field not in row:
                        raise ValueError(f"no {field}")
            except ValueError as e:
                sys.exit(f"balance_report: {source.name}:{number}: not a simulation line ({e})")
            rows.append(row)
    return rows


def percentile(values, p):
    """The nearest-rank percentile; None for no values."""
    if not values:
        return None
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]


class LevelFigures:
    def __init__(self, rows):
        self.reached = len(rows)
        self.first_try = sum(r["won"] and r["attempts"] == 1 for r in rows) / len(rows)
        self.within3 = sum(r["won"] and r["attempts"] <= 3 for r in rows) / len(rows)
        self.won = sum(r["won"] for r in rows) / len(rows)
        attempts = [r["attempts"] for r in rows]
        self.attempts_mean = statistics.mean(attempts)
        self.attempts_p95 = percentile(attempts, 95)
        turns = [r["turns"] for r in rows if r["won"]]
        self.turns_median = statistics.median(turns) if turns else None
        self.turns_p95 = percentile(turns, 95)
        self.balance_median = statistics.median(r["balance"] for r in rows)
        self.power_median = statistics.median(r["upgrades"]["power"] for r in rows)
        self.money_median = statistics.median(r["upgrades"]["money"] for r in rows)


def figures_by_level(rows):
    """{persona: {level: LevelFigures}} and {persona: (campaigns, finished)}."""
    grouped = defaultdict(lambda: defaultdict(list))
    for r in rows:
        grouped[r["persona"]][r["level"]].append(r)
    figures = {p: {lvl: LevelFigures(rs) for lvl, rs in sorted(levels.items())}
               for p, levels in grouped.items()}
    last_level = max((r["level"] for r in rows), default=0)
    finished = {}
    for persona, levels in grouped.items():
        seeds = {r["seed"] for rs in levels.values() for r in rs}
        done = {r["seed"] for r in levels.get(last_level, []) if r["won"]}
        finished[persona] = (len(seeds), len(done))
    return figures, finished


def fmt(value, digits=0):
    if value is None:
        return "–"
    if isinstance(value, float) and digits:
        return f"{value:.{digits}f}"
    return f"{value:g}" if isinstance(value, float) else str(value)


def pct(value):
    return "–" if value is None else f"{100 * value:.0f} %"


def targets(figures, finished, catalogue):
    """(target, figure, met) for each difficulty target the lines can show."""
    out = []
    planner = figures.get("planner", {})
    casual = figures.get("casual", {})
    first_pass = [lvl for lvl in planner if lvl <= catalogue]
    if first_pass:
        worst = min(first_pass, key=lambda l: planner[l].first_try)
        out.append(("planner: first try ≥ 70 % on every level",
                    f"lowest {pct(planner[worst].first_try)} (level {worst})",
                    planner[worst].first_try >= 0.70))
        worst3 = min(first_pass, key=lambda l: planner[l].within3)
        out.append(("planner: won within 3 attempts by ≥ 95 % on every level",
                    f"lowest {pct(planner[worst3].within3)} (level {worst3})",
                    planner[worst3].within3 >= 0.95))
        medians = [planner[l].turns_median for l in first_pass if planner[l].turns_median]
        if medians:
            overall = statistics.median(
                [planner[l].turns_median for l in first_pass if planner[l].turns_median])
            out.append(("planner: median level length 5–15 turns",
                        f"median of the levels' medians {fmt(overall)}; "
                        f"levels' medians {fmt(min(medians))}–{fmt(max(medians))}",
                        5 <= min(medians) and max(medians) <= 15))
    levels = [lvl for lvl in casual if lvl <= catalogue]
    if levels:
        rate = {lvl: casual[lvl].first_try for lvl in levels}
        opening = [rate[l] for l in levels if l <= 3]
        out.append(("casual: first try ≥ 95 % on levels 1–3",
                    ", ".join(pct(v) for v in opening), min(opening) >= 0.95))
        hard = [l for l in levels if l % HARD_EVERY == 0]
        out.append(("casual: every fifth level at 35–65 % first try",
                    ", ".join(f"{l}: {pct(rate[l])}" for l in hard),
                    all(0.35 <= rate[l] <= 0.65 for l in hard)))
        relief = [l for l in hard if l + 1 in rate]
        out.append(("casual: the level after each fifth is easier",
                    ", ".join(f"{l + 1}: {pct(rate[l + 1])}" for l in relief),
                    all(rate[l + 1] > rate[l] for l in relief)))
        worst = min(levels, key=lambda l: rate[l])
        out.append(("casual: no level below 25 %", f"lowest {pct(rate[worst])} (level {worst})",
                    rate[worst] >= 0.25))
        blocks = defaultdict(list)
        for l in levels:
            blocks[(l - 1) // 10].append(rate[l])
        means = [statistics.mean(blocks[b]) for b in sorted(blocks)]
        out.append(("casual: each block of ten levels harder than the one before",
                    ", ".join(pct(m) for m in means),
                    all(b < a for a, b in zip(means, means[1:]))))
    if "saver" in finished:
        campaigns, done = finished["saver"]
        out.append(("saver: finishes the catalogue for ≥ half the seeds",
                    f"{done} of {campaigns} ({pct(done / campaigns)})", done * 2 >= campaigns))
    second = [l for l in planner if l > catalogue]
    last_ten = [l for l in planner if catalogue - 10 < l <= catalogue]
    if second and last_ten:
        def mean(attr, lvls):
            vals = [getattr(planner[l], attr) for l in lvls if getattr(planner[l], attr) is not None]
            return statistics.mean(vals) if vals else None
        a, b = mean("first_try", last_ten), mean("first_try", second)
        ta, tb = mean("turns_median", last_ten), mean("turns_median", second)
        out.append(("planner: the second pass no easier than the first pass's last ten levels",
                    f"first try {pct(a)} → {pct(b)}; median turns {fmt(ta, 1)} → {fmt(tb, 1)}",
                    b <= a and tb >= ta))
    return out


def write_markdown(path, figures, finished, catalogue, took, seeds):
    lines = ["# Balance report", ""]
    lines.append(f"Made by `./balance` from `block-bastion --simulate`: {seeds} seeds for each "
                 f"persona, a catalogue of {catalogue} levels" +
                 (f"; the simulation took {took:.0f} s of wall time." if took else "."))
    lines += ["", "A level's figures count the seeds that reached it (a campaign stops at a level "
              "it could not win within the attempt cap). Attempts include the winning one; turns "
              "are the winning attempt's; balance and upgrade levels are medians on entry.", ""]
    lines += ["## Targets", "", "| target | figure | met |", "|---|---|---|"]
    for name, figure, met in targets(figures, finished, catalogue):
        lines.append(f"| {name} | {figure} | {'yes' if met else '**no**'} |")
    lines += ["", "| persona | campaigns | finished |", "|---|---|---|"]
    for persona in [p for p in PERSONAS if p in finished]:
        campaigns, done = finished[persona]
        lines.append(f"| {persona} | {campaigns} | {done} ({pct(done / campaigns)}) |")
    for persona in [p for p in PERSONAS if p in figures]:
        lines += ["", f"## {persona}", "",
                  "| level | reached | first try | within 3 | won | attempts mean | attempts p95 "
                  "| turns median | turns p95 | balance | power | money |",
                  "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
        for level, f in figures[persona].items():
            lines.append(
                f"| {level} | {f.reached} | {pct(f.first_try)} | {pct(f.within3)} | {pct(f.won)} "
                f"| {f.attempts_mean:.2f} | {f.attempts_p95} | {fmt(f.turns_median)} "
                f"| {fmt(f.turns_p95)} | {fmt(f.balance_median)} | {fmt(f.power_median)} "
                f"| {fmt(f.money_median)} |")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_picture(path, figures, catalogue):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, (rate_ax, turns_ax) = plt.subplots(2, 1, figsize=(12, 8), sharex=True)
    last = max((lvl for levels in figures.values() for lvl in levels), default=1)
    for ax in (rate_ax, turns_ax):
        for hard in range(HARD_EVERY, last + 1, HARD_EVERY):
            ax.axvspan(hard - 0.5, hard + 0.5, color="#f0e0e0", zorder=0)
        for end in range(catalogue, last, catalogue):
            ax.axvline(end + 0.5, color="black", linewidth=0.8, linestyle=":")
    for persona in [p for p in PERSONAS if p in figures]:
        levels = list(figures[persona])
        rate_ax.plot(levels, [100 * figures[persona][l].first_try for l in levels], marker=".",
                     label=persona, color=COLOURS[persona])
        turned = [l for l in levels if figures[persona][l].turns_median is not None]
        turns_ax.plot(turned, [figures[persona][l].turns_median for l in turned], marker=".",
                      label=persona, color=COLOURS[persona])
    for y, style, label in ((70, "--", "planner's floor"), (35, ":", "sawtooth band"),
                            (65, ":", ""), (25, "-.", "casual's floor")):
        rate_ax.axhline(y, color="#999999", linewidth=0.8, linestyle=style)
        if label:
            rate_ax.text(last + 0.4, y, label, fontsize=8, color="#666666", va="center")
    rate_ax.set_ylabel("won at the first try (%)")
    rate_ax.set_ylim(0, 102)
    rate_ax.legend(loc="lower left", ncol=4)
    rate_ax.set_title("First-try pass rate per level (shaded: every fifth level, the harder one)")
    for y in (5, 15):
        turns_ax.axhline(y, color="#999999", linewidth=0.8, linestyle="--")
        turns_ax.text(last + 0.4, y, f"{y} turns", fontsize=8, color="#666666", va="center")
    turns_ax.set_ylabel("median turns of a win")
    turns_ax.set_xlabel("level (the saved level counter)")
    turns_ax.set_xlim(0.5, last + 0.5)
    fig.tight_layout(rect=(0, 0, 0.92, 1))  # room for the reference lines' labels
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    fig.savefig(path, dpi=100)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("lines", nargs="*", help="files of simulation lines (default: stdin)")
    parser.add_argument("--content", default="content", help="the content folder")
    parser.add_argument("--png", default="docs/balance.png")
    parser.add_argument("--md", default="docs/balance.md")
    parser.add_argument("--took", type=float, help="the simulation's wall time in seconds")
    args = parser.parse_args()

    rows = read_lines(args.lines)
    if not rows:
        sys.exit("balance_report: no simulation lines")
    catalogue_file = Path(args.content) / "catalogue.json"
    catalogue = len(json.loads(catalogue_file.read_text(encoding="utf-8"))["levels"])
    figures, finished = figures_by_level(rows)
    seeds = max(campaigns for campaigns, _ in finished.values())
    write_markdown(args.md, figures, finished, catalogue, args.took, seeds)
    write_picture(args.png, figures, catalogue)
    for name, figure, met in targets(figures, finished, catalogue):
        print(f"{'ok ' if met else 'NO '} {name}: {figure}")


if __name__ == "__main__":
    main()
