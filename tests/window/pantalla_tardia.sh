#!/usr/bin/env bash
# Real-window start-up on a display that comes up after the game: the game waits
# for it, shows its choice window there, and a SIGTERM (what a session's logout
# sends) still ends it at once.
#
# Usage: bash pantalla_tardia.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

empezar_prueba "$@"
# A display number nobody uses yet.
for ((n = 90; n < 200; n++)); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
export DISPLAY=":$n"
arrancar_juego tardia
# Asleep between two tries: the first one found no display and the game lives on.
entre_intentos() { sigue_vivo "before its display existed"; [ "$(cat /proc/$JUEGO/wchan 2>/dev/null)" = hrtimer_nanosleep ]; }
esperar_que 10 entre_intentos || fallo "the game never waited for its display"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$TRABAJO/xvfb-tardio.log" 2>&1 &
PIDS=("${PIDS[0]}" "$!" "${PIDS[@]:1}")  # the game goes before this display
esperar_eleccion
echo "the choice window showed on the display that came late"

kill -TERM "$JUEGO"
terminado() { ! kill -0 "$JUEGO" 2>/dev/null; }
esperar_que 10 terminado || fallo "SIGTERM did not end the game"
echo "window late-display test passed"
exit 0
