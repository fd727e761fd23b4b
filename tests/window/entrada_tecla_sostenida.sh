#!/usr/bin/env bash
# Real-window test with key auto-repeat on, as on every desktop: keys held down
# when an input box opens type nothing into it and do not answer it.
#
# The debug chord (Ctrl, Shift, B, U, G) is held until the box asking for the code
# opens; then all but G are let go, and G, held on, repeats for over a second. The
# box must still be open, and the code typed after G is let go must be all the box
# holds: the game answers "DebugMode enabled", not "Invalid Code!".
#
# Usage: bash entrada_tecla_sostenida.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

REPETIR_TECLAS=1 empezar_prueba "$@"
arrancar_juego tecleo
jugar_en_ventana
crear_perfil HOLDTYPE

xdotool mousemove --window "$RENDER" 3 300 click 1
esperar_que $PLAZO foco_en "$RENDER" || fallo "a click on the render window did not give it the keyboard"
xdotool keydown ctrl shift b u g
CAJA=$(esperar_ventana "^Debug Command$" $PLAZO) || fallo "the debug chord asked for no code"
xdotool keyup u b shift ctrl
sleep 1.5
ventana_visible "^Debug Command$" | grep -qx "$CAJA" ||
    fallo "the keys held since before the code box opened answered it" "$(captura held-keys-answered.png)"
captura held-keys-input-box.png
xdotool keyup g
# The code of the date the box shows: read right after it opened.
CODIGO="KRSE$(date +%d%m)"
xdotool windowfocus --sync "$CAJA" 2>/dev/null
esperar_que $PLAZO foco_en "$CAJA" || fallo "the code box did not get the keyboard"
xdotool type --delay 60 "$CODIGO"
xdotool key Return
esperar_que $PLAZO ventana_oculta "$CAJA" || fallo "Enter did not close the code box"
VEREDICTO=$(esperar_ventana "^Debug$" 30) || fallo "no message after the debug code"
captura held-keys-verdict.png

# The right end of the message's dark text, in pixels from the box's left edge:
# "DebugMode enabled" reaches well past 120, "Invalid Code!" stops short of it.
fin_del_texto() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(geometria "$1")"
    import -window root -crop "${WIDTH}x40+$X+$Y" -depth 8 txt:- 2>/dev/null | awk -F'[:,()]' '
        NR > 1 && $4 < 110 && $5 < 110 && $6 < 110 && $1 > m { m = $1 } END { print m + 0 }'
}
esperar_que 10 pantalla_quieta
FIN=$(fin_del_texto "$VEREDICTO")
echo "the verdict's text ends at x = $FIN"
((FIN > 120)) || fallo "the held keys typed into the code box: the game said 'Invalid Code!'" \
    "$(captura held-keys-typed.png)"
xdotool windowfocus --sync "$VEREDICTO" 2>/dev/null
xdotool key Return
esperar_que 30 ventana_oculta "$VEREDICTO" || fallo "Enter did not close the verdict"
sigue_vivo "after the boxes"
echo "window held-key input box test passed"
exit 0
