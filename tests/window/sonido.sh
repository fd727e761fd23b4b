#!/usr/bin/env bash
# Real-window check of what the game's window sets on the device, its focus and the
# options screen's sliders: SDL's disk audio driver writes the mixed output (16-bit
# signed stereo) to a file, which is read back stretch by stretch. The menu music
# plays on the main menu, is silent while another window has the keyboard and comes
# back with it; the music slider at 0 silences it; with the music silent, the
# pointer entering a button plays its sound, 20 dB lower (a tenth) with the effects
# slider at 80 and not at all at 0; the music slider at 50 brings the music back at
# half its level.
# Each stretch is taken from the file's growth while the game runs, so no fixed
# offsets are assumed, and each slider is pressed with the pointer still.
# The click sound is replaced by ten minutes of silence in a 10 KB FLAC, which the
# game refuses before decoding it: the main menu opens at the game's usual memory.
#
# Usage: bash sonido.sh <path-to-fennowick> <build-dir>
set -u
EXE="$1"
BUILD="$2"
source "$(dirname "$0")/comun.bash"

command -v od >/dev/null 2>&1 || fallo "od is not installed"
preparar_entorno
copiar_ajustes

# Writes to $1 a FLAC file of $2 seconds (at most 2047) of silence, 44100 Hz 16-bit
# stereo, one second a frame, each channel of each frame a constant subframe: a few
# bytes a second, as an encoder stores silence.
flac_silencio() {
    local salida="$1" segundos="$2" total=$(($2 * 44100)) i j c n b s
    local -a crc8 crc16 t
    for ((i = 0; i < 256; i++)); do
        c=$i
        for ((j = 0; j < 8; j++)); do ((c = c & 0x80 ? (c << 1 ^ 0x07) & 0xFF : c << 1 & 0xFF)); done
        crc8[i]=$c
        c=$((i << 8))
        for ((j = 0; j < 8; j++)); do ((c = c & 0x8000 ? (c << 1 ^ 0x8005) & 0xFFFF : c << 1 & 0xFFFF)); done
        crc16[i]=$c
    done
    # "fLaC" and its one metadata block, the stream information: block sizes 44100,
    # frame sizes unknown, 44100 Hz, 2 channels, 16 bits, the sample count, no MD5.
    s='fLaC\x80\x00\x00\x22\xac\x44\xac\x44\x00\x00\x00\x00\x00\x00'
    s+=$(printf '\\x%02x' 0x0a 0xc4 0x42 $((0xf0 | total >> 32 & 0x0f)) $((total >> 24 & 255)) \
        $((total >> 16 & 255)) $((total >> 8 & 255)) $((total & 255)))
    s+=$(printf '\\x00%.0s' {1..16})
    for ((n = 0; n < segundos; n++)); do
        # Sync, fixed block size; block size at the header's end, 44.1 kHz; left and
        # right, 16 bits; the frame number in UTF-8 form; the block size - 1; CRC-8.
        t=(0xff 0xf8 0x79 0x18)
        if ((n < 128)); then t+=($n); else t+=($((0xc0 | n >> 6)) $((0x80 | n & 63))); fi
        t+=(0xac 0x43)
        c=0
        for b in "${t[@]}"; do ((c = crc8[(c ^ b) & 255])); done
        # Two constant subframes of value 0, then the frame's CRC-16.
        t+=($c 0 0 0 0 0 0)
        c=0
        for b in "${t[@]}"; do ((c = (c << 8 & 0xFFFF) ^ crc16[(c >> 8 ^ b) & 255])); done
        t+=($((c >> 8)) $((c & 255)))
        s+=$(printf '\\x%02x' "${t[@]}")
    done
    printf '%b' "$s" >"$salida"
}
flac_silencio "$TRABAJO/Data/Sound/GUI/Button_Click.vks" 600
# With the game's own sounds the main menu peaks at about 160 MB (400 MB in a
# sanitizer build); a decoded copy of the FLAC would take 106 MB, one for each
# button prototype.
LIMITE_MB=400
[ -n "${LSAN_OPTIONS:-}" ] && LIMITE_MB=800

export SDL_AUDIODRIVER=disk
SALIDA="$TRABAJO/salida.raw"
export SDL_DISKAUDIOFILE="$SALIDA"
arrancar_juego sonido

tamano() { stat -c %s "$SALIDA" 2>/dev/null || echo 0; }

# "rms peak" of the samples written between byte offsets $1 and $2.
nivel() {
    local desde=$(($1 - $1 % 4)) hasta=$2
    ((hasta > desde)) || { echo "0 0"; return; }
    od -An -v -td2 -j "$desde" -N $((hasta - desde)) "$SALIDA" |
        awk '{ for (i = 1; i <= NF; i++) { v = $i; s += v * v; n++; if (v < 0) v = -v; if (v > p) p = v } }
             END { if (n == 0) print "0 0"; else printf "%d %d\n", sqrt(s / n), p }'
}

# The output is 44,100 frames of 4 bytes a second. Waits until the game has
# written $1 seconds more of it (what it mixed before a change has gone out).
BYTES_SEGUNDO=176400
crecido() { (($(tamano) >= $1)); }
esperar_audio() {
    esperar_que $PLAZO crecido $(($(tamano) + 10#${1/./} * BYTES_SEGUNDO / 10)) || fallo "the disk audio driver stopped writing"
}

# The level of what the game writes over the next $1 seconds of output (one
# decimal) while the command in the remaining arguments runs (or nothing, with ":").
medir() {
    local segundos="$1" a
    shift
    a=$(tamano)
    "$@"
    esperar_audio "$segundos"
    nivel "$a" "$(tamano)"
}

# Prints and keeps in RMS and PICO the level of the next $2 seconds of output while
# the command in the remaining arguments runs, after $1 seconds for the change before.
oir() {
    local titulo="$1" espera="$2"
    shift 2
    esperar_audio "$espera"
    read -r RMS PICO <<<"$(medir "$@")"
    echo "$titulo: rms $RMS, peak $PICO"
}

# A press on the options screen's slider at ($1, $2), held with the pointer still
# until Game.ini holds the line $3; the pointer then leaves the slider, so a step
# that still sees the button down reads no other value.
deslizar() {
    mover "$1" "$2"
    xdotool mousedown 1
    esperar_que $PLAZO grep -qx "$3" "$GUARDADO/Game.ini" ||
        fallo "the slider did not store $3: $(grep Volume "$GUARDADO/Game.ini" | tr '\n' ' ')"
    xdotool mouseup 1
    mover 660 560
}

# The pointer enters the options screen's "OK" and rests away from it again, each
# place drawn by the game before the next.
rozar_ok() {
    mover 400 484
    mover 660 560
}

# The run is read whole before it starts: bash reads a script as it runs it, and runs
# beside other window tests were seen to skip a stretch of this one.
{
jugar_en_ventana
esperar_que $PLAZO test -s "$SALIDA" || fallo "the disk audio driver wrote nothing to $SALIDA"

crear_perfil QASOUND
sigue_vivo "after the new profile"
PICO_MB=$(awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$JUEGO/status")
echo "peak memory at the main menu: $PICO_MB MB"
((PICO_MB <= LIMITE_MB)) || fallo "the main menu took $PICO_MB MB at its peak (more than $LIMITE_MB MB): the long click sound was decoded"

# The main menu, the pointer on the rainbow, away from every button.
mover 60 60
captura sonido-main-menu.png
oir "main menu" 0.5 2.0 :
((RMS >= 200)) || fallo "the menu music does not reach the device (rms $RMS)"
MUSICA=$RMS

# Another window takes the keyboard: the tune falls silent on the device while the
# game is in the background, and comes back at its level once the game is in front.
otra_ventana
otra_con_foco
oir "another window in front" 0.5 1.0 :
((PICO <= 64)) || fallo "the menu music still reaches the device while another window has the keyboard (peak $PICO)"
xdotool windowactivate --sync "$RENDER" 2>/dev/null
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard back"
oir "the game in front again" 0.5 2.0 :
((RMS * 100 >= MUSICA * 90 && RMS * 100 <= MUSICA * 110)) ||
    fallo "the menu music came back at rms $RMS, not its $MUSICA, once the game was in front again"
kill "$OTRA_PID" 2>/dev/null

# Options, then the music slider to its left end.
ANTES=$(firma_actual)
pulsar 580 244
esperar_otra_pantalla "$ANTES" || fallo "Options led nowhere" "$(captura sonido-no-options.png)"
deslizar 282 360 MusicVolume=0
oir "music at 0" 0.5 1.5 :
((PICO <= 64)) || fallo "music volume 0 still leaves sound on the device (peak $PICO)"

# Entering a button sounds at the sound's own level with the effects at 100, 20 dB
# under it at 80 (pointer x 460 on the slider), and not at all at 0.
oir "hover, effects at 100" 0 0.8 rozar_ok
((PICO >= 500)) || fallo "entering a button makes no sound (peak $PICO)"
LLENO=$PICO
deslizar 460 250 FXVolume=80
oir "hover, effects at 80" 0.5 0.8 rozar_ok
((PICO * 100 >= LLENO * 9 && PICO * 100 <= LLENO * 11)) ||
    fallo "effects volume 80 plays the hover sound at peak $PICO, not a tenth of its $LLENO"
deslizar 282 250 FXVolume=0
oir "hover, effects at 0" 0.5 0.8 rozar_ok
((PICO <= 64)) || fallo "effects volume 0 still lets the hover sound through (peak $PICO)"

# Music back at 50 (pointer x 400): half what it had at 100 (a 2-second stretch of
# the tune holds within 8 % of its level anywhere).
deslizar 400 360 MusicVolume=50
oir "music at 50" 0.5 2.0 :
((RMS * 100 >= MUSICA * 40 && RMS * 100 <= MUSICA * 60)) ||
    fallo "music volume 50 plays the tune at rms $RMS, not half of its $MUSICA"

sigue_vivo "at the end"
echo "window sound test passed"
exit 0
}
