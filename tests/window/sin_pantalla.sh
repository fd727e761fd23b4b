#!/usr/bin/env bash
# The game started with no desktop display to reach (a text console, a remote shell
# with no DISPLAY, WAYLAND_DISPLAY nor XDG_RUNTIME_DIR) says so in one line and ends
# at once with a failure, trying nothing; with a DISPLAY that does not answer it
# names it, again in one line (no Wayland try to complain of the missing runtime folder), as it
# does when Wayland is asked for by name and no compositor answers.
# On X, under openbox, what another program does to the game: a drag over its windows that
# offers types that are no atoms leaves it running and answering (and no window of the
# game offers itself as a place to drop on); its render window destroyed ends it with one
# line saying so within a second, a failure and its saves as they were, and the next start
# reaches the video-mode window; its connection cut (xkill) ends it with one line saying
# that, the display still there; and its X server going away gives the line of a display
# gone, naming its DISPLAY.
#
# Usage: bash sin_pantalla.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

empezar_prueba "$@"
OTRO="$BUILD/tests/otro_cliente_x"
[ -x "$OTRO" ] || fallo "no $OTRO (the other program on the display) was built"

# Runs the copy with no display but the environment changes given; sets SALIDA (its
# stderr) and CODIGO.
arrancar() {
    SALIDA=$(cd "$TRABAJO" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$@" \
        ./fennowick 2>&1 >/dev/null)
    CODIGO=$?
}
una_linea() {
    local que="$1" esperado="$2"
    [ "$CODIGO" != 0 ] || fallo "$que: the game reported success"
    [ "$(printf '%s\n' "$SALIDA" | wc -l)" = 1 ] || fallo "$que: not one line but: $SALIDA"
    grep -q "$esperado" <<<"$SALIDA" || fallo "$que: the line does not say '$esperado': $SALIDA"
    echo "$que: $SALIDA"
}

INICIO=$SECONDS
arrancar
una_linea "no display" "no desktop display"
((SECONDS - INICIO <= 1)) || fallo "with no display the game took $((SECONDS - INICIO)) s to give up"
arrancar DISPLAY=:99.7
una_linea "a display that does not answer" "DISPLAY=:99.7"
arrancar SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-97 XDG_RUNTIME_DIR="$TRABAJO"
una_linea "Wayland asked for with no compositor" "wayland not available (WAYLAND_DISPLAY=wayland-97)"

# Now, in microseconds, for fin_del_juego: taken just before the step that must end the game.
ahora_us() { T0=${EPOCHREALTIME//[!0-9]/}; }
# Waits for the game started as $1 to end; sets SALIDA (all it printed), CODIGO and MS, the
# milliseconds from T0 to its log's last write. It must have said its line within $2 seconds:
# the process's own end, after that, is the kernel's and can take long on a busy machine.
fin_del_juego() {
    esperar_que $(($2 + 20)) eval '! kill -0 "$JUEGO" 2>/dev/null' || fallo "$1: the game still runs after $(($2 + 20)) s"
    wait "$JUEGO"
    CODIGO=$?
    SALIDA=$(cat "$TRABAJO/$1.log")
    MS=$((($(date -r "$TRABAJO/$1.log" +%s%N) / 1000 - T0) / 1000))
    ((MS < $2 * 1000)) || fallo "$1: the game said its line after $MS ms, not within $2 s"
}
# A drag over window $1 as a broken drag source makes it; the game must answer a ping after it.
arrastre() {
    xprop -id "$1" XdndAware | grep -q "not found" || fallo "the game's $2 offers itself for drops"
    "$OTRO" "$1" arrastre respuesta || fallo "the game did not outlive a drag over its $2"
    sigue_vivo "after a drag over its $2"
    echo "a drag over its $2: the game answers"
}

arrancar_juego destruida
esperar_eleccion
arrastre "$ELECCION" "video-mode window"
jugar_en_ventana
arrastre "$RENDER" "render window"
# The start-up loading has made the saves it makes where they are missing (the last of
# them, HighScores.dat): on a busy machine it may still be at it.
esperar_que $PLAZO test -e "$GUARDADO/HighScores.dat" || fallo "the start-up loading made no HighScores.dat"
GUARDADOS=$(cd "$GUARDADO" && sha1sum ./*)
ahora_us
"$OTRO" "$RENDER" destruir || fallo "the render window could not be destroyed"
fin_del_juego destruida 1
una_linea "its window destroyed (in $MS ms)" "window was closed by another program (DISPLAY=$DISPLAY)"
[ "$(cd "$GUARDADO" && sha1sum ./*)" = "$GUARDADOS" ] || fallo "the saves changed as the game ended"

arrancar_juego cortada
esperar_eleccion
ahora_us
xkill -id "$ELECCION" >/dev/null || fallo "xkill failed"
fin_del_juego cortada 5
una_linea "its connection cut (in $MS ms)" "cut the game's connection to the desktop's display (DISPLAY=$DISPLAY), which is still there"

arrancar_juego perdida
esperar_eleccion
ahora_us
kill -KILL "${PIDS[0]}"
fin_del_juego perdida 10
# On a machine running other tests, another X server may take the display's number at once:
# the game cannot then be told wrong to find a display still there.
GONE="display went away (DISPLAY=$DISPLAY)"
xdpyinfo >/dev/null 2>&1 && GONE="$GONE\|which is still there" && echo "another X server took $DISPLAY"
una_linea "its X server gone (in $MS ms)" "$GONE"
echo "no-display test passed"
exit 0
