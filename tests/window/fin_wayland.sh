#!/usr/bin/env bash
# Real-window test natively on Wayland (weston, no X display for the game): once play
# has started (the loading screen, where the game asks for the pointer at a place of
# its own) the pointer leaves the game window freely, weston's own cursor drawn over
# its desktop; and when weston goes away under the game, a box open, the game ends
# within 5 s with one line saying the desktop's display went away, naming its
# WAYLAND_DISPLAY. It ends so as well with its loop held in a call that never returns
# (its main thread stopped by a tracer, as a library that spins for good holds it), at
# the video-mode window.
#
# Usage: bash fin_wayland.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

GESTOR=ninguno empezar_prueba "$@"
iniciar_weston
WESTON=${PIDS[-1]}
arrancar_juego_wayland wayland

elegir_ventana_wayland
# The render window's title bar (black with the keyboard, grey without), its picture below.
titulo() {
    local t
    t=$(mancha_de_color 8,7,6 10000 780 820) || t=$(mancha_de_color 48,48,48 10000 780 820) || return 1
    read -r TW TH TX TY <<<"$t"
}
esperar_que $PLAZO titulo || fallo "no render window came" "$(captura wayland-sin-juego.png)"
IMG_X=$((TX + (TW - 800) / 2)) IMG_Y=$((TY + TH))
# "ok" held as a person holds it (a button acts while it sees the button down).
intro() {
    sigue_vivo "at the intros"
    en_carga && return 0
    xdotool mousemove $((IMG_X + 400)) $((IMG_Y + 586)) mousemove_relative 1 0 mousemove_relative -- -1 0
    xdotool sleep 0.2 mousedown 1 sleep 0.2 mouseup 1
    false
}
esperar_que $PLAZO intro ||
    fallo "the intros did not lead to the loading screen with PLAY!" "$(captura wayland-carga.png)"

# The pointer over weston's desktop beside the game window, on its wider side, at two
# places: weston draws its cursor at each in turn (a pointer held inside the window
# shows at neither).
read -r ANCHO _ <<<"$(xdotool getdisplaygeometry)"
LADO=$((TX + TW + 20))
((TX > ANCHO - 16 - TX - TW)) && LADO=20
FUERA_Y=$((TY + 300))
rincon() { recorte "$LADO" $((FUERA_Y - 4)) 180 28; }
hacia() { xdotool mousemove $((LADO + $1)) "$FUERA_Y" mousemove_relative 1 0 mousemove_relative -- -1 0; sleep 0.3; }
hacia 10
CON_10=$(rincon)
hacia 110
[ "$(rincon)" != "$CON_10" ] ||
    fallo "the pointer does not leave the game window" "$(captura wayland-puntero-preso.png)"
captura wayland-puntero-fuera.png
sigue_vivo "with the pointer outside its window"

# weston goes away under the game while a box is open (the debug code's, drawn): no
# loop of a box may outlive its display.
esperar_que $PLAZO codigo_pedido || fallo "the debug chord showed no box" "$(captura wayland-sin-caja.png)"
termina_con_su_pantalla "$JUEGO" "$TRABAJO/wayland.log" weston "$WESTON"
grep -q "display went away (WAYLAND_DISPLAY=$WAYLAND_SOCKET)" "$TRABAJO/wayland.log" ||
    fallo "the line of the display gone does not name WAYLAND_DISPLAY=$WAYLAND_SOCKET"

# A weston anew, and the game's main thread held once the video-mode window shows: the
# holder writes $TRABAJO/retenido when the thread has stopped, and stays its tracer until
# the game ends.
rm -rf "$RUNTIME_WAYLAND"
iniciar_weston
WESTON=${PIDS[-1]}
arrancar_juego_wayland retenido
esperar_que $PLAZO eleccion || fallo "the video-mode window did not show on the second weston"
perl -e '
    my ($tid, $marca) = ($ARGV[0] + 0, $ARGV[1]);
    # ptrace(2) on x86-64: seize the thread, then stop it.
    syscall(101, 0x4206, $tid, 0, 0) == 0 && syscall(101, 0x4207, $tid, 0, 0) == 0 or die "ptrace refused: $!\n";
    waitpid($tid, 0x40000000);
    open(my $f, ">", $marca) or die;
    close $f;
    # Its tracer until it ends, so that its end reaches the shell.
    while (waitpid($tid, 0x40000000) == $tid) { last if ($? & 0x7f) != 0x7f; }
' "$JUEGO" "$TRABAJO/retenido" >"$TRABAJO/tracer.log" 2>&1 &
PIDS+=("$!")
esperar_que 20 test -f "$TRABAJO/retenido" || fallo "the game's main thread could not be held"
termina_con_su_pantalla "$JUEGO" "$TRABAJO/retenido.log" weston "$WESTON"
echo "window native Wayland pointer and end test passed"
exit 0
