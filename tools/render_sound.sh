#!/usr/bin/env bash
# Renders a score (.abc) or a recipe (.sox) to levelled Ogg Vorbis. The formats are described in docs/sound.md.
set -euo pipefail
set -o noglob # Recipe lines are split into words on purpose, but never expanded to file names.
export LC_ALL=C

readonly soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
readonly rate=32000
readonly music_db=-27  # Average of the whole loop.
readonly effect_db=-17 # Loudest tenth of a second.
readonly ceiling_db=-2 # Leaves room for the encoder's overshoot.
readonly headroom_db=-18

fail() {
    echo "render_sound: $source_file: $*" >&2
    exit 1
}

# -R seeds the noise and the Ogg serial number, so a source always gives the same bytes.
run_sox() { sox -R -D -V1 "$@"; }

# play_score SCORE OUT.wav leaves the MIDI file beside OUT. abc2midi succeeds even on a broken score, so read its log.
play_score() {
    local log
    log=$(abc2midi "$1" -o "$2.mid" 2>&1) || fail "$log"
    [[ $log != *Warning* && $log != *Error* ]] || fail "$log"
    fluidsynth -niq -f /dev/null -r "$rate" -g 0.2 -C 0 -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
        -T wav -O s32 -F "$2" "$soundfont" "$2.mid" >/dev/null
}

# play_notes OUT.wav PROGRAM NOTES plays one line of ABC in which a plain note lasts 50 ms.
play_notes() {
    printf '%s\n' X:1 M:none L:1/16 Q:1/4=300 K:C '%%MIDI nobeataccents' '%%MIDI chordattack 0' "%%MIDI program $2" "$3" >"$1.abc"
    play_score "$1.abc" "$1"
}

# synthesise ATTACK_MS DECAY_MS WAVE [HZ] [EFFECT...] sets the caller's `effects` to the sox chain for that layer.
synthesise() {
    local attack=$(($1 * rate / 1000))s decay=$(($2 * rate / 1000))s length=$((($1 + $2) * rate / 1000))s
    effects=(synth "$length" "$3")
    shift 3
    if [[ ${1-} == [0-9]* ]]; then
        effects+=("$1")
        shift
    fi
    # Two straight fades make a curve that dies away like a struck object.
    effects+=(gain "$headroom_db" "$@" fade t "$attack" "$length" "$decay" fade t 0 "$length" "$decay")
}

# mix_recipe RECIPE OUT.wav
mix_recipe() {
    local recipe=$1 mix=$2 kind rest start gain what layer
    local -a layers=() finish=() words input effects
    [[ -f $recipe ]] || fail "no such recipe: $recipe"
    while read -r -u 3 kind rest || [[ $kind ]]; do
        read -r start gain what <<<"$rest"
        read -ra words <<<"$what"
        layer=${mix%.wav}-${#layers[@]}.wav
        input=("$layer.in.wav")
        effects=()
        case $kind in
            '' | '#'*) continue ;;
            level) level_offset=$rest; continue ;;
            finish) read -ra finish <<<"${finish[*]} $rest"; continue ;;
            synth) input=(-r "$rate" -c 1 -n); synthesise "${words[@]}" ;;
            notes) play_notes "${input[0]}" "${words[0]}" "${words[*]:1}" ;;
            base) mix_recipe "$bases/${words[0]}.sox" "${input[0]}"; effects=("${words[@]:1}") ;;
            *) fail "unknown line in $recipe: $kind" ;;
        esac
        run_sox "${input[@]}" -b 32 "$layer" "${effects[@]}" channels 1 rate "$rate" \
            gain -n "$headroom_db" gain "$gain" fade h 0.001 reverse fade h 0.005 reverse pad "$((start * rate / 1000))s"
        layers+=(-v 1 "$layer")
    done 3<"$recipe"
    ((${#layers[@]} > 0)) || fail "no layers in $recipe"
    ((${#layers[@]} == 3)) || layers=(-m "${layers[@]}")
    run_sox "${layers[@]}" "$mix" "${finish[@]}"
}

# Prints the length of a MIDI file in samples, rounded to whole bars; fails if its voices end in different bars.
loop_samples() {
    mftext "$1" | awk -v rate="$rate" '
        function value(word) { sub(/.*=/, "", word); return word }
        /^Header/ { quarter = value($NF) }
        /Tempo,/ { seconds_per_tick = value($NF) / 1e6 / quarter }
        /Time signature=/ { split(value($3), metre, "/"); bar = quarter * 4 * metre[1] / metre[2] }
        /Note on/ { has_notes = 1 }
        /end of track/ && has_notes {
            length_in_bars = int(value($1) / bar + 0.5)
            if (bars && bars != length_in_bars) uneven = 1
            bars = length_in_bars
            has_notes = 0
        }
        END { if (uneven || !bars) exit 1; printf "%.0f\n", bars * bar * seconds_per_tick * rate }'
}

# fold_loop IN.wav OUT.wav mixes what rings on after the last bar onto the first.
fold_loop() {
    local samples
    samples=$(loop_samples "$1.mid") || fail "the voices differ in length"
    run_sox "$1" "$work/tail.wav" trim "${samples}s" fade h 0 -0 0.5
    run_sox -m -v 1 "$1" -v 1 "$work/tail.wav" "$2" trim 0 "${samples}s"
}

# trim_edges IN.wav OUT.wav drops rumble and the inaudible tail, and fades both ends.
trim_edges() {
    run_sox "$1" "$2" highpass 35 gain -n -6 reverse silence 1 1s -54d fade h 0.02 reverse fade h 0.002 pad 0.003 0.01
}

# level_gain IN.wav STATISTIC TARGET_DB prints the gain that reaches the target without passing the ceiling.
# Loudness is measured with the bass turned down, as the ear hears it; the padding is because stats skips its start.
level_gain() {
    run_sox "$1" -n stats highpass -1 150 pad 0.6 0.6 stats -w 0.1 2>&1 |
        awk -v statistic="^$2" -v target="$3" -v offset="$level_offset" -v ceiling="$ceiling_db" '
            /^Pk lev dB/ && peak == "" { peak = $4 }
            $0 ~ statistic { loudness = $4 }
            END {
                if (peak !~ /[0-9]/) exit 1
                gain = target + offset - loudness
                print (peak + gain > ceiling ? ceiling - peak : gain)
            }'
}

if (($# != 2)); then
    echo "usage: render_sound.sh SOURCE.abc|SOURCE.sox OUT.ogg" >&2
    exit 2
fi
source_file=$1
output=$2
bases=$(dirname "${BASH_SOURCE[0]}")/../assets/sounds/_bases
level_offset=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $source_file in
    *.abc) play_score "$source_file" "$work/raw.wav" ;;
    *.sox) mix_recipe "$source_file" "$work/raw.wav" ;;
    *) fail "neither a score (.abc) nor a recipe (.sox)" ;;
esac

if [[ $source_file == *.abc && $(<"$source_file") == *$'\n%%loop\n'* ]]; then
    fold_loop "$work/raw.wav" "$work/cut.wav"
    gain=$(level_gain "$work/cut.wav" "RMS lev dB" "$music_db") || fail "the sound is silent"
else
    trim_edges "$work/raw.wav" "$work/cut.wav"
    gain=$(level_gain "$work/cut.wav" "RMS Pk dB" "$effect_db") || fail "the sound is silent"
fi
run_sox "$work/cut.wav" -t ogg -C 4 --comment "" "$output" gain "$gain"
