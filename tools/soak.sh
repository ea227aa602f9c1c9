#!/usr/bin/env bash
# The long trials: whole careers, random play, killed processes, a disk that fails mid-run, damaged files, outside
# services that misbehave and two devices on one account. Each trial prints what it found, and the script exits
# non-zero if any failed.
#
#   tools/soak.sh [TRIAL...]        TRIAL: campaign monkey kill purchases faults damage services outside cloud
#                                           (default: all)
#
# Sizes come from the environment; the defaults are the full trials, which take days. For an evening:
#   RUNS=40 SANITIZED_RUNS=4 MONKEY_HOURS=1 KILLS=40 DAMAGED=100 TWO_DEVICE_TRIALS=4 tools/soak.sh
#
#   RUNS            whole runs in careers from an empty save, over both heroes                      (1000)
#   CAREER_RUNS     runs in each career                                                             (50)
#   SANITIZED_RUNS  of those, how many the sanitizer build plays (needs build/sanitize)             (100)
#   SANITIZED_CAREER_RUNS  runs in each of its careers                                              (10)
#   MONKEY_HOURS    game hours of random play, from a new save and from late saves                  (50)
#   KILLS           kills at a random moment of a career, a signed-in career's upload or a merge,
#                   each followed by a restart                                                      (500)
#   PURCHASE_KILLS  kills at a random frame of a test purchase, each followed by a restart          (100)
#   OFFER_KILLS     kills while buying the starter and a struggle bundle and the piggy bank          (60)
#   DAMAGED         damaged files, each tried in the real game and with campaign                    (1000)
#   CLOUD_KILLS     kills during the cloud save's downloads, rewrites and uploads on two devices     (100)
#   CLOUD_MINUTES   game minutes of random play signed in, on a file store that misbehaves          (30)
#   TWO_DEVICE_TRIALS  two devices on one account taking turns, each turn killed once               (20)
#   OUTSIDE_MINUTES game minutes of random play for each kind of bad answer from outside             (10)
#   JOBS            games at once                                                                   (4)
#   SOAK_DIR        where saves and logs are kept                         (a new folder under /tmp)
#   SEED            the first seed; each game takes the next                                        (1)
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
playtest=${PLAYTEST:-$here/build/release/vellmoor-playtest}
sanitized=${SANITIZED_PLAYTEST:-$here/build/sanitize/vellmoor-playtest}
RUNS=${RUNS:-1000}
CAREER_RUNS=${CAREER_RUNS:-50}
SANITIZED_RUNS=${SANITIZED_RUNS:-100}
SANITIZED_CAREER_RUNS=${SANITIZED_CAREER_RUNS:-10}
MONKEY_HOURS=${MONKEY_HOURS:-50}
KILLS=${KILLS:-500}
PURCHASE_KILLS=${PURCHASE_KILLS:-100}
OFFER_KILLS=${OFFER_KILLS:-60}
DAMAGED=${DAMAGED:-1000}
CLOUD_KILLS=${CLOUD_KILLS:-100}
CLOUD_MINUTES=${CLOUD_MINUTES:-30}
TWO_DEVICE_TRIALS=${TWO_DEVICE_TRIALS:-20}
OUTSIDE_MINUTES=${OUTSIDE_MINUTES:-10}
tests=${TESTS:-$here/build/release/vellmoor-tests}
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
# The counts of one offer's kills in the report: "KIND: N paid, N granted once, ...".
offer_counts() {
    last_line "$1" | python3 -c "
import json, sys
counts = json.load(sys.stdin).get('$2', {})
line = '%s paid, %s granted once, %s twice, %s unpaid, %s lost' % tuple(
    counts.get(key, '?') for key in ('paid', 'granted_once', 'granted_twice', 'granted_unpaid', 'lost'))
if 'points_lost' in counts: line += ', %s lost points' % counts['points_lost']
print('$2'.replace('_', ' ') + ': ' + line)" 2>/dev/null
}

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

# A save as a player leaves it after that many runs of a career with that hero, with what the career unlocked, won,
# bought and merged on the way. Signed in with a games identity, on the file store that the game keeps in its folder
# when no server is set, so that the sign-in and the cloud save have their files there too.
late_save() {
    local hero=$1 runs=$2 folder="$SOAK_DIR/saves/$1-$2"
    if [[ ! -d $folder ]]; then
        mkdir -p "$folder"
        printf '[sign_in]\ngames_identity=late-%s-%s\n' "$hero" "$runs" >"$folder/settings.ini"
        "$playtest" campaign --career "$runs" --hero "$hero" --seed "$runs" --data-dir "$folder" \
            >"$SOAK_DIR/logs/save-$hero-$runs" 2>&1 || fail "preparing the save $hero-$runs"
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

# A career's field inside its report's "career" counts.
career_field() {
    last_line "$1" | python3 -c "import json,sys; print(json.load(sys.stdin).get('career', {}).get('$2', ''))" 2>/dev/null
}

# The runs begun in a save, over every mode: a count that no kill may take back.
started_runs() {
    [[ -e $1/CloudData.db ]] || { echo 0; return; }
    sqlite3 "file:$1/CloudData.db?mode=ro" 'SELECT COALESCE(SUM(StartedRuns), 0) FROM ProgressionDao' 2>/dev/null || echo 0
}

# Careers from an empty data folder, over both heroes: the sanitized ones first, in short careers, as that build is
# five to ten times slower. Each career must end by itself, without a stall, without real money, on a sound save.
trial_campaign() {
    local played=0 careers=0 hero program size seed name folder
    [[ -x $sanitized ]] || { ((SANITIZED_RUNS > 0)) && say "no $sanitized: every run unsanitized"; SANITIZED_RUNS=0; }
    say "campaign: $RUNS runs in careers of $CAREER_RUNS, $SANITIZED_RUNS of them sanitized in careers of" \
        "$SANITIZED_CAREER_RUNS"
    mkdir -p "$SOAK_DIR/careers"
    while ((played < RUNS)); do
        hero=swordsman
        ((careers % 2)) && hero=witch
        if ((played < SANITIZED_RUNS)); then
            program=$sanitized
            size=$((SANITIZED_RUNS - played < SANITIZED_CAREER_RUNS ? SANITIZED_RUNS - played : SANITIZED_CAREER_RUNS))
        else
            program=$playtest
            size=$((RUNS - played < CAREER_RUNS ? RUNS - played : CAREER_RUNS))
        fi
        next_seed
        name="campaign-$hero-$size-$seed"
        [[ $program == "$sanitized" ]] && name="campaign-sanitized-$hero-$size-$seed"
        folder="$SOAK_DIR/careers/$name"
        mkdir -p "$folder"
        game "$name" "$program" campaign --career "$size" --hero "$hero" --seed "$seed" --data-dir "$folder"
        played=$((played + size))
        careers=$((careers + 1))
    done
    judge campaign
    local log runs=0 wins=0 battles=0 verdict
    for log in "$SOAK_DIR"/logs/campaign-*; do
        [[ $log == *.exit ]] && continue
        name=$(basename "$log")
        [[ $(field "$log" stalls) == 0 ]] || fail "$name: stalled"
        [[ $(career_field "$log" real_money_spent) == 0 ]] ||
            fail "$name: real money spent: $(career_field "$log" real_money_spent)"
        verdict=$(integrity "$SOAK_DIR/careers/$name") || fail "$name: $verdict"
        runs=$((runs + $(field "$log" runs) + 0))
        wins=$((wins + $(field "$log" wins) + 0))
        battles=$((battles + $(field "$log" battles) + 0))
    done
    say "campaign: $careers careers, $runs runs, $wins won, $battles battles"
}

# Which of the game's screens and popups the monkeys' reports saw, against all of them but those that no player can
# come to in this build, each named below with the reason.
monkey_coverage() {
    python3 - "$here/src/ui/screen_flow/screens.h" "$@" <<'EOF'
import json, re, sys
unreachable = {
    'CardsMockup': "a testers' screen of development builds",
    'CurrencyToHudTestPopup': "a testers' popup of development builds",
    'EnemyMockUp': "a testers' screen of development builds",
    'DefeatPopup': 'no code opens it: a lost run goes to the last breath, then to the summary of the run',
    'EquipBlockedByClassPopup': "nothing blocks an item by class: another hero's item opens EquipBlockedByCharacterPopup",
    'EquipUpgradeMaxLevelPopup': 'a name that no code opens',
    'ItemGiveawayPopup': 'opened only for compensation items, which no code of the game gives out',
    'PreRegisterRewardPopup': 'no code opens it: the pre-registration reward is not offered in this build',
    'PurchasePopup': 'no code opens it: the store sells its gem packs from their own cards',
}
every = set(re.findall(r'inline constexpr char (\w+)\[\]', open(sys.argv[1]).read())) - set(unreachable)
seen = set()
for path in sys.argv[2:]:
    if path.endswith('.exit'):
        continue
    try:
        seen.update(json.loads(open(path).read().splitlines()[-1]).get('screens_seen', []))
    except (ValueError, IndexError):
        pass
print(f'{len(seen & every)} of {len(every)} screens and popups seen; never: {", ".join(sorted(every - seen)) or "none"}')
left_out = '; '.join(f'{name} ({why})' for name, why in sorted(unreachable.items()))
print(f'left out, as no player comes to them: {left_out}')
EOF
}

# Twelve kinds of session in turn, so that every screen and popup comes up: a newcomer's game; the hub of a late save,
# signed in, with what a career unlocked there; the same with the survey, the news and the rating question on; battle
# after battle from a late save, for the run's own popups; from a late save, the moments that random play seldom
# comes to (see `monkey --help`): the map's events, the events with ads on, a fight at the last hit points, a boss in
# the best gear, items ready to merge and a wallet all but spent; a late save whose file store holds the cloud copy
# of a later save of the same hero, as another device leaves it, so that the game asks which to keep, at the start and
# again whenever the player has signed out and links the account anew (see `monkey --relink`); and a chaos
# challenge's last fight in the best gear. The heroes take turns.
monkey_moments=(event ads defeat finale merge poor)

# Puts another device's save in the account's cloud file of a data folder, with the metadata that names its version,
# as that device's upload leaves them.
place_cloud_copy() {
    local save=$1 account
    account=$(echo "$2"/file-store/user/*)
    cp "$save/CloudData.db" "$account/CloudDatabase"
    sqlite3 "file:$save/CloudData.db?mode=ro" \
        "SELECT printf('{\"guid\":\"%s\",\"save_date\":\"%d\"}', Guid, TimeStamp) FROM FileMetadataDAO" \
        >"$account/CloudDatabase.metadata"
}

# The cloud session. A player who takes the cloud's save is asked to start the game again, which ends the session;
# the game started again then plays on from the data folder for a few minutes more, in a log of its own.
cloud_session() {
    local name=$1 folder=$2 seed=$3 log="$SOAK_DIR/logs/$1"
    while (($(jobs -rp | wc -l) >= JOBS)); do wait -n; done
    (
        "$playtest" monkey --relink --minutes 15 --seed "$seed" --data-dir "$folder" >"$log" 2>&1 ||
            { echo "exit $?" >>"$log.exit"; exit 0; }
        [[ $(field "$log" restart_requested) == True ]] || exit 0
        "$playtest" monkey --minutes 5 --seed "$seed" --data-dir "$folder" >"$log-restarted" 2>&1 ||
            echo "exit $?" >>"$log-restarted.exit"
    ) &
}

trial_monkey() {
    local sessions=$((MONKEY_HOURS * 4)) session folder world hero kind
    say "monkey: $MONKEY_HOURS game hours in sessions of 15 minutes"
    for ((session = 0; session < sessions; ++session)); do
        local seed
        next_seed
        kind=$((session % 12))
        world=$((session / 12 % 5 + 1))
        if ((kind == 0)); then
            game "monkey-new-$seed" "$playtest" monkey --minutes 15 --seed "$seed"
            continue
        fi
        hero=swordsman
        ((session / 12 % 2 == kind % 2)) && hero=witch
        folder=$(late_save "$hero" $((world * 6)))
        rm -rf "$SOAK_DIR/monkey-$seed" && cp -a "$folder" "$SOAK_DIR/monkey-$seed"
        case $kind in
            1) game "monkey-late-$world-$seed" "$playtest" monkey --minutes 15 --seed "$seed" \
                --data-dir "$SOAK_DIR/monkey-$seed" ;;
            2) game "monkey-engagement-$world-$seed" "$playtest" monkey --engagement --minutes 15 --seed "$seed" \
                --data-dir "$SOAK_DIR/monkey-$seed" ;;
            3) game "monkey-battles-$hero-$world-$seed" "$playtest" monkey --hero "$hero" --minutes 15 --seed "$seed" \
                --data-dir "$SOAK_DIR/monkey-$seed" ;;
            10) place_cloud_copy "$(late_save "$hero" $((world * 6 + 6)))" "$SOAK_DIR/monkey-$seed"
                cloud_session "monkey-cloud-$hero-$world-$seed" "$SOAK_DIR/monkey-$seed" "$seed" ;;
            11) game "monkey-challenge-$hero-$world-$seed" "$playtest" monkey --moment challenge --minutes 15 \
                --seed "$seed" --data-dir "$SOAK_DIR/monkey-$seed" ;;
            *) game "monkey-${monkey_moments[kind - 4]}-$hero-$world-$seed" "$playtest" monkey \
                --moment "${monkey_moments[kind - 4]}" --minutes 15 --seed "$seed" \
                --data-dir "$SOAK_DIR/monkey-$seed" ;;
        esac
    done
    judge monkey
    local log
    for log in "$SOAK_DIR"/logs/monkey-*; do
        [[ $log == *.exit ]] && continue
        [[ $(field "$log" stalls) == 0 ]] || fail "$(basename "$log"): stalled"
    done
    monkey_coverage "$SOAK_DIR"/logs/monkey-* | while read -r line; do say "monkey: $line"; done
}

# Where a kill comes: at a random moment of a career (between runs it merges, upgrades and buys), just after a signed-
# in career has begun an upload of its save, or on the merge screen. KILL_MOMENTS counts each kind.
kill_moment() {
    case $(($1 % 3)) in
        0) echo career ;;
        1) echo upload ;;
        2) echo merge ;;
    esac
}

# What the game logs as that moment begins.
kill_cue() {
    case $1 in
        upload) echo 'Uploading database CloudDatabase' ;;
        merge) echo 'screen_current to MergeScene' ;;
    esac
}

# What a game has logged in the folder since its log was that long; a game that set its old log aside at its start
# logs into a new one.
logged_since() {
    local log="$1/vellmoor.log" size
    size=$(stat -c %s "$log" 2>/dev/null || echo 0)
    ((size < $2)) && { cat "$log" 2>/dev/null; return; }
    tail -c +$(($2 + 1)) "$log" 2>/dev/null
}

# Kills a career at a random moment, then checks the save and plays on from it: every database and the cloud copy
# whole, no row twice, no run begun taken back, and a restart that goes on.
kill_once() {
    local kill=$1 folder=$2 seed=$3 hero=$4 log="$SOAK_DIR/logs/kill-$1"
    local moment cue logged delay runs
    moment=$(kill_moment "$kill")
    cue=$(kill_cue "$moment")
    runs=$(started_runs "$folder")
    logged=$(stat -c %s "$folder/vellmoor.log" 2>/dev/null || echo 0)
    # Stepped play runs a few hundred times faster than real time, so a run lasts a second or two.
    "$playtest" campaign --career 30 --resume --hero "$hero" --seed "$seed" --data-dir "$folder" >"$log" 2>&1 &
    local pid=$! waited
    if [[ -n $cue ]]; then
        for ((waited = 0; waited < 1200; ++waited)); do
            kill -0 "$pid" 2>/dev/null || break
            logged_since "$folder" "$logged" | grep -q "$cue" && break
            sleep 0.05
        done
        # An upload is over within a few frames; the merge screen is left after a few seconds.
        delay=$(python3 -c "import random; random.seed($seed); print(round(random.uniform(0, 0.3 if '$moment' == 'upload' else 2.5), 2))")
    else
        delay=$(python3 -c "import random; random.seed($seed); print(round(random.uniform(0.5, 12), 2))")
    fi
    sleep "$delay"
    if kill -KILL "$pid" 2>/dev/null; then
        # A career that did not come to its upload or its merge screen in a minute is killed all the same.
        if [[ -z $cue ]] || logged_since "$folder" "$logged" | grep -q "$cue"; then
            echo "$moment" >>"$SOAK_DIR/kill-moments"
        else
            echo "$moment-missed" >>"$SOAK_DIR/kill-moments"
        fi
    else
        echo "$kill" >>"$SOAK_DIR/kill-ended"
    fi
    wait "$pid" 2>/dev/null
    local verdict copy
    verdict=$(integrity "$folder") || { fail "kill $kill ($moment): $verdict"; return; }
    while IFS= read -r copy; do
        verdict=$(sqlite3 "$copy" 'PRAGMA integrity_check' 2>&1)
        [[ $verdict == ok ]] || { fail "kill $kill ($moment): the cloud copy: $verdict"; return; }
    done < <(find "$folder/file-store" -type f -name CloudDatabase 2>/dev/null)
    verdict=$(check_written "$folder"/*.db)
    [[ -z $verdict ]] || fail "kill $kill ($moment): $(head -n 1 <<<"$verdict")"
    (($(started_runs "$folder") >= runs)) || fail "kill $kill ($moment): runs begun went from $runs to $(started_runs "$folder")"
    "$playtest" campaign --runs 0 --resume --hero "$hero" --seed "$seed" --data-dir "$folder" >"$log.restart" 2>&1 ||
        fail "kill $kill ($moment): the restart failed: $(grep -m1 -iE 'error|stall|waited' "$log.restart")"
    [[ $(field "$log.restart" resumed) == True ]] && echo "$kill" >>"$SOAK_DIR/kill-resumed"
}

trial_kill() {
    say "kill: $KILLS kills of careers, a third of them during an upload and a third on the merge screen"
    local kill lane
    : >"$SOAK_DIR/kill-resumed"
    : >"$SOAK_DIR/kill-moments"
    : >"$SOAK_DIR/kill-ended"
    # Each lane is one player's save, killed over and over: a late save, signed in with a file store of its own, so
    # that there is gear to merge and progress to upload; half the lanes play the witch.
    local saves=([0]="$(late_save swordsman 18)" [1]="$(late_save witch 18)")
    for ((lane = 0; lane < JOBS; ++lane)); do
        (
            local folder="$SOAK_DIR/kill-save-$lane" hero=swordsman
            ((lane % 2)) && hero=witch
            rm -rf "$folder" && cp -a "${saves[lane % 2]}" "$folder"
            for ((kill = lane; kill < KILLS; kill += JOBS)); do kill_once "$kill" "$folder" $((SEED + kill)) "$hero"; done
        ) 2>>"$SOAK_DIR/logs/kill-lanes" &  # where the shell says which game it saw killed
    done
    wait
    SEED=$((SEED + KILLS))
    say "kill: $(grep -cx career "$SOAK_DIR/kill-moments") during careers, $(grep -cx upload "$SOAK_DIR/kill-moments")" \
        "just after an upload began, $(grep -cx merge "$SOAK_DIR/kill-moments") on the merge screen," \
        "$(grep -c missed "$SOAK_DIR/kill-moments") that waited a minute for theirs in vain;" \
        "$(wc -l <"$SOAK_DIR/kill-ended") careers ended before their kill;" \
        "$(wc -l <"$SOAK_DIR/kill-resumed") of $KILLS restarts continued a saved run"
}

# Kills during test purchases of crystal packs on one save, then during bundles and the piggy bank on saves of their
# own: every payment the test store took is granted once, and nothing unpaid is.
trial_purchases() {
    say "purchases: $PURCHASE_KILLS kills during crystal packs and $OFFER_KILLS during offers, each followed by a restart"
    next_seed
    local log="$SOAK_DIR/logs/purchases"
    "$playtest" purchase-kills --kills "$PURCHASE_KILLS" --offer-kills "$OFFER_KILLS" --seed "$seed" \
        --data-dir "$SOAK_DIR/purchases" >"$log" 2>&1 || fail "purchases: $(last_line "$log")"
    say "purchases: $(field "$log" paid) paid, $(field "$log" granted_once) granted once," \
        "$(field "$log" granted_twice) twice, $(field "$log" granted_unpaid) unpaid, $(field "$log" lost) lost"
    local offer
    for offer in starter_bundle struggle_bundle piggy_bank; do say "purchases: $(offer_counts "$log" $offer)"; done
}

# In a mount of its own: a small disk that can be filled or made read-only while a run goes on.
fault_once() {
    local fault=$1 disk="$SOAK_DIR/fault-$1" log="$SOAK_DIR/logs/fault-$1"
    local save
    save=$(late_save swordsman 12)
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

# Damages a file in one of the ways a disk, a crash or a careless hand leaves it, as the mode says: bits flipped anywhere,
# in an index or in a database's schema, the file cut short, or every byte zeroed.
damage() {
    python3 - "$@" <<'EOF'
import random, sqlite3, sys
path, mode, seed = sys.argv[1], sys.argv[2], int(sys.argv[3])
dice = random.Random(seed)
data = bytearray(open(path, 'rb').read())

def page_size():
    return int.from_bytes(data[16:18], 'big') or 65536

def index_rowid():
    """The offset of the last byte of an entry in an index's first page: the low byte of the row it points to."""
    database = sqlite3.connect(f'file:{path}?mode=ro', uri=True)
    roots = [page for (page,) in database.execute("SELECT rootpage FROM sqlite_master WHERE type = 'index'")]
    database.close()
    dice.shuffle(roots)
    for root in roots:
        page = (root - 1) * page_size()
        kind, cells = data[page], int.from_bytes(data[page + 3:page + 5], 'big')
        if kind not in (0x02, 0x0a) or not cells:
            continue
        header = 12 if kind == 0x02 else 8
        pointer = page + header + 2 * dice.randrange(cells)
        cell = page + int.from_bytes(data[pointer:pointer + 2], 'big') + (4 if kind == 0x02 else 0)
        payload, length = 0, 0
        while True:
            byte = data[cell + length]
            payload, length = (payload << 7) | (byte & 0x7f), length + 1
            if byte < 0x80 or length == 9:
                break
        if payload < page_size() // 4:
            return cell + length + payload - 1
    return None

def table_root(name):
    database = sqlite3.connect(f'file:{path}?mode=ro', uri=True)
    row = database.execute("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", (name,)).fetchone()
    database.close()
    return row[0] if row else 0

def number_columns(database, table):
    return [row[1] for row in database.execute(f'PRAGMA table_info("{table}")')
            if row[5] == 0 and row[2].lower() in ('integer', 'real')]

if mode.split(':', 1)[0] in ('drop-table', 'drop-column', 'bad-value', 'out-of-range'):
    # What a careless hand or a tool does to a save that SQLite still finds sound: a table or a column gone, or a
    # value that no play makes in a number column.
    kind, target = mode.split(':', 1)
    database = sqlite3.connect(path)
    if kind == 'drop-table':
        database.execute(f'DROP TABLE "{target}"')
    elif kind == 'drop-column':
        indexed = {row[2] for index in database.execute(f'PRAGMA index_list("{target}")')
                   for row in database.execute(f'PRAGMA index_info("{index[1]}")')}
        columns = [row[1] for row in database.execute(f'PRAGMA table_info("{target}")')
                   if row[5] == 0 and row[1] not in indexed]
        database.execute(f'ALTER TABLE "{target}" DROP COLUMN "{dice.choice(columns)}"')
    elif kind == 'bad-value':
        column = dice.choice(number_columns(database, target))
        rows = database.execute(f'SELECT COUNT(*) FROM "{target}"').fetchone()[0]
        value = dice.choice(['many', None, b'\x00\x01'])
        database.execute(f'UPDATE "{target}" SET "{column}" = ? WHERE rowid = '
                         f'(SELECT rowid FROM "{target}" LIMIT 1 OFFSET {dice.randrange(rows)})', (value,))
    else:
        table, change = target.split('.', 1)
        column, value = change.split('=', 1)
        database.execute(f'UPDATE "{table}" SET "{column}" = {value} '
                         f'WHERE rowid = (SELECT rowid FROM "{table}" LIMIT 1)')
    database.commit()
    database.close()
    data = bytearray(open(path, 'rb').read())
elif mode.startswith('flip-table:'):
    # One to three bytes of the table's root page: in its cells where it has any, else in its header.
    if (root := table_root(mode.split(':', 1)[1])):
        page = (root - 1) * page_size()
        header = page + (100 if root == 1 else 0)
        cells = int.from_bytes(data[header + 3:header + 5], 'big')
        content = int.from_bytes(data[header + 5:header + 7], 'big') or 65536
        low, high = (page + content, page + page_size()) if cells else (header, header + 12)
        for _ in range(dice.randint(1, 3)):
            data[dice.randrange(low, min(high, len(data)))] ^= 1 << dice.randrange(8)
elif mode == 'cut':
    del data[dice.randrange(max(len(data), 1)):]
elif mode == 'zero':
    data = bytearray(len(data))
elif mode == 'flip-index' and (spot := index_rowid()) is not None:
    # The entry then points at a row that is not there, and its own row has no entry.
    data[spot] ^= 1 << dice.randrange(8)
else:
    # The schema's cells, with the tables' names and columns, lie at the end of the first page.
    low, high = (page_size() // 2, page_size()) if mode == 'flip-schema' else (0, len(data))
    for _ in range(dice.randint(1, 16 if mode == 'flip' else 3)):
        if high > low:
            data[dice.randrange(low, min(high, len(data)))] ^= 1 << dice.randrange(8)
open(path, 'wb').write(data)
EOF
}

# How each kind of file is tried. Databases also get their indexes, their schema and each of their tables damaged and
# are locked by another program; the data folder as a whole is held by another copy of the game, left with a stale
# lock, or given a path too long for the system's limits. The save itself comes second: its tables are named there.
damage_modes() {
    case $1 in
        *.db)
            echo flip flip-index flip-schema cut zero read-only locked
            # The saves in the data folder lose each table and a column of each, and get values that no play makes:
            # text, a blob or NULL in a number column of each table that has rows, and values below the least or past
            # the most that a field may hold. The file's own list of its tables holds no progress, and a file without
            # it is one from before the list, so that is not dropped. Then each table's root page is flipped.
            [[ -n ${2:-} && $1 != */* ]] && python3 - "$2" <<'EOF'
import sqlite3, sys
database = sqlite3.connect(f'file:{sys.argv[1]}?mode=ro', uri=True)
declared = {'CreditsDAO': 'CreditValue=-30847', 'PiggyBankSystemDao': 'CurrentPiggyPoints=9223372036854775807',
            'QuestObjectiveDao': 'CurrentProgress=2147483648', 'IncomeVaultDao': 'StoredAmount=-1',
            'ProgressionDao': 'TotalWonBattles=-5', 'EquipmentDao': 'Level=4294967296',
            'FeatureUnlockDao': 'UnlockAnimationWasShown=7', 'EnergyDao': 'LastRefillEpochTime=253402214400',
            'TimedRewardDAO': 'OpenedEpochTime=253402214400', 'QuestServiceWrapperDao': 'DailyQuestsStartTime=253402214400',
            'PatrolServiceDao': 'LastClaimTime=-84326400', 'ChaosChallengeDao': 'CharacterStatus=7'}
tables = [name for (name,) in database.execute(
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name")]
for table in tables:
    info = list(database.execute(f'PRAGMA table_info("{table}")'))
    rows = database.execute(f'SELECT COUNT(*) FROM "{table}"').fetchone()[0]
    indexed = {row[2] for index in database.execute(f'PRAGMA index_list("{table}")')
               for row in database.execute(f'PRAGMA index_info("{index[1]}")')}
    if table == 'StoredTableDao':
        continue
    print(f'drop-table:{table}')
    if any(row[5] == 0 and row[1] not in indexed for row in info):
        print(f'drop-column:{table}')
    if rows and any(row[5] == 0 and row[2].lower() in ('integer', 'real') for row in info):
        print(f'bad-value:{table}')
    if rows and table in declared:
        print(f'out-of-range:{table}.{declared[table]}')
EOF
            [[ -n ${2:-} ]] && sqlite3 "file:$2?mode=ro" \
                "SELECT 'flip-table:' || name FROM sqlite_master WHERE type = 'table' AND rootpage > 0 ORDER BY name" ;;
        .) echo held stale-empty stale-garbage stale-foreign long-path ;;
        *) echo flip cut zero read-only ;;
    esac
}

# Whether SQLite finds a database whole.
is_whole() {
    [[ $(sqlite3 "file:$1?mode=ro" 'PRAGMA quick_check' 2>&1) == ok ]]
}

# Databases that the game wrote, or made afresh: whole, and without a row twice, counted past any index.
check_written() {
    python3 - "$@" <<'EOF'
import os, shutil, sqlite3, sys, tempfile
# UNSOUND names a file that was damaged that way before the game began: only new rows are looked at there.
for path in sys.argv[1:]:
    try:
        opened = path
        if len(path) > 400:
            # A copy, since SQLite takes no path as long as some folders that the game is tried in.
            opened = os.path.join(tempfile.mkdtemp(), os.path.basename(path))
            for suffix in ('', '-journal'):
                if os.path.exists(path + suffix):
                    shutil.copy(path + suffix, opened + suffix)
        database = sqlite3.connect(f'file:{opened}?mode=ro', uri=True)
        verdict = database.execute('PRAGMA integrity_check').fetchall()
        if verdict != [('ok',)] and path != os.environ.get('UNSOUND'):
            print(f'{path}: {verdict[0][0]}')
            continue
        for (table,) in database.execute("SELECT name FROM sqlite_master WHERE type = 'table'"):
            for index in database.execute(f'PRAGMA index_list("{table}")').fetchall():
                if not index[2]:
                    continue
                columns = ', '.join(f'"{row[2]}"' for row in database.execute(f'PRAGMA index_info("{index[1]}")'))
                twice = database.execute(f'SELECT COUNT(*) FROM (SELECT 1 FROM "{table}" NOT INDEXED '
                                         f'GROUP BY {columns} HAVING COUNT(*) > 1)').fetchone()[0]
                if twice:
                    print(f'{path}: {twice} rows twice in {table} ({columns})')
    except sqlite3.Error as error:
        print(f'{path}: {error}')
EOF
}

# Starts the real game, offscreen, as a player would, and quits it as a terminal does once it has shown its first
# screen or has stopped loading. Leaves its exit code and what it printed in $log.
real_game() {
    local log=$1 folder=$2
    shift 2
    # Another copy of the game may be logging there too.
    local logged
    logged=$(stat -c %s "$folder/vellmoor.log" 2>/dev/null || echo 0)
    QT_QPA_PLATFORM=offscreen "$@" "$game_program" --data-dir "$folder" >"$log" 2>&1 &
    local pid=$! waited
    # The first screen, or a loading screen that has said what is wrong, or an end.
    for ((waited = 0; waited < 300; ++waited)); do
        kill -0 "$pid" 2>/dev/null || break
        tail -c +$((logged + 1)) "$folder/vellmoor.log" 2>/dev/null >"$log.own"
        grep -qs 'screen_current' "$log.own" && break
        # A game that will not start says why in its log, or on the terminal when it may not write its log.
        # The campaign screen's line on whether start-up had finished is the game's own, not a fault.
        ((waited > 30)) && [[ -n $(grep -hs '^error:\|Unhandled failure\|damaged' "$log.own" "$log" |
            grep -v 'error: \[UI\]isInitialized: ') ]] && break
        sleep 0.2
    done
    ((waited == 300)) && echo "STALL: neither a first screen nor an end in a minute" >>"$log"
    kill -TERM "$pid" 2>/dev/null
    for ((waited = 0; waited < 150; ++waited)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "STALL: still running 30 s after it was told to quit" >>"$log"
        kill -KILL "$pid"
    fi
    wait "$pid"
    echo "$?" >"$log.code"
}

# One damaged file (or folder) tried by one program: the real game, `campaign`, or `drive` to read the screen.
damage_once() {
    local index=$1 file=$2 mode=$3 program=$4 seed=$5 save=$6
    local name="damage-$index-$program" folder="$SOAK_DIR/damaged/$index-$program"
    local log="$SOAK_DIR/logs/$name" what="damage $index ($file $mode, $program, seed $seed)"
    [[ $mode == long-path ]] && folder="$folder/$(printf 'a%.0s' {1..240})/$(printf 'b%.0s' {1..240})"
    rm -rf "$SOAK_DIR/damaged/$index-$program" && mkdir -p "$(dirname "$folder")" && cp -a "$save" "$folder"
    # What this game logs, and nothing from the games that made the save.
    rm -f "$folder/vellmoor.log"
    local target="$folder/$file" player=() holder="" damaged="" broken=0 unsound=""
    case $mode in
        drop-table:*|drop-column:*|bad-value:*|out-of-range:*)
            # SQLite finds these files whole; the game must not.
            damage "$target" "$mode" "$seed"
            damaged=$(sha1sum <"$target")
            broken=1 ;;
        flip*|cut|zero)
            damage "$target" "$mode" "$seed"
            damaged=$(sha1sum <"$target")
            [[ $file == *.db ]] && ! is_whole "$target" && broken=1
            # An index that no longer matches its table passes the quick check; what the game adds must still not
            # stand in a table twice.
            [[ $file == *.db ]] && ((!broken)) && [[ -n $(check_written "$target") ]] && unsound="$target"
            [[ $file == preferences.json ]] && ! python3 -c "import json,sys; assert isinstance(json.load(open(sys.argv[1])), dict)" \
                "$target" 2>/dev/null && broken=1 ;;
        read-only)
            # Root may write to any file, so this game runs as nobody.
            chown -R nobody:nogroup "$folder"
            chmod a-w "$target"
            player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp) ;;
        locked)
            (echo 'BEGIN EXCLUSIVE; SELECT 1;'; sleep 8; echo 'COMMIT;') | sqlite3 "$target" >/dev/null &
            holder=$!
            sleep 0.5 ;;
        held)
            QT_QPA_PLATFORM=offscreen "$game_program" --data-dir "$folder" >"$log.holder" 2>&1 &
            holder=$!
            for ((waited = 0; waited < 300; ++waited)); do
                grep -qs 'screen_current' "$folder/vellmoor.log" && break
                sleep 0.2
            done ;;
        stale-empty) : >"$folder/vellmoor.lock" ;;
        stale-garbage) head -c 64 /dev/urandom >"$folder/vellmoor.lock" ;;
        stale-foreign) printf '4242\nvellmoor\nanother-machine\n' >"$folder/vellmoor.lock" ;;
    esac
    if [[ $program == drive ]] && ((!broken)) && [[ $mode != read-only ]]; then
        rm -rf "$SOAK_DIR/damaged/$index-$program"
        return
    fi
    case $program in
        game) real_game "$log" "$folder" "${player[@]}" ;;
        campaign)
            timeout -s KILL 300 "${player[@]}" "$playtest" campaign --runs 1 --resume --seed "$seed" \
                --data-dir "$folder" >"$log" 2>&1
            echo "$?" >"$log.code" ;;
        drive)
            # What the screen shows comes alone on standard output.
            printf 'wait 20\nread\n' | timeout -s KILL 300 "${player[@]}" "$playtest" drive --seed "$seed" \
                --data-dir "$folder" >"$log.screen" 2>"$log"
            echo "$?" >"$log.code" ;;
    esac
    [[ -n $holder ]] && { kill -TERM "$holder" 2>/dev/null; wait "$holder" 2>/dev/null; }

    local code runs
    code=$(cat "$log.code")
    [[ $program == campaign ]] && runs=$(field "$log" runs)
    ((code >= 128 && code != 137)) || grep -qiE 'sanitizer|segmentation fault|aborted' "$log" &&
        fail "$what: crashed (exit $code)"
    ((code == 137)) && fail "$what: stalled, and was killed"
    grep -q '^STALL' "$log" && fail "$what: $(grep -m1 '^STALL' "$log")"
    [[ $program == campaign && $(field "$log" stalls) == 1 ]] && fail "$what: stall"
    grep -qi 'unable to open database file' "$log" "$folder/vellmoor.log" 2>/dev/null &&
        fail "$what: a save could not be opened, and the game did not say why"

    # The damaged bytes are still there, where they were or kept aside, and every other database is whole.
    local kept=0 written=()
    local database
    for database in "$folder"/*.db "$folder"/*/*.db; do
        [[ -e $database ]] || continue
        if [[ -n $damaged && $(sha1sum <"$database") == "$damaged" ]]; then kept=1; else written+=("$database"); fi
    done
    if [[ -n $damaged && $file != *.db ]]; then
        local other
        for other in "$folder"/*; do [[ -f $other && $(sha1sum <"$other") == "$damaged" ]] && kept=1; done
    fi
    local verdict
    ((${#written[@]})) && verdict=$(UNSOUND="$unsound" check_written "${written[@]}") && [[ -n $verdict ]] &&
        fail "$what: $(head -n 1 <<<"$verdict")"
    # The localization cache is the game's own, and is rebuilt from the shipped texts.
    local cache=0
    [[ $file == LocalizationDB.db ]] && cache=1
    ((broken)) && echo "$what" >>"$SOAK_DIR/damage-broken"
    [[ -n $unsound ]] && echo "$what" >>"$SOAK_DIR/damage-unsound"
    if ((broken && !cache)); then
        ((kept)) || fail "$what: a file that failed its check was written to or lost"
    fi
    # Preferences are no progress: the defaults may stand in for them.
    if ((broken && !cache)) && [[ $file == *.db ]]; then
        case $program in
            game) grep -qs "$(basename "$file")" "$log" "$folder/vellmoor.log" ||
                fail "$what: the damaged save is not named" ;;
            campaign) ((${runs:-0} == 0)) || fail "$what: runs were played on a damaged save" ;;
            drive) grep -v '^{' "$log.screen" | grep -q "$(basename "$file")" ||
                fail "$what: the screen does not name the damaged save" ;;
        esac
    fi
    # A download that cannot be stored is fetched again each time, with an error, but no progress is lost.
    if [[ $mode == read-only && $program == campaign ]]; then
        if [[ $file == *.db && $file != LocalizationDB.db ]]; then
            ((${runs:-0} == 0)) || fail "$what: runs were played on a save that cannot be written"
            grep -q "$(basename "$file")" "$log" || fail "$what: the read-only save is not named"
        elif [[ $file != Bundles/* ]] && ((${runs:-0} > 0)) && (($(field "$log" errors) + 0 > 0)); then
            fail "$what: played on with errors: $(grep -m1 -i 'error' "$log")"
        fi
    fi
    if [[ $mode == stale-* && $program == game ]]; then
        grep -qs 'screen_current' "$folder/vellmoor.log" || fail "$what: a stale lock kept the game out"
    fi
    if [[ $mode == held && $program == game ]]; then
        grep -qiE 'running|lock' "$log" || fail "$what: a folder in use was not said to be"
    fi
    if [[ $mode == long-path && $program == game ]]; then
        grep -qs 'screen_current' "$folder/vellmoor.log" || grep -qi 'long' "$log" ||
            fail "$what: a long path neither worked nor was refused plainly"
    fi
    # A trial that held leaves no copy behind: 1,000 saves would fill the disk.
    [[ -z $(grep -F "$what" "$failures") ]] && rm -rf "$SOAK_DIR/damaged/$index-$program"
}

trial_damage() {
    say "damage: $DAMAGED damaged files, each tried in the real game and with campaign"
    game_program=${GAME:-$here/build/release/vellmoor}
    [[ -x $game_program ]] || { fail "damage: no $game_program"; return; }
    local save files=() units=() index seed file mode
    save="$SOAK_DIR/saves/damage"
    rm -rf "$save" && cp -a "$(late_save swordsman 18)" "$save"
    # The test store's record after a crystal pack bought and delivered, and a reminder kept for later, as the game
    # writes them; the career spends no real money, and hands no reminder to a desktop that has no timers.
    printf '{\n    "next": 2,\n    "owned": [\n    ],\n    "transactions": [\n    ]\n}\n' >"$save/billing.json"
    python3 - "$save/notifications.json" <<'EOF'
import json, sys
json.dump({'notifications': [{'id': 1, 'channel': 'Vellmoor', 'sender': 'Vellmoor', 'title': 'Vellmoor',
                              'text': 'Your patrol is back', 'text_key': 'notification_patrol',
                              'text_language': 'en', 'small_icon': '', 'large_icon': '', 'icon_file': '',
                              'image_file': '', 'due': '2026-03-05T10:00:00.000Z'}]}, open(sys.argv[1], 'w'), indent=4)
EOF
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
    # The player's own files first, then what was downloaded, so that a short trial still tries every save.
    # The features' own files come with the player's: the test store's purchases, the sign-in, the notifications
    # kept for later, and the cloud copy of the save with its metadata in the file store.
    mapfile -t files < <(cd "$save" && find . -type f \( -name '*.vma' -o -name '*.json' -o -name '*.db' -o \
        -path './file-store/*' \) | sed 's|^\./||' | sort |
        awk '{ print (/\.db$/ ? 0 : /^(preferences|billing|sign-in|notifications)|^file-store/ ? 1 : /^Bundles/ ? 3 : 2) " " $0 }' |
        sort -s -n -k1,1 | cut -d' ' -f2-)
    ((${#files[@]})) || { fail "damage: no files to damage in $save"; return; }
    local databases
    databases=$(printf '%s\n' "${files[@]}" | grep -c '\.db$')
    files=("${files[@]:0:databases}" . "${files[@]:databases}")
    # The databases and the folder first, then the other files each beside a table of a database, so that a short
    # trial still tries every save and some of every kind of damage.
    local whole=() others=() tables=() turn
    for file in "${files[@]}"; do
        for mode in $(damage_modes "$file"); do
            if [[ $file == *.db || $file == . ]]; then whole+=("$file $mode"); else others+=("$file $mode"); fi
        done
        [[ $file == *.db ]] || continue
        for mode in $(damage_modes "$file" "$save/$file" |
            grep -E '^(flip-table|drop-table|drop-column|bad-value|out-of-range):'); do
            tables+=("$file $mode")
        done
    done
    units=("${whole[@]}")
    for ((turn = 0; turn < ${#others[@]} || turn < ${#tables[@]}; ++turn)); do
        ((turn < ${#others[@]})) && units+=("${others[turn]}")
        ((turn < ${#tables[@]})) && units+=("${tables[turn]}")
    done
    printf '%s\n' "${units[@]}" >"$SOAK_DIR/damaged-kinds"
    # Nobody must reach the copies for the read-only games.
    chmod a+rx "$SOAK_DIR"
    mkdir -p "$SOAK_DIR/damaged"
    : >"$SOAK_DIR/damage-broken"
    : >"$SOAK_DIR/damage-unsound"
    for ((index = 0; index < DAMAGED; ++index)); do
        next_seed
        read -r file mode <<<"${units[index % ${#units[@]}]}"
        local programs=(game campaign)
        # Only a save that fails its check needs its screen read, and a game each way is dear.
        [[ $file == *.db && $mode != locked ]] && programs+=(drive)
        for program in "${programs[@]}"; do
            while (($(jobs -rp | wc -l) >= JOBS)); do wait -n; done
            damage_once "$index" "$file" "$mode" "$program" "$seed" "$save" &
        done
    done
    wait
    say "damage: $(wc -l <"$SOAK_DIR/damaged-kinds") kinds of damage over ${#files[@]} files and the folder;" \
        "$(sort -u "$SOAK_DIR/damage-broken" 2>/dev/null | wc -l) games on a file that failed SQLite's quick check or" \
        "would not parse, $(sort -u "$SOAK_DIR/damage-unsound" 2>/dev/null | wc -l) on a database that passed it" \
        "with an index or rows that the full check finds damaged"
}

# Each outside service offline, stalled and failing, under random play from a late save whose downloads are gone,
# so that the world it is at has to be downloaded again. The late save is signed in with a games identity, on the file
# store that the game keeps in its folder when no server is set, so that the sign-in, the games sign-in and the cloud
# save are at work; the monkey reaches the store's purchases and the ads from the hub.
trial_services() {
    say "services: downloads, billing, ads, sign-in, the file store and the rest offline, stalled and failing"
    local service mode seed folder save
    save=$(late_save swordsman 18)
    for service in Network FileStore Ads Billing SignIn GamesSignIn RemoteConfig; do
        for mode in Offline Stall Failure; do
            [[ $service == Network && $mode != Offline ]] && continue
            next_seed
            folder="$SOAK_DIR/services-$service-$mode"
            rm -rf "$folder" && cp -a "$save" "$folder" && rm -rf "$folder/Bundles"
            # Signed in as the save was, with one switch more.
            printf '[switches]\n%s=%s\n' "$service" "$mode" >>"$folder/settings.ini"
            game "services-$service-$mode" "$playtest" monkey --minutes 20 --seed "$seed" --data-dir "$folder"
        done
    done
    wait
    local log code name
    for log in "$SOAK_DIR"/logs/services-*; do
        [[ $log == *.exit ]] && continue
        name=$(basename "$log")
        [[ $(field "$log" stalls) == 1 ]] && fail "$name: the screen stopped taking input"
        # A failing service may end the game with errors, but not with a signal, which leaves nothing in its log.
        code=$(sed -n 's/^exit //p' "$log.exit" 2>/dev/null)
        if ((${code:-0} >= 128)) || grep -qiE 'sanitizer|segmentation|aborted' "$log"; then
            fail "$name: crashed"
        fi
        # The game says what failed where it may; a failure that nothing handled is never one of those.
        grep -qs 'Unhandled failure' "$log" "$SOAK_DIR/services-${name#services-}/vellmoor.log" &&
            fail "$name: $(grep -hm1 'Unhandled failure' "$log" "$SOAK_DIR/services-${name#services-}/vellmoor.log")"
        say "services: ${name#services-}: $(field "$log" actions) actions, $(field "$log" errors) errors," \
            "$(python3 -c "import json,sys; print(len(json.loads(sys.stdin.readlines()[-1]).get('screens_seen', [])))" \
                <"$log" 2>/dev/null) screens and popups seen"
    done
}

# Every outside address of the game (the file store, the remote values, the server's time and the connectivity probe)
# on one host on loopback, tools/hostile_host.py, that answers badly: bodies with no end, huge ones, ones that come a
# byte at a time, ones that lie about their length, redirections without end, and compressed ones that inflate to
# 4 GiB. Random play from a late save whose
# downloads are gone and whose account is on that host, once with every request spoiled and once with only the
# writing verbs of the store (PUT, MKCOL, DELETE, MOVE), so that the sign-in and the downloads get through and the
# uploads meet the bad answers. An upload that meets a bad answer to the DELETE of its metadata stops there, so PUT is
# also spoiled alone; and MOVE comes only when an object is made anew, as the sign-in makes the account's, so it is
# spoiled alone in a game that has to sign in again at its start. The same play against the host answering honestly
# gives the peak memory that the others may pass by at most 50 MB; each must play on without a stall, a crash or an
# unhandled failure.
trial_outside() {
    say "outside: $OUTSIDE_MINUTES game minutes of play for each bad answer, on every request, on the store's writes" \
        "and on PUT and MOVE alone"
    local save answer kinds name folder log seed baseline peak shipped
    save=$(late_save swordsman 18)
    shipped=$(dirname "$playtest")/share/vellmoor/store
    [[ -d $shipped ]] || shipped=$(dirname "$playtest")/../share/vellmoor/store
    for answer in none endless huge slow lying redirecting gzip; do
        for kinds in all PUT,MKCOL,DELETE,MOVE PUT MOVE; do
            [[ $answer == none && $kinds != all ]] && continue
            next_seed
            name="outside-$answer-${kinds//,/-}"
            folder="$SOAK_DIR/$name"
            rm -rf "$folder" && cp -a "$save" "$folder" && rm -rf "$folder/Bundles"
            # Signed out, so that the start signs in anew and makes the account's objects, which go in place by MOVE.
            [[ $kinds == MOVE ]] && rm -f "$folder/sign-in.json"
            mkdir -p "$folder/host" "$folder/file-store" && mv "$folder/file-store" "$folder/host/root"
            while (($(jobs -rp | wc -l) >= JOBS)); do wait -n; done
            # The host lives as long as its game.
            (
                python3 "$here/tools/hostile_host.py" "$folder/host/root" "$shipped" "$answer" "$kinds" \
                    "$folder/host/port" >"$folder/host/log" 2>&1 &
                host=$!
                for ((waited = 0; waited < 100; ++waited)); do [[ -s $folder/host/port ]] && break; sleep 0.1; done
                port=http://127.0.0.1:$(cat "$folder/host/port")
                printf '[hosts]\nfile_store=%s\nremote_config=%s\nserver_time=%s\nconnectivity=%s\n' \
                    "$port" "$port" "$port" "$port" >>"$folder/settings.ini"
                "$playtest" monkey --minutes "$OUTSIDE_MINUTES" --seed "$seed" --data-dir "$folder" \
                    >"$SOAK_DIR/logs/$name" 2>&1 || echo "exit $?" >>"$SOAK_DIR/logs/$name.exit"
                kill "$host"
                wait "$host" 2>/dev/null
            ) &
        done
    done
    wait
    log="$SOAK_DIR/logs/outside-none-all"
    baseline=$(field "$log" peak_rss_mb)
    [[ -n $baseline ]] || { fail "outside: the honest host's game reported no peak memory"; return; }
    say "outside: against an honest host, peak memory ${baseline} MB, $(field "$log" actions) actions"
    for log in "$SOAK_DIR"/logs/outside-*; do
        [[ $log == *.exit ]] && continue
        name=$(basename "$log")
        [[ $name == outside-none-all ]] && continue
        peak=$(field "$log" peak_rss_mb)
        [[ $(field "$log" stalls) == 0 ]] || fail "$name: stalled"
        grep -qiE 'sanitizer|segmentation|aborted' "$log" && fail "$name: crashed"
        grep -qs 'Unhandled failure' "$log" "$SOAK_DIR/$name/vellmoor.log" && fail "$name: an unhandled failure"
        ((${peak:-100000} <= baseline + 50)) || fail "$name: peak memory ${peak:-?} MB against ${baseline} MB"
        say "outside: ${name#outside-}: peak memory ${peak:-?} MB ($((${peak:-0} - baseline)) MB over), " \
            "$(field "$log" actions) actions, $(grep -c '^spoiled' "$SOAK_DIR/$name/host/log") answers spoiled" \
            "($(grep '^spoiled' "$SOAK_DIR/$name/host/log" | cut -d' ' -f2 | sort | uniq -c | tr -s ' ' |
                paste -sd, -))"
    done
}

# Two devices on one WebDAV server on loopback: kills at random frames of the transfers of a sync, each followed by
# a restart; two devices taking turns on one account, each turn killed once; then the monkey signed in on a store that
# fails, stalls and refuses at random.
trial_cloud() {
    say "cloud: $CLOUD_KILLS kills during syncs, $TWO_DEVICE_TRIALS two-device trials, then $CLOUD_MINUTES game" \
        "minutes of play on a flaky store"
    next_seed
    local log="$SOAK_DIR/logs/cloud-kills"
    CLOUD_KILLS=$CLOUD_KILLS CLOUD_KILLS_SEED=$seed "$tests" --gtest_filter='CloudSaveKills.AKillAtAnyFrame*' >"$log" 2>&1 ||
        fail "cloud kills: $(grep -m1 -E 'Failure|error' "$log")"
    say "cloud: $(grep -m1 '^Cloud kills' "$log")"
    next_seed
    log="$SOAK_DIR/logs/two-devices"
    TWO_DEVICE_TRIALS=$TWO_DEVICE_TRIALS TWO_DEVICE_TRIALS_SEED=$seed "$tests" \
        --gtest_filter='CloudSaveKills.TwoDevicesPlayingInTurn*' >"$log" 2>&1 ||
        fail "two devices: $(grep -m1 -E 'Failure|error' "$log")"
    say "cloud: $(grep -m1 '^Two-device trials' "$log")"
    next_seed
    log="$SOAK_DIR/logs/cloud-monkey"
    "$playtest" monkey --cloud --minutes "$CLOUD_MINUTES" --seed "$seed" >"$log" 2>&1 ||
        fail "cloud monkey: $(last_line "$log")"
    say "cloud: monkey $(field "$log" actions) actions, $(field "$log" store_changes) changes of the store," \
        "$(field "$log" uploads) uploads, $(field "$log" stalls) stalls, $(field "$log" errors) errors"
}

trials=("$@")
((${#trials[@]})) || trials=(campaign monkey kill purchases faults damage services outside cloud)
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
