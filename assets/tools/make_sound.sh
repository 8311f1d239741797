#!/usr/bin/env bash
# Regenerate every sound of Memory Parade with sox (Debian packages: sox,
# libsox-fmt-all for the OGG Vorbis writer).
#
#   bash assets/tools/make_sound.sh
#
# Effects: WAV, 16-bit, 44.1 kHz, mono, peaks at -6 dBFS.
# Music:   OGG Vorbis, mono, peaks at -12 dBFS, one seamless loop.
# "sox -R" seeds sox's random generators (noise, dither, Ogg serial) with a
# fixed value, so the same sox gives byte-identical files on every run.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$(dirname "$HERE")/Audio"
mkdir -p "$OUT"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

RATE=44100
SOX=(sox -R -V2)
FMT=(-r "$RATE" -c 1 -b 16 -e signed-integer)
# the null input needs the rate too: synth reads sample counts ("9450s") at it
NULL=(-r "$RATE" -c 1 -n)

# note FILE SAMPLES SYNTH-ARGS...   one clip of exactly SAMPLES samples
# (frequency sweeps use ':' linear; the '/' form misbehaves for some shapes)
# (a fade whose stop position comes early shortens the clip; pad it back out)
note() {
  local file="$1" len="$2"; shift 2
  "${SOX[@]}" "${NULL[@]}" "${FMT[@]}" "$file.raw.wav" synth "${len}s" "$@"
  local have
  have="$(soxi -s "$file.raw.wav")"
  if ((have < len)); then
    "${SOX[@]}" "$file.raw.wav" "$file" pad 0 "$((len - have))s"
    rm -f "$file.raw.wav"
  else
    mv "$file.raw.wav" "$file"
  fi
}

# rest FILE SAMPLES
rest() {
  "${SOX[@]}" "${NULL[@]}" "${FMT[@]}" "$1" trim 0 "${2}s"
}

# finish_fx IN OUT   effects end at -6 dBFS peak
finish_fx() {
  "${SOX[@]}" "$1" "${FMT[@]}" "$2" gain -6 highpass 20 norm -6
}

# ------------------------------------------------------------------ music
# 140 beats a minute, an eighth note is 9450 samples; 16 bars of 4/4 make
# 128 eighths = 1,209,600 samples = 27.43 s.
E=9450
BARS=16
LOOP=$((E * 8 * BARS))

octave_up() { echo "${1%?}$((${1: -1} + 1))"; }

# melody voice: a plucked tone with a quieter, fading sine an octave up
mel_note() {  # FILE NOTE EIGHTHS
  local n=$(($3 * E))
  note "$1.p.wav" "$n" pluck "$2" vol 0.5 fade q 0.004 "${n}s" 0.05
  note "$1.s.wav" "$n" sine "$(octave_up "$2")" vol 0.5 fade l 0.004 "${n}s" "$((n - 200))s"
  "${SOX[@]}" -m -v 1 "$1.p.wav" -v 0.3 "$1.s.wav" "$1"
}
# bass voice: a round triangle with a sine, quick decay
bass_note() {  # FILE NOTE EIGHTHS
  local n=$(($3 * E))
  note "$1" "$n" triangle "$2" synth "${n}s" sine mix "$2" \
    vol 0.5 fade q 0.006 "${n}s" 0.12
}

# build_track NAME VOICE TOKENS...   tokens are NOTE:EIGHTHS or R:EIGHTHS
build_track() {
  local name="$1" voice="$2"; shift 2
  local parts=() tok pitch len f
  for tok in "$@"; do
    pitch="${tok%%:*}"; len="${tok##*:}"
    f="$TMP/${voice}_${pitch}_${len}.wav"
    if [[ ! -f "$f" ]]; then
      if [[ "$pitch" == R ]]; then rest "$f" $((len * E)); else "$voice" "$f" "$pitch" "$len"; fi
    fi
    parts+=("$f")
  done
  "${SOX[@]}" "${parts[@]}" "$TMP/$name.wav"
}

# C major pentatonic tune (C D E G A) over C Am F G
MELODY=(
  E5:1 G5:1 A5:1 G5:1 E5:2 C5:2      D5:1 E5:1 C5:1 A4:1 C5:2 R:2
  A4:1 C5:1 D5:1 E5:1 G5:2 E5:2      D5:2 E5:1 D5:1 G4:2 R:2
  E5:1 G5:1 A5:1 G5:1 E5:2 C5:2      D5:1 E5:1 G5:1 A5:1 C6:2 A5:2
  G5:1 A5:1 G5:1 E5:1 D5:2 E5:1 D5:1 C5:4 R:2 G4:1 A4:1
  A5:2 C6:2 A5:1 G5:1 E5:2           G5:2 E5:1 D5:1 C5:2 E5:2
  A5:2 C6:2 D6:1 C6:1 A5:2           G5:4 R:2 E5:1 G5:1
  A5:1 G5:1 E5:1 G5:1 A5:2 C6:2      A5:1 G5:1 E5:1 D5:1 C5:2 A4:2
  C5:1 D5:1 E5:1 G5:1 D5:2 E5:1 D5:1 C5:4 R:4
)
CHORDS=(C Am F G  C Am F G  F C F G  C Am G C)

bass_bar() {  # root, fifth, octave, fifth in quarter notes
  case "$1" in
    C)  echo C3:2 G3:2 C4:2 G3:2 ;;
    Am) echo A2:2 E3:2 A3:2 E3:2 ;;
    F)  echo F2:2 C3:2 F3:2 C3:2 ;;
    G)  echo G2:2 D3:2 G3:2 D3:2 ;;
  esac
}
BASS=()
for c in "${CHORDS[@]}"; do
  read -r -a bar <<<"$(bass_bar "$c")"
  BASS+=("${bar[@]}")
done

build_track melody mel_note "${MELODY[@]}"
build_track bass bass_note "${BASS[@]}"

# drums: soft kick on beats 1 and 3, a light shaker on the off-beats
note "$TMP/kick.wav" "$E" sine 150:45 vol 0.8 fade q 0.002 "${E}s" 0.18
note "$TMP/hat.wav" "$E" whitenoise vol 0.35 highpass 6000 fade q 0.001 0.04 0.035
rest "$TMP/e.wav" "$E"
"${SOX[@]}" "$TMP/kick.wav" "$TMP/hat.wav" "$TMP/e.wav" "$TMP/hat.wav" \
            "$TMP/kick.wav" "$TMP/hat.wav" "$TMP/e.wav" "$TMP/hat.wav" \
            "$TMP/drumbar.wav"
"${SOX[@]}" "$TMP/drumbar.wav" "$TMP/drums.wav" repeat $((BARS - 1))

"${SOX[@]}" -m -v 1.0 "$TMP/melody.wav" -v 0.45 "$TMP/bass.wav" -v 0.3 "$TMP/drums.wav" \
  -e floating-point -b 32 "$TMP/mix.wav"

# A touch of room: reverb three copies back to back and keep the middle one, so
# the tail of the loop's end rings into its start and the loop point is seamless.
"${SOX[@]}" "$TMP/mix.wav" "$TMP/mix.wav" "$TMP/mix.wav" -e floating-point -b 32 "$TMP/mix3.wav"
"${SOX[@]}" "$TMP/mix3.wav" -e floating-point -b 32 "$TMP/wet3.wav" gain -6 reverb 25 50 60 channels 1
"${SOX[@]}" "$TMP/wet3.wav" "$TMP/wet.wav" trim "${LOOP}s" "${LOOP}s"
"${SOX[@]}" "$TMP/wet.wav" -r "$RATE" -c 1 -b 16 "$TMP/bgm.wav" norm -12
"${SOX[@]}" "$TMP/bgm.wav" -C 3 "$OUT/Bgm.ogg"

# ------------------------------------------------------------------ effects

# Sorce: score counting ticks, 5 per 0.5 s; the clip is exactly 22050 samples
# and each tick starts and ends in silence, so it loops without a seam.
T=4410
note "$TMP/t1.wav" "$T" sine 2093 synth "${T}s" square mix 4186 vol 0.6 lowpass 7000 \
  fade q 0.001 0.03 0.026
note "$TMP/t2.wav" "$T" sine 2637 synth "${T}s" square mix 5274 vol 0.6 lowpass 7000 \
  fade q 0.001 0.03 0.026
"${SOX[@]}" "$TMP/t1.wav" "$TMP/t2.wav" "$TMP/t1.wav" "$TMP/t2.wav" "$TMP/t1.wav" "$TMP/tick.wav"
finish_fx "$TMP/tick.wav" "$OUT/Sorce.wav"

# Right: a bright rising C6-E6-G6 with a ringing top note
note "$TMP/r1.wav" 4851 pluck C6 synth 4851s sine mix C7 fade q 0.003 4851s 0.03
note "$TMP/r2.wav" 4851 pluck E6 synth 4851s sine mix E7 fade q 0.003 4851s 0.03
note "$TMP/r3.wav" 19845 pluck G6 synth 19845s sine mix G7 fade q 0.003 19845s 0.35
"${SOX[@]}" "$TMP/r1.wav" "$TMP/r2.wav" "$TMP/r3.wav" "$TMP/right.wav"
finish_fx "$TMP/right.wav" "$OUT/Right.wav"

# Wrong: two falling "uh-oh" notes, a bright reedy saw with its octave, set in
# the range a phone speaker plays (fundamentals 392 to 262 Hz, nothing kept
# below 250 Hz), so it still sounds full on a phone
note "$TMP/w1.wav" 7938 sawtooth 392:370 synth 7938s square mix 784:740 \
  vol 0.5 lowpass 3200 fade q 0.004 7938s 0.04
note "$TMP/w2.wav" 15876 sawtooth 311:262 synth 15876s square mix 622:523 \
  vol 0.5 lowpass 2800 tremolo 9 30 fade q 0.004 15876s 0.2
rest "$TMP/wgap.wav" 1323
"${SOX[@]}" "$TMP/w1.wav" "$TMP/wgap.wav" "$TMP/w2.wav" "$TMP/wrong.raw.wav" highpass 250 highpass 250
finish_fx "$TMP/wrong.raw.wav" "$OUT/Wrong.wav"

# Button: an 80 ms pop, a quick downward sine sweep with a hint of click
note "$TMP/button.wav" 3528 sine 1500:380 synth 3528s sine mix 3000:760 \
  vol 0.8 fade q 0.001 3528s 0.06
finish_fx "$TMP/button.wav" "$OUT/Button.wav"

# Switch: two short rising blips
note "$TMP/s1.wav" 2646 square 880 vol 0.5 lowpass 3000 fade q 0.002 2646s 0.03
note "$TMP/s2.wav" 3528 square 1320 vol 0.5 lowpass 3000 fade q 0.002 3528s 0.045
"${SOX[@]}" "$TMP/s1.wav" "$TMP/s2.wav" "$TMP/switch.wav"
finish_fx "$TMP/switch.wav" "$OUT/Switch.wav"

# NewStartLevel: a short brassy fanfare, G4 C5 E5 G5 then a held C major chord
brass() {  # FILE SAMPLES NOTE FADEOUT
  note "$1" "$2" sawtooth "$3" synth "${2}s" square mix "$3" \
    vol 0.5 lowpass 2600 fade q 0.01 "${2}s" "$4"
}
brass "$TMP/f1.wav" 4410 G4 0.02
brass "$TMP/f2.wav" 4410 C5 0.02
brass "$TMP/f3.wav" 4410 E5 0.02
brass "$TMP/f4.wav" 6615 G5 0.03
CH=33075
"${SOX[@]}" -r "$RATE" -c 4 -n -e floating-point -b 32 "$TMP/chord4.wav" \
  synth "${CH}s" sawtooth C5 sawtooth E5 sawtooth G5 sawtooth C6 trim 0 "${CH}s"
"${SOX[@]}" "$TMP/chord4.wav" "${FMT[@]}" "$TMP/chord.wav" remix - \
  vol 0.5 lowpass 2600 tremolo 6 20 fade q 0.01 "${CH}s" 0.45
"${SOX[@]}" "$TMP/f1.wav" "$TMP/f2.wav" "$TMP/f3.wav" "$TMP/f4.wav" "$TMP/chord.wav" "$TMP/fanfare.wav"
finish_fx "$TMP/fanfare.wav" "$OUT/NewStartLevel.wav"

# Pickup: a soft, round "bloop" rising an octave, quieter than the clicks
note "$TMP/pickup.wav" 5292 sine 620:1240 synth 5292s sine mix 1240:2480 \
  vol 0.7 fade h 0.005 5292s 0.08
"${SOX[@]}" "$TMP/pickup.wav" "${FMT[@]}" "$OUT/Pickup.wav" gain -6 highpass 20 norm -12

# Tick: a short wooden knock for each of a countdown's last seconds
note "$TMP/tick1.wav" 2646 sine 1760:1320 synth 2646s pinknoise mix \
  vol 0.8 lowpass 5000 fade q 0.001 2646s 0.05
finish_fx "$TMP/tick1.wav" "$OUT/Tick.wav"

# Fanfare: the end of the whole game, a brassy rising call and a long
# shimmering C major chord
brass "$TMP/g1.wav" 3308 C5 0.02
brass "$TMP/g2.wav" 3308 C5 0.02
brass "$TMP/g3.wav" 3308 C5 0.02
brass "$TMP/g4.wav" 8820 G5 0.04
brass "$TMP/g5.wav" 4410 E5 0.02
brass "$TMP/g6.wav" 11025 G5 0.03
CH2=52920
"${SOX[@]}" -r "$RATE" -c 4 -n -e floating-point -b 32 "$TMP/chord4b.wav" \
  synth "${CH2}s" sawtooth C5 sawtooth E5 sawtooth G5 sawtooth C6 trim 0 "${CH2}s"
"${SOX[@]}" "$TMP/chord4b.wav" "${FMT[@]}" "$TMP/chordb.wav" remix - \
  vol 0.5 lowpass 3000 tremolo 7 25 fade q 0.01 "${CH2}s" 0.8
"${SOX[@]}" "$TMP/g1.wav" "$TMP/g2.wav" "$TMP/g3.wav" "$TMP/g4.wav" "$TMP/g5.wav" "$TMP/g6.wav" \
  "$TMP/chordb.wav" "$TMP/fanfare2.wav"
finish_fx "$TMP/fanfare2.wav" "$OUT/Fanfare.wav"

for f in Bgm.ogg Sorce.wav Right.wav Wrong.wav Button.wav Switch.wav NewStartLevel.wav Pickup.wav Tick.wav \
         Fanfare.wav; do
  printf '%-18s %6.2f s  %7d bytes\n' "$f" "$(soxi -D "$OUT/$f")" "$(stat -c %s "$OUT/$f")"
done
