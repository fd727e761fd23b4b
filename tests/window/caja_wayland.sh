#!/usr/bin/env bash
# Real-window test natively on Wayland (weston, no X display for the game): the
# video-mode window shows its background and a double-click chooses, and six boxes
# in a row answer: the debug code's box cancelled with a click on its Cancel, its
# "Invalid Code!" (whole after a click on the game) by Return, the same box again with a G
# (a key of the chord that opened it) and the code typed, "Invalid Code!" again, and the
# same box answered by the code and Return, and its "DebugMode enabled" by Return. The
# game lives through all of them. Then through
# the same compositor's XWayland, the game an X client of it in a window (where XWayland
# tells other places for a window than the ones it shows): the game's pointer is drawn
# where the pointer is, and clicks answer the code's box and its message.
#
# Usage: bash caja_wayland.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

GESTOR=ninguno empezar_prueba "$@"
iniciar_weston xwayland
arrancar_juego_wayland wayland

elegir_ventana_wayland wayland-eleccion.png

sin_caja() { ! caja; }
# A click on the render window, below its title bar (the frame's own, drawn by the
# game: black while the window has the keyboard, grey without), gives it the keyboard
# again: weston gives it back to no window when a box goes.
al_juego() {
    local t
    t=$(mancha_de_color 8,7,6 10000 780 820) || t=$(mancha_de_color 48,48,48 10000 780 820) || return 1
    read -r TW TH TX TY <<<"$t"
    clic $((TX + 30)) $((TY + TH + 60))
}
# Return answers the message box now in sight (screenshot $1); with $2, after a click on
# the game that leaves it whole in sight. TEXTO is a digest of its text.
aceptar_mensaje() {
    esperar_que $PLAZO mensaje || fallo "no message box came" "$(captura wayland-sin-$1)"
    if [ -n "${2:-}" ]; then
        esperar_que 10 al_juego || fallo "the render window's title bar is not in sight"
        sleep 1
        mensaje || fallo "a click on the game left the message box not whole in sight" "$(captura wayland-tapada-$1)"
    fi
    captura "wayland-$1"
    esperar_que 10 pantalla_quieta
    TEXTO=$(recorte $((X + 5)) $((Y + 5)) $((W - 10)) 30)
    xdotool key Return
    esperar_que $PLAZO sin_caja || fallo "Return did not answer the message" "$(captura wayland-queda-$1)"
    esperar_que 10 al_juego || fallo "the render window's title bar is not in sight" "$(captura wayland-sin-titulo.png)"
}

# 1. The code's box, cancelled by a click on its Cancel, and then "Invalid Code!", still
#    whole after a click on the game.
esperar_que $PLAZO codigo_pedido || fallo "the debug chord showed no box"
captura wayland-codigo.png
esperar_que 10 pantalla_quieta
clic $((X + 367)) $((Y + H - 27))
esperar_que $PLAZO eval '! de_codigo' || fallo "a click on Cancel did not close the code box" "$(captura wayland-cancel.png)"
aceptar_mensaje invalido.png tras-clic
INVALIDO=$TEXTO
# 2. The same box again, a G (held in the chord that opened it) and the code typed: "Invalid Code!".
esperar_que $PLAZO codigo_pedido || fallo "the debug chord showed no second box"
esperar_que 10 pantalla_quieta
xdotool type --delay 60 "gKRSE$(date +%d%m)"
xdotool key Return
aceptar_mensaje otro-invalido.png
[ "$TEXTO" = "$INVALIDO" ] || fallo "the first letter typed after the chord, a key of the chord, was lost"
# 3. The same box again, the code typed and Return: "DebugMode enabled".
esperar_que $PLAZO codigo_pedido || fallo "the debug chord showed no third box"
esperar_que 10 pantalla_quieta
xdotool type --delay 60 "KRSE$(date +%d%m)"
xdotool key Return
aceptar_mensaje habilitado.png
[ "$TEXTO" != "$INVALIDO" ] || fallo "the code did not enable the debug mode"
sleep 1
sigue_vivo "after six boxes"

# 4. Through XWayland (one copy at a time: the native one goes first). Its screen is
# weston's output window, at the same places.
kill "$JUEGO"
wait "$JUEGO" 2>/dev/null
DISPLAY=$XWAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$TRABAJO/fennowick" >"$TRABAJO/xwayland.log" 2>&1 &
JUEGO=$!
PIDS+=("$JUEGO")
MODO_XW=$(DISPLAY=$XWAYLAND_DISPLAY esperar_ventana "^Video Mode$" $PLAZO) || fallo "no video-mode window through XWayland"
# (Its place read anew each time: the window is mapped before weston's frame takes it.)
for ((i = 0; i < 10; i++)); do
    sleep 0.5
    eval "$(DISPLAY=$XWAYLAND_DISPLAY geometria "$MODO_XW")"
    clic $((X + 110)) $((Y + 210)) 2
    DISPLAY=$XWAYLAND_DISPLAY esperar_que 6 ventana_oculta "$MODO_XW" && break
    sigue_vivo "at the video-mode window through XWayland"
done
RENDER=$(DISPLAY=$XWAYLAND_DISPLAY esperar_ventana_de 800 600 $PLAZO) || fallo "no render window through XWayland"
# The pointer to playfield point ($1, $2), moved as clic moves it, and drawn there
# (the window's place read anew each time, as the video-mode window's).
puntero_a() { DISPLAY=$XWAYLAND_DISPLAY fijar_imagen "$RENDER"; xdotool mousemove $((IMG_X + $1)) $((IMG_Y + $2 + 1)) mousemove_relative 0 -1; sleep 0.3; puntero_en "$1" "$2"; }
esperar_que 20 puntero_a 300 200 || fallo "the game's pointer is not drawn where the pointer is" "$(captura xwayland-puntero.png)"
esperar_que $PLAZO codigo_pedido || fallo "the debug chord showed no box through XWayland"
esperar_que 10 pantalla_quieta
clic $((X + 367)) $((Y + H - 27))
esperar_que $PLAZO mensaje || fallo "a click on Cancel did not answer the code box through XWayland" "$(captura xwayland-cancel.png)"
clic $((X + W / 2)) $((Y + H - 31))
esperar_que $PLAZO sin_caja || fallo "a click on OK did not answer the message through XWayland" "$(captura xwayland-ok.png)"
sigue_vivo "after the boxes through XWayland"
echo "window native Wayland box test passed"
exit 0
