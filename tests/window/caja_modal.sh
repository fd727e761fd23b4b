#!/usr/bin/env bash
# Real-window test: a message box belongs to the game window it came from, in a
# window (or in full screen, as caja_modal_completa.sh asks) under a window manager
# (openbox; icewm, with its task bar, for full screen; both again under fluxbox,
# which maps the box before its frame, so the box must wait to ask for the keyboard).
#
# Openbox is told here to focus no dialog itself, as some managers focus no new window:
# the box must ask for the keyboard as it opens, with no click on the game.
# Players.dat is a folder here, so making the first profile gives a "Not saved" box, its
# exclamation mark on a yellow disc beside its text.
# Moved aside, the box leaves the game's picture behind it, not its own ghost;
# minimised, it comes back; a click on the game beside it leaves the box in front
# with the keyboard, so Return alone answers it, and the game goes on to its menu.
# Under openbox in a window, a box destroyed by another program ends as if cancelled.
#
# Usage: bash caja_modal.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

MODO=${MODO:-ventana}
# Openbox is started here with the test's settings, not replaced by another one: on a
# loaded machine the first one may not let go within the 15 s the second one waits.
GESTOR_PRUEBA=${GESTOR:-openbox}
[ "$GESTOR_PRUEBA" = openbox ] && GESTOR=ninguno
empezar_prueba "$@"
if [ "$MODO" = completa ]; then
    sed -i -e 's/^LastVideoModeId=.*/LastVideoModeId=1/' "$GUARDADO/Game.ini"
    grep -q '^LastVideoModeId=1' "$GUARDADO/Game.ini" || printf '[VideoMode]\nLastVideoModeId=1\n' >>"$GUARDADO/Game.ini"
fi
mkdir "$GUARDADO/Players.dat"
if [ "$GESTOR_PRUEBA" = openbox ]; then
    sed 's#^<applications>#&<application type="dialog"><focus>no</focus></application>#' /etc/xdg/openbox/rc.xml >"$TRABAJO/rc.xml"
    openbox --sm-disable --config-file "$TRABAJO/rc.xml" >"$TRABAJO/gestor.log" 2>&1 &
    PIDS+=("$!")
    esperar_que 60 gestor_listo || fallo "openbox did not start with the test's settings"
    echo "window manager: openbox, with the test's settings"
fi
arrancar_juego modal
if [ "$MODO" = completa ]; then
    esperar_eleccion
    elegir_modo "$ELECCION" 325 210
    read -r ANCHO_P ALTO_P <<<"$(xdotool getdisplaygeometry)"
    RENDER=$(esperar_ventana_de "$ANCHO_P" "$ALTO_P" 60) || fallo "no full-screen render window"
    fijar_imagen "$RENDER" $((ANCHO_P / 2 - 400)) $((ALTO_P / 2 - 300))
else
    jugar_en_ventana
fi

escribir_perfil MODAL
mover 430 465
xdotool mousedown 1
# The game must live through the box's opening (an X error would end it).
abierta() { sigue_vivo "as its box opened"; CAJA=$(ventana_visible "^Not saved$"); }
esperar_que $PLAZO abierta || fallo "no 'Not saved' box for a Players.dat that cannot be written"
xdotool mouseup 1
esperar_que $PLAZO foco_en "$CAJA" || fallo "the box did not take the keyboard as it opened"
# A dialog of the game for the manager, so kept over the game and out of its task list.
xprop -id "$CAJA" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_DIALOG" ||
    fallo "the box is not a dialog for the window manager: $(xprop -id "$CAJA" _NET_WM_WINDOW_TYPE)"
sleep 0.5
captura modal-$MODO-box.png

# The box's own light grey, at client point ($2, $3) of box $1 as the screen shows it.
gris_de_caja() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(geometria "$1")"
    grabar "$TRABAJO/caja.ppm" && [ "$(leer_pixel "$TRABAJO/caja.ppm" $((X + $2)) $((Y + $3)))" = "240 240 240" ]
}
# The box shows in front once its top-left corner inside shows that grey.
al_frente() { gris_de_caja "$CAJA" 4 4; }
esperar_que 10 al_frente || fallo "the box is not in sight" "$(captura modal-$MODO-hidden.png)"
# Its mark on a yellow disc at the left, and its text beside it: dark letters along the disc's rows.
con_icono() {
    local X Y WIDTH HEIGHT SCREEN WINDOW x puntos=()
    eval "$(geometria "$CAJA")"
    grabar "$TRABAJO/icono.ppm" && [ "$(leer_pixel "$TRABAJO/icono.ppm" $((X + 24)) $((Y + 32)))" = "242 191 26" ] || return 1
    for ((x = 58; x < 250; x += 2)); do puntos+=($((X + x)) $((Y + 24))); done
    pixeles $'\n' "$TRABAJO/icono.ppm" "${puntos[@]}" | awk '$1 < 100 && $2 < 100 && $3 < 100 { n++ } END { exit n < 10 }'
}
esperar_que 10 con_icono || fallo "the box shows no yellow disc with its text beside it" "$(captura modal-$MODO-icon.png)"
# In full screen no panel of the desktop comes over the game: its black border shows
# at the bottom left corner of the screen and, once the boxes have gone ($1 = all), in
# the 64-pixel tiles down the top right and top left corners (where Window Maker keeps
# its dock and clip; a manager may put a box there).
sin_paneles() {
    [ "$MODO" != completa ] || [ "${PANEL_CON_CAJA:-0}" = 1 ] || {
        grabar "$TRABAJO/borde.ppm" && es_oscuro "$(leer_pixel "$TRABAJO/borde.ppm" 5 $((ALTO_P - 5)))" 16 &&
            { [ "${1:-}" != all ] || { es_oscuro "$(leer_pixel "$TRABAJO/borde.ppm" $((ANCHO_P - 32)) 32)" 16 &&
                es_oscuro "$(leer_pixel "$TRABAJO/borde.ppm" $((ANCHO_P - 32)) 96)" 16 &&
                es_oscuro "$(leer_pixel "$TRABAJO/borde.ppm" 32 32)" 16; }; }
    }
}
sin_paneles || fallo "a panel of the desktop shows over the full-screen game" "$(captura modal-$MODO-panel.png)"

# A manager that cannot move or minimise a dialog of a full-screen window leaves
# those steps out ($SOLO_CLIC).
[ "${SOLO_CLIC:-0}" = 1 ] || {
# Moved 300 pixels left, the place it left shows the game again (150 pixels in from
# the box's old left edge: past its new right edge, still on the game's picture).
eval "$(geometria "$CAJA")"
ANTES_X=$X
ANTES_Y=$Y
xdotool windowmove "$CAJA" $((X - 300)) "$Y"
movida() { eval "$(geometria "$CAJA")"; ((X <= ANTES_X - 290)); }
esperar_que 10 movida || fallo "the window manager did not move the box"
sin_fantasma() {
    grabar "$TRABAJO/fantasma.ppm" &&
        [ "$(leer_pixel "$TRABAJO/fantasma.ppm" $((ANTES_X + 150)) $((ANTES_Y + 4)))" != "240 240 240" ]
}
esperar_que 10 sin_fantasma || fallo "the box moved aside left its picture on the game window" "$(captura modal-$MODO-ghost.png)"
captura modal-$MODO-moved.png

# Minimised, it comes back with the keyboard.
xdotool windowminimize "$CAJA"
sleep 1
esperar_que 10 al_frente || fallo "the minimised box did not come back" "$(captura modal-$MODO-minimised.png)"
esperar_que 10 foco_en "$CAJA" || fallo "the box came back without the keyboard"
}

# A click on the game beside the box: the box stays in front with the keyboard.
xdotool mousemove $((IMG_X + 700)) $((IMG_Y + 60)) click 1
sleep 1
captura modal-$MODO-clicked.png
al_frente || fallo "a click on the game hid the box" "$(captura modal-$MODO-sunk.png)"
sin_paneles || fallo "after a click on the game a panel shows over it" "$(captura modal-$MODO-panel.png)"
esperar_que 10 foco_en "$CAJA" || fallo "a click on the game took the keyboard from the box"
xdotool key Return
esperar_que 30 ventana_oculta "$CAJA" || fallo "Return did not answer the box after a click on the game"
esperar_que $PLAZO en_menu || fallo "the game did not go on to its menu" "$(captura modal-$MODO-no-menu.png)"

# At the menu ($ACORDE_EN_MENU), the debug code's box as a player meets it: the chord
# typed where the pointer rests, over the middle of the game where the box opens; the
# pointer then goes to the game and, a moment later, a 0.2 s press there (dwm gives the
# keyboard to the window the pointer enters and then sees no click on it); the code
# typed where the pointer is, and a Return typed once the pointer has gone from the box
# onto the game, must answer the box.
if [ "${ACORDE_EN_MENU:-0}" = 1 ]; then
    read -r ANCHO_P ALTO_P <<<"$(xdotool getdisplaygeometry)"
    xdotool mousemove $((ANCHO_P / 2)) $((ALTO_P / 2))
    CAJA=$(acorde) || fallo "the debug chord at the menu asked for no code" "$(captura modal-$MODO-no-code.png)"
    esperar_que 10 pantalla_quieta
    xdotool mousemove $((IMG_X + 100)) $((IMG_Y + 100)) sleep 0.3 mousedown 1 sleep 0.2 mouseup 1
    sleep 0.5
    foco_en "$CAJA" || fallo "after a press on the game the keyboard stayed with the game, not the code box"
    xdotool type --delay 60 "KRSE$(date +%d%m)"
    # Return typed once the pointer has gone from the box onto the game: dwm hands the game
    # the keyboard as the pointer enters it, and the box asks for it back.
    eval "$(geometria "$CAJA")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 10)) sleep 0.5 mousemove $((IMG_X + 100)) $((IMG_Y + 100)) sleep 0.5
    xdotool key Return
    esperar_que 10 ventana_oculta "$CAJA" || fallo "Return did not answer the code box at the menu" "$(captura modal-$MODO-code.png)"
    CAJA=$(esperar_ventana "^Debug$" $PLAZO) || fallo "no message after the debug code"
    esperar_que 10 foco_en "$CAJA" || fallo "the debug message did not take the keyboard"
    # ($GESTOR_LENTO) A manager late to answer as the box closes: stopped as the last
    # Return goes to the box (which holds the keyboard) and going on a tenth of a second
    # after the box has gone, the "above" state it gave the game still set meanwhile. The
    # game asks for full screen anew once the manager has dropped that state, not before.
    TARDE=""
    if [ "${GESTOR_LENTO:-0}" = 1 ]; then
        # Window Maker's own process, the one its first one starts and watches.
        for p in "${PIDS[@]}"; do LENTO=$(pgrep -P "$p" -f -- --for-real) && break; done
        [ -n "${LENTO:-}" ] || fallo "no Window Maker process of the test's to stop"
        trap 'kill -CONT "$LENTO" 2>/dev/null; limpiar' EXIT
        "$BUILD/tests/otro_cliente_x" "$RENDER" tarde "$LENTO" "$CAJA" >"$TRABAJO/tarde.log" 2>&1 &
        TARDE=$!
        esperar_que 10 grep -q stopped "$TRABAJO/tarde.log" || fallo "Window Maker could not be stopped"
    fi
    xdotool key Return
    [ -z "$TARDE" ] || wait "$TARDE" ||
        fallo "with Window Maker late as the box closed: $(grep -v stopped "$TRABAJO/tarde.log")"
    esperar_que 10 ventana_oculta "$CAJA" || fallo "Return did not answer the debug message"
fi

# Under openbox in a window: the debug code's box destroyed by another program (a few
# lines of Xlib built here) ends as if cancelled ("Invalid Code!"), and the game goes on:
# the chord opens a box again, and Escape answers it.
if [ "$GESTOR_PRUEBA" = openbox ] && [ "$MODO" = ventana ]; then
    printf '%s\n' '#include <X11/Xlib.h>' '#include <stdlib.h>' \
        'int main(int c, char** v) { Display* d = XOpenDisplay(0); if (!d || c < 2) return 1;' \
        '  XDestroyWindow(d, strtoul(v[1], 0, 0)); XSync(d, False); return 0; }' >"$TRABAJO/destruir.c"
    cc -o "$TRABAJO/destruir" "$TRABAJO/destruir.c" -lX11 || fallo "the Xlib destroyer does not build"
    CAJA=$(acorde) || fallo "the debug chord asked for no code" "$(captura modal-destroy-no-code.png)"
    "$TRABAJO/destruir" "$CAJA" || fallo "the code box could not be destroyed"
    CAJA=$(esperar_ventana "^Debug$" 10) ||
        fallo "no 'Invalid Code!' after the code box was destroyed by another program" "$(captura modal-destroyed.png)"
    sigue_vivo "after its box was destroyed"
    xdotool key Return
    esperar_que 10 ventana_oculta "$CAJA" || fallo "Return did not answer the message after the destroyed box"
    CAJA=$(acorde) || fallo "after a destroyed box the chord opens no box" "$(captura modal-destroy-again.png)"
    xdotool key Escape
    CAJA=$(esperar_ventana "^Debug$" 10) || fallo "Escape did not answer the code box after a destroyed one"
    xdotool key Return
    esperar_que 10 ventana_oculta "$CAJA" || fallo "Return did not answer the last message"
fi
sleep 1
PANEL_CON_CAJA=0
sin_paneles all || fallo "a panel of the desktop stays over the full-screen game after the boxes" "$(captura modal-$MODO-panel.png)"
# ($ESTADO_COMPLETO) The manager holds the game in its full-screen state again.
completa_para_el_gestor() { xprop -id "$RENDER" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
[ "${ESTADO_COMPLETO:-0}" = 0 ] || esperar_que 5 completa_para_el_gestor ||
    fallo "the game is not full screen again after the boxes: $(xprop -id "$RENDER" _NET_WM_STATE)" "$(captura modal-$MODO-no-full.png)"
sigue_vivo "after the box"
echo "window modal box test ($MODO) passed"
exit 0
