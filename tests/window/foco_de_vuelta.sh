#!/usr/bin/env bash
# Real-window test under a window manager: the first click after another window had
# the focus acts where it is made, though the pointer jumps there with no motion in
# the game's window before it (as a touch screen, a tablet or a remote desktop moves it).
#
# Each time the left button goes down on the game and another window (an xmessage
# beside it) takes the keyboard; then:
# 1. the button comes up over that window, which goes away: one jump-and-click on
#    "How to play" opens the help;
# 2. the button comes up over that window, the pointer goes to the desktop, and the
#    game gets the keyboard back with no pointer entry (as by Alt+Tab): one
#    jump-and-click on the help's "OK" leads back to the main menu;
# 3. the game gets the keyboard back while the button is still held, and the button
#    comes up over the other window: one jump-and-click on "How to play" opens the
#    help again.
#
# Usage: bash foco_de_vuelta.sh <path-to-fennowick> <build-dir>
set -u
EXE="$1"
BUILD="$2"
source "$(dirname "$0")/comun.bash"

preparar_entorno
copiar_ajustes
arrancar_juego foco
jugar_en_ventana
crear_perfil FOCO
esperar_que $PLAZO pantalla_quieta

# The other window, to the right of the game's; its pid in OTRA_PID, its id in OTRA.
eval "$(geometria "$RENDER")"
OTRA_X=$((X + WIDTH + 40))
otra_ventana() {
    xmessage -geometry "+$OTRA_X+100" "another window" >/dev/null 2>&1 &
    OTRA_PID=$!
    PIDS+=("$OTRA_PID")
    OTRA=$(esperar_ventana "^xmessage$" 30) || fallo "no other window came up"
}
# The button goes down on bare playfield point ($1, $2) and the other window takes the keyboard.
pulsar_y_perder_foco() {
    otra_ventana
    mover "$1" "$2"
    xdotool mousedown 1
    un_paso "$1" "$2"
    xdotool windowfocus --sync "$OTRA" 2>/dev/null
    esperar_que 30 foco_en "$OTRA" || fallo "the other window did not get the keyboard"
    xdotool mousemove --window "$OTRA" 5 5
    sleep 0.3
}
cerrar_otra() {
    kill "$OTRA_PID" 2>/dev/null
    esperar_que 30 ventana_oculta "$OTRA" || fallo "the other window stayed"
}
# One click at client point ($1, $2) of the game, the pointer jumping there; true once
# the screen has changed.
saltar_y_pulsar() {
    local antes
    antes=$(firma_actual)
    xdotool mousemove --window "$RENDER" "$1" "$2" click 1
    esperar_que 10 otra_pantalla "$antes" && esperar_que $PLAZO pantalla_quieta
}
en_ayuda() { pantalla_con 150,498=90,218,148 530,300=255,254,255 150,99=255,173,82; }

# 1. Let go over the other window, which goes.
pulsar_y_perder_foco 100 300
xdotool mouseup 1
sleep 0.3
cerrar_otra
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard back when the other window went"
saltar_y_pulsar 580 204 && en_ayuda ||
    fallo "the first click after a release over a window that went was lost" "$(captura foco-1.png)"
echo "1: the first click after a release over another window acted where it was made"

# 2. Let go over the other window; the keyboard comes back with the pointer outside the game.
pulsar_y_perder_foco 5 300
xdotool mouseup 1
xdotool mousemove $((OTRA_X + 150)) 600
sleep 0.3
xdotool windowactivate --sync "$RENDER" 2>/dev/null
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard back"
saltar_y_pulsar 150 498 && en_menu ||
    fallo "the first click after the keyboard came back with no pointer entry was lost" "$(captura foco-2.png)"
cerrar_otra
echo "2: the first click after the keyboard came back with no pointer entry acted where it was made"

# 3. The keyboard comes back while the button is held; it comes up over the other window.
pulsar_y_perder_foco 100 300
xdotool windowactivate --sync "$RENDER" 2>/dev/null
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard back under a held button"
sleep 0.3
xdotool mouseup 1
sleep 0.3
saltar_y_pulsar 580 204 && en_ayuda ||
    fallo "the first click after the keyboard came back under a held button was lost" "$(captura foco-3.png)"
cerrar_otra
echo "3: the first click after the keyboard came back under a held button acted where it was made"

sigue_vivo "after the clicks"
echo "window focus-back test passed"
exit 0
