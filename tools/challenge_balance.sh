#!/bin/bash
# Prints the chaos challenge table of docs/content.md, measured by whole challenge runs of vellmoor-playtest.
#
#   tools/challenge_balance.sh [RUNS [CELLS]]   RUNS a cell (100); CELLS is a pattern such as 'witch 2-'
#
# Each cell is one hero's greedy runs of one challenge, in the par gear of the world that opens its pack (world N + 1
# for pack N, world 5 for the last pack), which a player wears when the pack opens; GEAR=own-par measures in that of
# the challenge's own world instead. JOBS sets the number of processes and PLAYTEST the program. Each cell's results
# are left in OUT (build/challenge-balance).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-100}
export PLAYTEST=${PLAYTEST:-build/release/vellmoor-playtest} OUT=${OUT:-build/challenge-balance}
readonly batch=20

all_cells() {
    for hero in swordsman witch; do
        for pack in 1 2 3 4 5; do
            for number in 1 2 3; do echo "$hero $pack-$number"; done
        done
    done
}
cells=$(all_cells | grep -E "${2:-.}")

play() {
    local file=$OUT/$1-$2.$3
    "$PLAYTEST" campaign --hero "$1" --challenge "$2" --gear "${GEAR:-par}" --seed "$3" --runs "$4" \
        >"$file.json" 2>"$file.log" || echo "Failed: $PLAYTEST campaign --hero $1 --challenge $2 --gear ${GEAR:-par}" \
        "--seed $3 --runs $4 (see $file.log)" >&2
}
export -f play

mkdir -p "$OUT"
while read -r hero challenge; do
    rm -f "$OUT/$hero-$challenge".*
    seed=$((${challenge%-*} * 10000 + ${challenge#*-} * 1000))
    for ((done = 0; done < runs; done += batch)); do
        echo "$hero $challenge $((seed + done + 1)) $((runs - done < batch ? runs - done : batch))"
    done
done <<<"$cells" | xargs -P "${JOBS:-4}" -L 1 bash -c 'play "$@"' play

CELLS=$cells RUNS=$runs python3 - <<'PYTHON'
import collections, glob, json, os, sys

out, is_sound = os.environ["OUT"], True
print("| Hero | Challenge | Wins | Runs | Minutes a run | Seconds a cell | Most lost at |\n|---|---|---|---|---|---|---|")
for cell in os.environ["CELLS"].splitlines():
    hero, challenge = cell.split()
    total, lost = collections.Counter(), collections.Counter()
    for path in sorted(glob.glob(f"{out}/{hero}-{challenge}.*.json")):
        report = json.loads((open(path).read().splitlines() or ["{}"])[-1])
        total.update({key: report.get(key, 0) for key in ("runs", "wins", "stalls", "errors", "game_seconds")})
        total["wall"] += report.get("wall_seconds", 0)
        lost.update(report.get("lost_at", {}))
    is_sound &= total["runs"] == int(os.environ["RUNS"]) and total["stalls"] + total["errors"] == 0
    runs = max(total["runs"], 1)
    share = round(100 * total["wins"] / runs)
    wins = f"{share} %" if 20 <= share <= 80 else f"**{share} %**"
    worst = ", ".join(f"{name} ({count})" for name, count in lost.most_common(2))
    print(f"| {hero} | {challenge} | {wins} | {total['runs']} | {total['game_seconds'] / runs / 60:.0f} | "
          f"{total['wall']:.0f} | {worst} |")
sys.exit(0 if is_sound else "Some runs ended in a stall, an error or a crash")
PYTHON
