#!/bin/bash
# Prints the career tables of docs/content.md: whole careers of vellmoor-playtest, each from an empty save.
#
#   tools/career.sh [CAREERS [RUNS]]   CAREERS a hero (20), RUNS a career (120)
#
# A career is `campaign --career RUNS`: a newcomer's runs one after another, each in the furthest world reached, with
# all a sensible player does between them. The careers of a hero use the seeds SEED_BASE+1 to SEED_BASE+CAREERS
# (SEED_BASE 5000 by default, clear of the seeds 1 to 999 that tuning uses). The runs needed to clear a world are its
# attempts up to and including its first win; a world that a career did not clear within RUNS counts as not cleared,
# and a goal that rests on it is missed.
#
# JOBS sets the number of processes (6) and PLAYTEST the program. Each career's report and log are left in OUT
# (build/career). It fails if a career stalled, logged an error or paid real money.
set -euo pipefail
cd "$(dirname "$0")/.."

careers=${1:-20}
runs=${2:-120}
export PLAYTEST=${PLAYTEST:-build/release/vellmoor-playtest} OUT=${OUT:-build/career} RUNS=$runs
seed_base=${SEED_BASE:-5000}

play() {
    local file=$OUT/$1.$2
    "$PLAYTEST" campaign --career "$RUNS" --hero "$1" --seed "$2" >"$file.json" 2>"$file.log" ||
        echo "Failed: $PLAYTEST campaign --career $RUNS --hero $1 --seed $2 (see $file.log)" >&2
}
export -f play

mkdir -p "$OUT"
rm -f "$OUT"/*.json "$OUT"/*.log
# The heroes take turns, so that both have as many careers done at any time.
for ((seed = seed_base + 1; seed <= seed_base + careers; ++seed)); do
    for hero in swordsman witch; do echo "$hero $seed"; done
done | xargs -P "${JOBS:-6}" -L 1 bash -c 'play "$@"' play

python3 - <<'PYTHON'
import glob, json, math, os, statistics, sys

out, wanted_runs = os.environ["OUT"], int(os.environ["RUNS"])
worlds = range(1, 6)
is_sound = True


def median(values):
    # Not cleared sorts last, as a number of runs beyond any.
    ordered = sorted(math.inf if value is None else value for value in values)
    middle = statistics.median(ordered) if ordered else math.inf
    return None if math.isinf(middle) else middle


def shown(value):
    return "not cleared" if value is None else f"{value:g}"


for hero in ("swordsman", "witch"):
    attempts, cleared_at, first_try = {w: [] for w in worlds}, {w: [] for w in worlds}, {w: 0 for w in worlds}
    any_first_try = stalls = errors = money = played = 0
    paths = sorted(glob.glob(f"{out}/{hero}.*.json"))
    for path in paths:
        lines = open(path).read().splitlines()
        report = json.loads(lines[-1]) if lines else {}
        stalls += report.get("stalls", 1)
        errors += report.get("errors", 0)
        money += report.get("career", {}).get("real_money_spent", 0)
        played += report.get("runs", 0) == wanted_runs
        lucky = False
        for w in worlds:
            record = report.get("worlds", {}).get(str(w), {})
            first = record.get("first_win") or None
            attempts[w].append(first)
            cleared_at[w].append(record.get("cleared_at") or None)
            if w > 1 and first == 1:
                first_try[w] += 1
                lucky = True
        any_first_try += lucky
    count = len(paths)
    is_sound &= stalls + errors + money == 0 and count > 0 and played == count
    print(f"\n{hero}: {count} careers of {wanted_runs} runs ({played} played in full, {stalls} stalled, "
          f"{errors} with errors, real money spent {money})\n")
    print("| World | Runs to clear it: median | min | max | Career run that cleared it: median | "
          "Cleared at its first attempt |")
    print("|---|---|---|---|---|---|")
    for w in worlds:
        cleared = [value for value in attempts[w] if value is not None]
        lowest = min(cleared) if cleared else None
        highest = max(cleared) if len(cleared) == count and cleared else None
        share = "-" if w == 1 else f"{round(100 * first_try[w] / max(count, 1))} %"
        print(f"| {w} | {shown(median(attempts[w]))} | {shown(lowest)} | {shown(highest)} | "
              f"{shown(median(cleared_at[w]))} | {share} |")

    def holds(is_met):
        return "holds" if is_met else "**missed**"

    first_world = median(cleared_at[1])
    last_world = median(cleared_at[5])
    medians = [median(attempts[w]) for w in worlds]
    rising = all(before is not None and after is not None and after > before
                 for before, after in zip(medians, medians[1:]))
    lucky_shares = [first_try[w] / max(count, 1) for w in worlds if w > 1]
    print(f"\n- World 1 cleared within the first 3 runs (median career run {shown(first_world)}): "
          f"{holds(first_world is not None and first_world <= 3)}")
    print(f"- Every world cleared within 60 runs (median career run that clears world 5 {shown(last_world)}): "
          f"{holds(last_world is not None and last_world <= 60)}")
    print(f"- Each world takes more runs than the one before (medians {', '.join(shown(m) for m in medians)}): "
          f"{holds(rising)}")
    print(f"- A world after the first cleared at its first attempt in at most a quarter of the careers (each world; "
          f"any of them in {round(100 * any_first_try / max(count, 1))} % of the careers): "
          f"{holds(all(share <= 0.25 for share in lucky_shares))}")

sys.exit(0 if is_sound else "Some careers stalled, logged an error, paid real money or were not played")
PYTHON
