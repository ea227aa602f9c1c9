#!/bin/bash
# Prints the balance table of docs/content.md, measured by whole runs of vellmoor-playtest.
#
#   tools/balance.sh [RUNS [CELLS]]   RUNS a cell (100); CELLS is a pattern such as 'witch greedy par [23]'
#
# A cell of worn gear is a newcomer's campaigns from an empty save, CAMPAIGN runs each (50), playing on from world 1
# and wearing what the runs bring: its share of wins is that of its runs in world 2, which a campaign leaves on its
# first win there, and the table under the first says after how many runs of a campaign each world was first cleared.
#
# RUNES (none, section or buy) is passed to every run: with "section" each hero owns the first section of its track.
# JOBS sets the number of processes and PLAYTEST the program. Each cell's results by encounter are left in OUT
# (build/balance), and printed under the table when DETAILS=1.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-100}
export PLAYTEST=${PLAYTEST:-build/release/vellmoor-playtest} OUT=${OUT:-build/balance}
readonly batch=20 campaign=${CAMPAIGN:-50}

# Hero, policy, gear, world, the least and the most wins that are wanted, and the least share of runs whose first
# battle is won, in percent. The first fight teaches; even a careless player should mostly win it. A world after the
# first is mostly lost at the first attempt, in the gear a player has on reaching it (par), and won after a few runs of
# gearing up: a worn campaign, which plays on until it wins, takes two to six runs over world 2.
all_cells() {
    echo "swordsman greedy none 1 50 85 0"
    echo "swordsman random none 1 0 19 50"
    for hero in swordsman witch; do
        echo "$hero greedy none 2 0 24 0"
        echo "$hero greedy worn 2 15 50 0"
        for world in 2 3 4 5; do echo "$hero greedy par $world 5 35 0"; done
        for world in 4 5; do echo "$hero greedy none $world 0 14 0"; done
    done
}
cells=$(all_cells | grep -E "${2:-.}")

play() {
    local file=$OUT/$1-$2-$3-$4.$5
    "$PLAYTEST" campaign --hero "$1" --policy "$2" --gear "$3" --world "$4" --seed "$5" --runs "$6" --runes "${RUNES:-none}" \
        >"$file.json" 2>"$file.log" || echo "Failed: $PLAYTEST campaign --hero $1 --policy $2 --gear $3" \
        "--world $4 --seed $5 --runs $6 (see $file.log)" >&2
}
export -f play

mkdir -p "$OUT"
while read -r hero policy gear world _; do
    rm -f "$OUT/$hero-$policy-$gear-$world".*
    size=$([[ $gear == worn ]] && echo "$campaign" || echo "$batch")
    for ((done = 0; done < runs; done += size)); do
        echo "$hero $policy $gear $world $((world * 1000 + done + 1)) $((runs - done < size ? runs - done : size))"
    done
done <<<"$cells" | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'play "$@"' play

CELLS=$cells RUNS=$runs python3 - <<'PYTHON'
import collections, glob, json, os, sys

out, details, campaigns, is_sound = os.environ["OUT"], [], [], True
print("| Player | Wanted | Wins | First battle won | Runs | Minutes a run | Most lost at |\n|---|---|---|---|---|---|---|")
for cell in os.environ["CELLS"].splitlines():
    hero, policy, gear, world, least, most, first = cell.split()
    total, lost = collections.Counter(), collections.Counter()
    fights = collections.defaultdict(collections.Counter)
    cleared = collections.defaultdict(list)
    for path in sorted(glob.glob(f"{out}/{hero}-{policy}-{gear}-{world}.*.json")):
        report = json.loads((open(path).read().splitlines() or ["{}"])[-1])
        total.update({key: report.get(key, 0) for key in ("stalls", "errors")})
        worlds = report.get("worlds", {})
        if gear == "worn":
            # The runs before a world's first win are those of the worlds before it and its own up to that win.
            before = 0
            for number in range(1, 6):
                record = worlds.get(str(number), {})
                cleared[number].append(before + record["first_win"] if record.get("first_win") else None)
                before += record.get("runs", 0)
            record = worlds.get(world, {})
            total.update(runs=record.get("runs", 0), wins=record.get("wins", 0), campaign_runs=report.get("runs", 0))
        else:
            total.update({key: report.get(key, 0) for key in ("runs", "wins")})
            total.update(campaign_runs=report.get("runs", 0))
        total.update({key: report.get(key, 0) for key in ("first_battle_wins", "game_seconds")})
        lost.update(report.get("lost_at", {}))
        for name, fight in report.get("encounters", {}).items():
            count = fight["fought"]
            fights[name].update(fought=count, turns=count * fight["turns"], hp=count * fight["hp_lost"])
    played = max(total["campaign_runs"], 1)
    is_sound &= total["campaign_runs"] == int(os.environ["RUNS"]) and total["stalls"] + total["errors"] == 0
    if gear == "worn":
        # By campaign, the run that first cleared each world; "-" where none did.
        marks = [" ".join(str(first) if first else "-" for first in firsts) for _, firsts in sorted(cleared.items())]
        campaigns.append(f"| {hero} | {len(cleared[1])} | " + " | ".join(marks) + " |")

    runs = max(total["runs"], 1)
    share = round(100 * total["wins"] / runs)
    player = f"{hero}, {policy}, {'no' if gear == 'none' else gear} gear, world {world}"
    wanted = (f"under {int(most) + 1} %" if least == "0" else f"at least {least} %" if most == "100"
              else f"{least} to {most} %")
    wins = f"{share} %" if int(least) <= share <= int(most) else f"**{share} %**"
    opening = round(100 * total["first_battle_wins"] / played)
    opening = f"{opening} %" if opening >= int(first) else f"**{opening} %** (at least {first} %)"
    worst = ", ".join(f"{name} ({count})" for name, count in lost.most_common(2))
    count = f"{total['campaign_runs']} ({total['runs']} in world {world})" if gear == "worn" else total["runs"]
    print(f"| {player} | {wanted} | {wins} | {opening} | {count} | {total['game_seconds'] / played / 60:.0f} | {worst} |")
    details.append(f"\n{player:<44} fought  lost  turns  hp lost")
    for name, fight in sorted(fights.items()):
        count = fight["fought"]
        details.append(f"  {name:<42} {count:6} {lost[name]:5} {fight['turns'] / count:6.1f} {fight['hp'] / count:8.1f}")

if campaigns:
    print("\n| Hero, worn gear | Campaigns | Runs to clear world 1 | World 2 | World 3 | World 4 | World 5 |")
    print("|---|---|---|---|---|---|---|", *campaigns, sep="\n")
with open(f"{out}/encounters.txt", "w") as file:
    print(*details, sep="\n", file=file)
if os.environ.get("DETAILS"):
    print(*details, sep="\n")
sys.exit(0 if is_sound else "Some runs ended in a stall, an error or a crash")
PYTHON
