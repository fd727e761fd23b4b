#!/usr/bin/env bash
# Real-window test with key auto-repeat on, as on every desktop: a key held down
# when a message box opens never answers it, however long it repeats; a fresh
# press does.
#
# Players.dat and Game.ini are folders here, so making the first profile fails with
# two "Not saved" boxes, one after the other. Space (the game's speed key) is held
# from before "Accept" is pressed until both are answered: each box must still be
# open after the key has repeated for over a second. The first is answered with
# the mouse, so Space goes on repeating into the second, which a fresh Enter answers.
#
# Usage: bash caja_tecla_sostenida.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

REPETIR_TECLAS=1 empezar_prueba "$@"
mkdir "$GUARDADO/Players.dat"
arrancar_juego sostenida
jugar_en_ventana

escribir_perfil HOLD
# Game.ini was read and written at the start; from now on it cannot be written.
rm -f "$GUARDADO/Game.ini"
mkdir "$GUARDADO/Game.ini"
mover 430 465
xdotool keydown space
xdotool mousedown 1
CAJA=$(esperar_ventana "^Not saved$" $PLAZO) || fallo "no 'Not saved' box for a Players.dat that cannot be written"
xdotool mouseup 1
n=0
while [ -n "$CAJA" ]; do
    n=$((n + 1))
    sleep 1.5
    ventana_visible "^Not saved$" | grep -qx "$CAJA" ||
        fallo "Space held since before 'Not saved' box $n opened answered it" "$(captura held-key-answered.png)"
    captura held-key-box-$n.png
    if ((n == 1)); then
        # "OK", centred 30 pixels above the box's bottom edge.
        eval "$(geometria "$CAJA")"
        xdotool mousemove --window "$CAJA" 210 $((HEIGHT - 30)) click 1
    else
        xdotool windowfocus --sync "$CAJA" 2>/dev/null
        xdotool key Return
    fi
    esperar_que 30 ventana_oculta "$CAJA" || fallo "'Not saved' box $n stayed open after its answer"
    CAJA=$(esperar_ventana "^Not saved$" 5) || CAJA=""
done
xdotool keyup space
((n >= 2)) || fallo "only $n 'Not saved' box for two files that cannot be written"
echo "$n 'Not saved' boxes stayed open while Space repeated, and closed on a click or a fresh Enter"
esperar_que $PLAZO en_menu || fallo "the profile did not lead to the main menu" "$(captura sin-menu.png)"
sigue_vivo "after the boxes"
echo "window held-key box test passed"
exit 0
