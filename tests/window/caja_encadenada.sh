#!/usr/bin/env bash
# Real-window test with key auto-repeat on, as on every desktop: a key held down
# when an input box opens right after another one types nothing into it, a letter
# after the keyboard's layout changed and a keypad digit alike.
#
# A box opened right after another finds no key held in SDL's view (it forgets them
# as the first box goes); only the X server can tell, through the table of where each
# key sits on its keyboard. That table is first made under a Russian layout, whose
# letter keys give Cyrillic letters; the layout is then US again. "ir a nivel" asks
# three numbers in three boxes, one right after the other:
# 1. G is held from before the first box; "1" and Enter answer it, and G, still held,
#    must type nothing into the second;
# 2. keypad 1 (Num Lock on) types into the second, Enter answers it, and keypad 1,
#    still held, must type nothing into the third.
# Before them, the debug code's box takes the code typed and Return after a press on
# the game as long as a person's (the press must not reach the box as one beside its field).
#
# Usage: bash caja_encadenada.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

REPETIR_TECLAS=1 empezar_prueba "$@"
arrancar_juego cadena
jugar_en_ventana
crear_perfil CADENA

enfocar() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    esperar_que $PLAZO foco_en "$1" || fallo "window $1 did not get the keyboard"
}
# The right end of the dark text in the band of box $1's input field (from 45 to
# 20 pixels above its buttons' bottom edge), in pixels from the box's left edge.
fin_del_campo() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(geometria "$1")"
    import -window root -crop "$((WIDTH - 100))x25+$X+$((Y + HEIGHT - 70))" -depth 8 txt:- 2>/dev/null | awk -F'[:,()]' '
        NR > 1 && $4 < 110 && $5 < 110 && $6 < 110 && $1 > m { m = $1 } END { print m + 0 }'
}
# A click on the "OK" of input box $1.
pulsar_ok() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(geometria "$1")"
    xdotool mousemove --window "$1" 280 $((HEIGHT - 28)) click 1
}
# Waits for the box named $1 and prints its id once it holds still.
caja() {
    local c
    c=$(esperar_ventana "$1" $PLAZO) || return 1
    esperar_que 10 pantalla_quieta
    echo "$c"
}

# The debug chord under the Russian layout (the keys B, U and G give и, г and п there).
xdotool mousemove --window "$RENDER" 3 300 click 1
esperar_que $PLAZO foco_en "$RENDER" || fallo "a click on the render window did not give it the keyboard"
setxkbmap ru || fallo "setxkbmap cannot set the Russian layout"
xdotool keydown ctrl shift Cyrillic_i Cyrillic_ghe Cyrillic_pe
CAJA=$(esperar_ventana "^Debug Command$" $PLAZO) || fallo "the debug chord asked for no code under the Russian layout"
xdotool keyup Cyrillic_pe Cyrillic_ghe Cyrillic_i shift ctrl
setxkbmap us
CODIGO="KRSE$(date +%d%m)"
# A 0.2 s press on the game, then the code and Return.
esperar_que 10 pantalla_quieta
xdotool mousemove $((IMG_X + 700)) $((IMG_Y + 60)) mousedown 1 sleep 0.2 mouseup 1
esperar_que $PLAZO foco_en "$CAJA" || fallo "a press on the game took the keyboard from the code box"
xdotool type --delay 60 "$CODIGO"
xdotool key Return
esperar_que $PLAZO ventana_oculta "$CAJA" || fallo "Enter did not close the code box"
CAJA=$(caja "^Debug$") || fallo "no message after the debug code"
enfocar "$CAJA"
xdotool key Return
esperar_que $PLAZO ventana_oculta "$CAJA" || fallo "Enter did not close the debug message"

enfocar "$RENDER"
mostrar_overlay 648 57
xdotool key Num_Lock

# OK on box $CAJA while key $1 is held: the next box, the $2 one, must show nothing
# typed by it after 1.5 s of repeats (screenshot $3); then the key goes up. Sets CAJA
# to that box.
siguiente_sin_tecla() {
    pulsar_ok "$CAJA"
    esperar_que $PLAZO ventana_oculta "$CAJA" || fallo "OK did not answer the box before the $2 box"
    CAJA=$(caja "^Fennowick$") || fallo "no $2 box after OK"
    enfocar "$CAJA"
    sleep 1.5
    FIN=$(fin_del_campo "$CAJA")
    captura "$3"
    xdotool keyup "$1"
    echo "the $2 box's text ends at x = $FIN (the episode box's default at $VACIO)"
    ((FIN <= VACIO + 2)) || fallo "$1 held from the box before typed into the $2 box"
}

# 1. G held from before the first box into the second (the layout changed since the
#    keys were first worked out).
xdotool keydown g
xdotool mousemove --sync $((IMG_X + 676)) $((IMG_Y + 8)) click 1
CAJA=$(caja "^Fennowick$") || fallo "\"ir a nivel\" asked for no episode"
VACIO=$(fin_del_campo "$CAJA")
siguiente_sin_tecla g level cadena-letra.png

# 2. Keypad 1 held from the second box, once it has typed there, into the third.
ANTES=$(fin_del_campo "$CAJA")
xdotool keydown KP_1
tecleado() { (($(fin_del_campo "$CAJA") > ANTES)); }
esperar_que $PLAZO tecleado || fallo "keypad 1 typed nothing into the level box"
siguiente_sin_tecla KP_1 difficulty cadena-teclado.png
enfocar "$CAJA"
xdotool key Escape
esperar_que $PLAZO ventana_oculta "$CAJA" || fallo "Esc did not close the difficulty box"
CAJA=$(caja "^Fennowick$") || fallo "no notice after the difficulty box was cancelled"
enfocar "$CAJA"
xdotool key Return
esperar_que $PLAZO ventana_oculta "$CAJA" || fallo "Enter did not close the notice"
sigue_vivo "after the boxes"
echo "window chained-box test passed"
exit 0
