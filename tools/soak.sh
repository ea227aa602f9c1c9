#!/usr/bin/env bash
# The long trials: whole campaigns, random play, killed processes, a disk that fails mid-run, damaged files and
# outside services that misbehave. Each trial prints what it found, and the script exits non-zero if any failed.
#
#   tools/soak.sh [TRIAL...]        TRIAL: campaign monkey kill faults damage services (default: all)
#
# Sizes come from the environment; the defaults are the full trials, which take days. For an evening:
#   RUNS=40 SANITIZED_RUNS=4 MONKEY_HOURS=1 KILLS=40 DAMAGED=100 tools/soak.sh
#
#   RUNS            whole runs by campaign, over both heroes, both policies and all five worlds     (1000)
#   SANITIZED_RUNS  of those, how many the sanitizer build plays (needs build/sanitize)             (100)
#   MONKEY_HOURS    game hours of random play, half from a new save, half from late saves           (50)
#   KILLS           kills at a random moment of play, each followed by a restart                    (500)
#   DAMAGED         damaged files, each tried in a game of its own                                  (1000)
#   JOBS            games at once                                                                   (4)
#   SOAK_DIR        where saves and logs are kept                         (a new folder under /tmp)
#   SEED            the first seed; each game takes the next                                        (1)
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
playtest=${PLAYTEST:-$here/build/release/vellmoor-playtest}
sanitized=${SANITIZED_PLAYTEST:-$here/build/sanitize/vellmoor-playtest}
RUNS=${RUNS:-1000}
SANITIZED_RUNS=${SANITIZED_RUNS:-100}
MONKEY_HOURS=${MONKEY_HOURS:-50}
KILLS=${KILLS:-500}
DAMAGED=${DAMAGED:-1000}
JOBS=${JOBS:-4}
SEED=${SEED:-1}
SOAK_DIR=${SOAK_DIR:-$(mktemp -d /tmp/vellmoor-soak.XXXXXX)}
mkdir -p "$SOAK_DIR/logs"
export QT_QPA_PLATFORM=offscreen
failures="$SOAK_DIR/failures"
: >"$failures"

[[ -x $playtest ]] || { echo "No $playtest: build first (tools/build.sh)" >&2; exit 2; }

say() { printf '%s  %s\n' "$(date +%T)" "$*"; }
fail() { say "FAILED: $*"; echo "$*" >>"$failures"; }
# Sets `seed` to the next one; each game takes its own.
next_seed() { SEED=$((SEED + 1)); seed=$SEED; }
last_line() { tail -n 1 "$1" 2>/dev/null; }
field() { last_line "$1" | python3 -c "import json,sys; print(json.load(sys.stdin).get('$2', ''))" 2>/dev/null; }

# Runs one game in the background, keeping to $JOBS at once. Its log is logs/NAME; the last line is its report.
game() {
    local name=$1
    shift
    while (($(jobs -rp | wc -l) >= JOBS)); do wait -n; done
    ("$@" >"$SOAK_DIR/logs/$name" 2>&1 || echo "exit $?" >>"$SOAK_DIR/logs/$name.exit") &
}

# Every game logged so far that failed, with the line that says why.
judge() {
    wait
    local log
    for log in "$SOAK_DIR"/logs/"$1"*; do
        [[ $log == *.exit ]] && continue
        if [[ -e $log.exit ]]; then
            fail "$(basename "$log"): $(cat "$log.exit"); $(grep -m1 -iE 'error|stall|waited|sanitizer|leak' "$log")"
        fi
    done
}

# A save as a player leaves it after a run in that world with that hero and the gear one has there.
late_save() {
    local hero=$1 world=$2 folder="$SOAK_DIR/saves/$1-$2"
    if [[ ! -d $folder ]]; then
        mkdir -p "$SOAK_DIR/saves"
        "$playtest" campaign --hero "$hero" --world "$world" --gear par --runs 1 --seed "$world" --data-dir "$folder" \
            >"$SOAK_DIR/logs/save-$hero-$world" 2>&1 || fail "preparing the save $hero-$world"
    fi
    echo "$folder"
}

integrity() {
    local database verdict
    for database in "$1"/*.db; do
        [[ -e $database ]] || continue
        verdict=$(sqlite3 "$database" 'PRAGMA integrity_check' 2>&1)
        [[ $verdict == ok ]] || { echo "$(basename "$database"): $verdict"; return 1; }
    done
}

trial_campaign() {
    say "campaign: $RUNS runs, $SANITIZED_RUNS of them sanitized"
    local per_game=5 played=0 hero policy world program
    [[ -x $sanitized ]] || { ((SANITIZED_RUNS > 0)) && say "no $sanitized: every run unsanitized"; SANITIZED_RUNS=0; }
    while ((played < RUNS)); do
        for hero in swordsman witch; do
            for policy in greedy random; do
                for world in 1 2 3 4 5; do
                    ((played < RUNS)) || break 3
                    program=$playtest
                    ((played < SANITIZED_RUNS)) && program=$sanitized
                    local runs=$((RUNS - played < per_game ? RUNS - played : per_game)) seed
                    next_seed
                    game "campaign-$hero-$policy-$world-$seed" "$program" campaign --hero "$hero" --policy "$policy" \
                        --world "$world" --gear par --runs "$runs" --seed "$seed"
                    played=$((played + runs))
                done
            done
        done
    done
    judge campaign
}

trial_monkey() {
    local sessions=$((MONKEY_HOURS * 2)) session folder world
    say "monkey: $MONKEY_HOURS game hours in sessions of 30 minutes"
    for ((session = 0; session < sessions; ++session)); do
        local seed
        next_seed
        if ((session % 2 == 0)); then
            game "monkey-new-$seed" "$playtest" monkey --minutes 30 --seed "$seed"
        else
            world=$((session / 2 % 5 + 1))
            folder=$(late_save swordsman "$world")
            rm -rf "$SOAK_DIR/monkey-$seed" && cp -a "$folder" "$SOAK_DIR/monkey-$seed"
            game "monkey-late-$world-$seed" "$playtest" monkey --minutes 30 --seed "$seed" \
                --data-dir "$SOAK_DIR/monkey-$seed"
        fi
    done
    judge monkey
}

# Kills a game at a random moment, then checks the save and plays on from it.
kill_once() {
    local kill=$1 folder=$2 seed=$3 log="$SOAK_DIR/logs/kill-$1"
    # Stepped play runs a few hundred times faster than real time, so a run lasts about a second.
    "$playtest" campaign --runs 30 --resume --seed "$seed" --data-dir "$folder" >"$log" 2>&1 &
    local pid=$!
    sleep "$(python3 -c "import random; random.seed($seed); print(round(random.uniform(0.2, 6), 2))")"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    local verdict
    verdict=$(integrity "$folder") || { fail "kill $kill: $verdict"; return; }
    "$playtest" campaign --runs 0 --resume --seed "$seed" --data-dir "$folder" >"$log.restart" 2>&1 ||
        fail "kill $kill: the restart failed: $(grep -m1 -iE 'error|stall|waited' "$log.restart")"
    [[ $(field "$log.restart" resumed) == True ]] && echo "$kill" >>"$SOAK_DIR/kill-resumed"
}

trial_kill() {
    say "kill: $KILLS kills, each followed by a restart"
    local kill lane
    : >"$SOAK_DIR/kill-resumed"
    # Each lane is one player's save, killed over and over.
    for ((lane = 0; lane < JOBS; ++lane)); do
        (
            local folder="$SOAK_DIR/kill-save-$lane"
            for ((kill = lane; kill < KILLS; kill += JOBS)); do kill_once "$kill" "$folder" $((SEED + kill)); done
        ) &
    done
    wait
    SEED=$((SEED + KILLS))
    say "kill: $(wc -l <"$SOAK_DIR/kill-resumed") of $KILLS restarts continued a saved run"
}

# In a mount of its own: a small disk that can be filled or made read-only while a run goes on.
fault_once() {
    local fault=$1 disk="$SOAK_DIR/fault-$1" log="$SOAK_DIR/logs/fault-$1"
    local save
    save=$(late_save swordsman 2)
    mkdir -p "$disk"
    unshare -m --propagation private bash -s "$fault" "$disk" "$save" "$playtest" "$log" <<'EOF'
fault=$1 disk=$2 save=$3 playtest=$4 log=$5
mount -t tmpfs -o size=48m tmpfs "$disk" && cp -a "$save/." "$disk/" || exit 3
# A folder cannot be taken from root, so this game runs as nobody.
player=()
if [[ $fault == read-only-folder ]]; then
    chown -R nobody:nogroup "$disk"
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp)
fi
"${player[@]}" "$playtest" campaign --runs 12 --resume --data-dir "$disk" >"$log" 2>&1 &
game=$!
sleep 2
case $fault in
    full-disk) dd if=/dev/zero of="$disk/filler" bs=1M status=none 2>/dev/null ;;
    locked-database) (echo 'BEGIN EXCLUSIVE; SELECT 1;'; sleep 10; echo 'COMMIT;') | sqlite3 "$disk/CloudData.db" >/dev/null & ;;
    read-only-folder) chmod -R a-w "$disk" ;;
esac
for ((waited = 0; waited < 120; ++waited)); do kill -0 "$game" 2>/dev/null || break; sleep 1; done
if kill -0 "$game" 2>/dev/null; then
    echo "STUCK: still running after two minutes" >>"$log"
    gdb -p "$game" -batch -ex 'thread apply all bt' >>"$log.stack" 2>&1
    kill -KILL "$game"
fi
wait "$game"
echo "exit $?" >>"$log"
chmod -R u+w "$disk"
rm -f "$disk/filler"
for database in "$disk"/*.db; do
    verdict=$(sqlite3 "$database" 'PRAGMA integrity_check' 2>&1)
    [[ $verdict == ok ]] || echo "DAMAGED $(basename "$database"): $verdict" >>"$log"
done
"$playtest" campaign --runs 0 --resume --data-dir "$disk" >"$log.restart" 2>&1 || echo "RESTART FAILED" >>"$log"
EOF
    grep -q 'exit 1[2-9][0-9]' "$log" && fail "$fault: the game crashed"
    grep -q 'DAMAGED\|RESTART FAILED\|STUCK' "$log" && fail "$fault: $(grep -m1 'DAMAGED\|RESTART FAILED\|STUCK' "$log")"
    grep -qiE 'disk is full|locked by another program|folder cannot be written' "$log" || fail "$fault: no clear error"
}

trial_faults() {
    say "faults: full disk, locked database, read-only folder, each during a run"
    local fault
    for fault in full-disk locked-database read-only-folder; do fault_once "$fault"; done
}

# Cuts a file short or flips bits in it, as the seed decides.
damage() {
    python3 - "$1" "$2" <<'EOF'
import random, sys
path, seed = sys.argv[1], int(sys.argv[2])
dice = random.Random(seed)
data = bytearray(open(path, 'rb').read())
if data and dice.random() < 0.5:
    del data[dice.randrange(len(data)):]
else:
    for _ in range(dice.randint(1, 16)):
        if data:
            data[dice.randrange(len(data))] ^= 1 << dice.randrange(8)
open(path, 'wb').write(data)
EOF
}

trial_damage() {
    say "damage: $DAMAGED cut and bit-flipped files"
    local save files index=0 seed
    save=$(late_save swordsman 3)
    # Remote values as a server would send them: every shipped default, as text.
    python3 - "$here/assets/remote-config/defaults" "$save/remote-config.json" <<'EOF'
import glob, json, os, sys
values = {}
for path in glob.glob(os.path.join(sys.argv[1], '*.json')):
    for key, value in json.load(open(path)).items():
        values[key] = json.dumps(value)
json.dump(values, open(sys.argv[2], 'w'), indent=1)
EOF
    # The archives and datasheets that were downloaded, the remote values, the preferences and the saves.
    mapfile -t files < <(cd "$save" && find . -type f \( -name '*.vma' -o -name '*.json' \
        -o -name '*.db' \) | sort)
    ((${#files[@]})) || { fail "damage: no files to damage in $save"; return; }
    printf '%s\n' "${files[@]}" >"$SOAK_DIR/damaged-kinds"
    for ((index = 0; index < DAMAGED; ++index)); do
        next_seed
        local file=${files[index % ${#files[@]}]} folder="$SOAK_DIR/damaged-$((index % (JOBS * 4)))"
        while (($(jobs -rp | wc -l) >= JOBS)); do wait -n; done
        (
            rm -rf "$folder" && cp -a "$save" "$folder"
            damage "$folder/$file" "$seed"
            local log="$SOAK_DIR/logs/damage-$index" damaged
            damaged=$(sha1sum <"$folder/$file")
            "$playtest" monkey --minutes 2 --seed "$seed" --data-dir "$folder" >"$log" 2>&1
            local code=$?
            ((code >= 128)) && fail "damage $index ($file, seed $seed): exit $code"
            # A save that cannot be read keeps the loading screen, with what went wrong on it, and is left as it is.
            if grep -q 'Something went wrong with the initialization' "$log"; then
                [[ $file == *.db ]] || fail "damage $index ($file, seed $seed): only a damaged save may stop the game"
                [[ $(sha1sum <"$folder/$file") == "$damaged" ]] ||
                    fail "damage $index ($file, seed $seed): a damaged save was overwritten"
            elif [[ $(field "$log" stalls) == 1 ]]; then
                fail "damage $index ($file, seed $seed): stall"
            fi
        ) &
    done
    wait
}

# Each outside service offline, stalled and failing, under random play from a late save whose downloads are gone,
# so that the world it is at has to be downloaded again.
trial_services() {
    say "services: downloads, ads and the rest offline, stalled and failing"
    local service mode seed folder save
    save=$(late_save swordsman 3)
    for service in Network FileStore Ads RemoteConfig; do
        for mode in Offline Stall Failure; do
            [[ $service == Network && $mode != Offline ]] && continue
            next_seed
            folder="$SOAK_DIR/services-$service-$mode"
            rm -rf "$folder" && cp -a "$save" "$folder" && rm -rf "$folder/Bundles"
            printf '[switches]\n%s=%s\n' "$service" "$mode" >"$folder/settings.ini"
            game "services-$service-$mode" "$playtest" monkey --minutes 20 --seed "$seed" --data-dir "$folder"
        done
    done
    wait
    local log code
    for log in "$SOAK_DIR"/logs/services-*; do
        [[ $log == *.exit ]] && continue
        [[ $(field "$log" stalls) == 1 ]] && fail "$(basename "$log"): the screen stopped taking input"
        # A failing service may end the game with errors, but not with a signal, which leaves nothing in its log.
        code=$(sed -n 's/^exit //p' "$log.exit" 2>/dev/null)
        if ((${code:-0} >= 128)) || grep -qiE 'sanitizer|segmentation|aborted' "$log"; then
            fail "$(basename "$log"): crashed"
        fi
    done
}

trials=("$@")
((${#trials[@]})) || trials=(campaign monkey kill faults damage services)
for trial in "${trials[@]}"; do
    declare -F "trial_$trial" >/dev/null || { echo "Unknown trial: $trial" >&2; exit 2; }
    "trial_$trial"
done

say "logs in $SOAK_DIR/logs"
if [[ -s $failures ]]; then
    say "$(wc -l <"$failures") failures:"
    cat "$failures"
    exit 1
fi
say "all trials held"
