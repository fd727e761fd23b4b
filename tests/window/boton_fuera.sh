#!/usr/bin/env bash
# Real-window test: a press on the game whose release happens over another window
# never eats the next click.
#
# On Options the left button goes down on the picture; another window takes the
# keyboard, the pointer moves onto it and the button comes up there, so the game's
# window never sees the release. That window closes, and one click on "OK" must
# lead back to the main menu.
#
# Usage: bash boton_fuera.sh <path-to-fennowick> <build-dir>
set -u
EXE="$1"
BUILD="$2"
source "$(dirname "$0")/comun.bash"

preparar_entorno
copiar_ajustes
arrancar_juego boton
jugar_en_ventana
crear_perfil BOTONFUERA

en_opciones() { pantalla_con 400,484=90,218,148 560,300=255,194,115 100,300=139,198,255; }
pulsar 580 244
esperar_que $PLAZO en_opciones || fallo "Options did not open" "$(captura sin-opciones.png)"
esperar_que $PLAZO pantalla_quieta

# The other window, away from the game's (at the top left of the screen).
xmessage -geometry +900+700 "another window" >/dev/null 2>&1 &
OTRA_PID=$!
PIDS+=("$OTRA_PID")
OTRA=$(esperar_ventana "^xmessage$" 30) || fallo "no other window came up"
# Pressed on a bare spot of the picture, let go over the other window once it has the keyboard.
mover 100 300
xdotool mousedown 1
un_paso 100 300
xdotool windowfocus --sync "$OTRA" 2>/dev/null
esperar_que 30 foco_en "$OTRA" || fallo "the other window did not get the keyboard"
xdotool mousemove --window "$OTRA" 5 5
sleep 0.3
xdotool mouseup 1
sleep 0.3
kill "$OTRA_PID" 2>/dev/null
esperar_que 30 ventana_oculta "$OTRA" || fallo "the other window stayed"
captura boton-fuera-otra-cerrada.png

# One click on "OK" (Options stays on the screen meanwhile).
en_opciones || fallo "Options left the screen while the button was down" "$(captura opciones-perdidas.png)"
mover 400 484
xdotool click 1
esperar_que 10 en_menu || fallo "the first click on OK after a release over another window was lost" \
    "$(captura click-perdido.png)"
echo "the first click after a release over another window counted"
sigue_vivo "after the clicks"
echo "window button test passed"
exit 0
