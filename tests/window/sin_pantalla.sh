#!/usr/bin/env bash
# The game started with no desktop display to reach (a text console, a remote shell
# with no DISPLAY, WAYLAND_DISPLAY nor XDG_RUNTIME_DIR) says so in one line and ends
# at once with a failure, trying nothing; with a DISPLAY that does not answer it
# names it, again in one line (no Wayland try to complain of the missing runtime folder), as it
# does when Wayland is asked for by name and no compositor answers. On an X server that
# answers, an X error no trap catches (another program destroys the game's window) costs the
# game nothing: it is told in one line and the game runs on, with no line of a display gone;
# the server going away under the game then gives that line, naming its DISPLAY.
#
# Usage: bash sin_pantalla.sh <path-to-fennowick> <build-dir>
set -u
EXE="$1"
TRABAJO=$(mktemp -d)
XVFB=""
JUEGO=""
trap 'for p in $JUEGO $XVFB; do kill -KILL "$p" 2>/dev/null; done; rm -rf "$TRABAJO"' EXIT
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

# An X server of its own, on a display it picks, with no window manager.
mkfifo "$TRABAJO/display.fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$TRABAJO/display.fifo" >/dev/null 2>&1 &
XVFB=$!
read -r -t 60 N <"$TRABAJO/display.fifo" || { echo "FAIL: Xvfb did not start"; exit 1; }
# Starts the copy on it, its stderr in $TRABAJO/juego.log; sets VENTANA to its first window.
en_x() {
    (cd "$TRABAJO" && DISPLAY=":$N" SDL_AUDIODRIVER=dummy exec ./fennowick 2>juego.log >/dev/null) &
    JUEGO=$!
    VENTANA=$(DISPLAY=":$N" timeout 60 xdotool search --sync --name "Video Mode" 2>/dev/null | head -1)
    [ -n "$VENTANA" ] || { echo "FAIL: no window of the game on :$N"; exit 1; }
}
# Waits up to 10 s for the game to end; sets SALIDA and CODIGO as arrancar does.
fin_en_x() {
    local i
    for ((i = 0; i < 100; i++)); do kill -0 "$JUEGO" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$JUEGO" 2>/dev/null && { echo "FAIL: $1: the game still runs"; exit 1; }
    wait "$JUEGO"
    CODIGO=$?
    SALIDA=$(cat "$TRABAJO/juego.log")
}
en_x
DISPLAY=":$N" xdotool windowclose "$VENTANA"
# The game's next request about its window is refused: it must be told, and the game go on.
for ((i = 0; i < 100; i++)); do
    kill -0 "$JUEGO" 2>/dev/null ||
        { echo "FAIL: an X error with the server up ended the game: $(cat "$TRABAJO/juego.log")"; exit 1; }
    grep -q "X server refused" "$TRABAJO/juego.log" && break
    sleep 0.1
done
sleep 0.5
kill -0 "$JUEGO" 2>/dev/null ||
    { echo "FAIL: an X error with the server up ended the game: $(cat "$TRABAJO/juego.log")"; exit 1; }
SALIDA=$(cat "$TRABAJO/juego.log")
grep -q "X server refused a request" <<<"$SALIDA" && ! grep -q "went away" <<<"$SALIDA" ||
    { echo "FAIL: an X error with the server up was not told as such: $SALIDA"; exit 1; }
echo "X error with the server up: $(head -1 <<<"$SALIDA")"
kill -KILL "$XVFB"
fin_en_x "its X server gone"
SALIDA=$(grep -v "X server refused a request" <<<"$SALIDA")
una_linea "its X server gone" "display went away (DISPLAY=:$N)"
echo "no-display test passed"
exit 0
