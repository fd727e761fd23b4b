#!/usr/bin/env bash
# The game started with no desktop display to reach (a text console, a remote shell
# with no DISPLAY, WAYLAND_DISPLAY nor XDG_RUNTIME_DIR) says so in one line and ends
# at once with a failure, trying nothing; with a DISPLAY that does not answer it
# names it, again in one line (no Wayland try to complain of the missing runtime folder), as it
# does when Wayland is asked for by name and no compositor answers.
#
# Usage: bash sin_pantalla.sh <path-to-fennowick> <build-dir>
set -u
EXE="$1"
TRABAJO=$(mktemp -d)
trap 'rm -rf "$TRABAJO"' EXIT
cp "$EXE" "$TRABAJO/fennowick"

# Runs the copy with the environment changes given; sets SALIDA (its stderr) and CODIGO.
arrancar() {
    SALIDA=$(cd "$TRABAJO" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$@" \
        ./fennowick 2>&1 >/dev/null)
    CODIGO=$?
}
una_linea() {
    local que="$1" esperado="$2"
    [ "$CODIGO" != 0 ] || { echo "FAIL: $que: the game reported success"; exit 1; }
    [ "$(printf '%s\n' "$SALIDA" | wc -l)" = 1 ] || { echo "FAIL: $que: not one line but:"; echo "$SALIDA"; exit 1; }
    grep -q "$esperado" <<<"$SALIDA" || { echo "FAIL: $que: the line does not say '$esperado': $SALIDA"; exit 1; }
    echo "$que: $SALIDA"
}

INICIO=$SECONDS
arrancar
una_linea "no display" "no desktop display"
((SECONDS - INICIO <= 1)) || { echo "FAIL: with no display the game took $((SECONDS - INICIO)) s to give up"; exit 1; }
arrancar DISPLAY=:99.7
una_linea "a display that does not answer" "DISPLAY=:99.7"
arrancar SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-97 XDG_RUNTIME_DIR="$TRABAJO"
una_linea "Wayland asked for with no compositor" "wayland not available (WAYLAND_DISPLAY=wayland-97)"
echo "no-display test passed"
exit 0
