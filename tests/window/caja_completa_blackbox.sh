#!/usr/bin/env bash
# Real-window test in full screen under blackbox: a box opened right after another one
# goes ("Invalid Code!" after the debug code's box), with the game's picture shown again
# in between after a press on the game, is drawn whole, its light grey inside and not
# black; and a click on its OK answers it.
#
# Usage: bash caja_completa_blackbox.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

GESTOR=blackbox REPETIR_TECLAS=1 empezar_prueba "$@"
sed -i -e 's/^LastVideoModeId=.*/LastVideoModeId=1/' "$GUARDADO/Game.ini"
arrancar_juego negra
esperar_eleccion
elegir_modo "$ELECCION" 325 210
read -r ANCHO_P ALTO_P <<<"$(xdotool getdisplaygeometry)"
RENDER=$(esperar_ventana_de "$ANCHO_P" "$ALTO_P" 60) || fallo "no full-screen render window"
fijar_imagen "$RENDER" $((ANCHO_P / 2 - 400)) $((ALTO_P / 2 - 300))
esperar_que 10 pantalla_quieta

# A press on the game as long as a person's.
pulsar_juego() { xdotool mousemove $((IMG_X + 100)) $((IMG_Y + 100)) mousedown 1 sleep 0.2 mouseup 1; }
CAJA=$(acorde) || fallo "the debug chord asked for no code"
esperar_que 10 pantalla_quieta
pulsar_juego
xdotool type --delay 60 "WRONG"
xdotool key Return
MENSAJE=$(esperar_ventana "^Debug$" $PLAZO) || fallo "a wrong code showed no message"
sleep 0.5
pulsar_juego
sleep 1
entera() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(geometria "$MENSAJE")"
    grabar "$TRABAJO/caja.ppm" && es_claro "$(leer_pixel "$TRABAJO/caja.ppm" $((X + 20)) $((Y + HEIGHT / 2)))" 230
}
esperar_que 10 entera || fallo "the \"Invalid Code!\" box is black inside" "$(captura negra-caja.png)"
captura negra-caja.png
eval "$(geometria "$MENSAJE")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 31)) sleep 0.2 click 1
esperar_que $PLAZO ventana_oculta "$MENSAJE" || fallo "a click on OK did not answer the message"
sigue_vivo "after the boxes"
echo "window full-screen box under blackbox test passed"
exit 0
