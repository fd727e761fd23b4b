#!/usr/bin/env bash
# Real-window road of a first-time player: the choice window, a double-click on
# the window picture, the intros skipped, "PLAY!", a name typed into the new
# profile's field, "Accept", the main menu greeting the player (screenshot), then
# "Play!", "Casual", help's "OK", the map's "Go!", the info page's "OK" and the
# playing screen (screenshot). The game starts with an empty save folder;
# Players.dat and Game.ini must then hold the new profile.
#
# Usage: bash camino.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

NOMBRE=WINROAD
preparar_entorno "$@"
arrancar_juego camino

# A double-click on the window picture (client 24,88 to 194,338).
jugar_en_ventana
grep -q '^LastVideoModeId=0' "$GUARDADO/Game.ini" || fallo "LastVideoModeId=0 was not stored"

sigue_vivo "during start-up loading"

crear_perfil "$NOMBRE"
comprobar_perfil "$NOMBRE"
sigue_vivo "after the new profile"
captura main-menu.png

# "Play!" with no saved game leads to the difficulty, "Casual" to help, its "OK" to
# the map, which saves the profile on entry (through a new file: its inode changes).
# Each press waits for the screen it leads to.
JUGADORES="$GUARDADO/Players.dat"
HUELLA=$(huella "$JUGADORES")
mapa_abierto() { [ "$(huella "$JUGADORES")" != "$HUELLA" ]; }
ANTES=$(firma_actual)
pulsar 580 95
esperar_otra_pantalla "$ANTES" || fallo "Play! led nowhere" "$(captura no-difficulty.png)"
ANTES=$(firma_actual)
pulsar 400 315
esperar_otra_pantalla "$ANTES" || fallo "Casual led nowhere" "$(captura no-help.png)"
pulsar 150 500
esperar_que $PLAZO mapa_abierto || fallo "the map was not reached (Players.dat not saved again)"
# Casual is difficulty 0; a new game stands at episode 0, level 0.
for o in 19 20 21 22 23 24; do
    [ "$(byte_de "$JUGADORES" $o)" = 0 ] || fallo "the saved game is not Casual at episode 0, level 0 (byte $o)"
done

# The map's "Go!", then the info page's "OK" (the first level has one). Each press
# waits for the screen it leads to; nothing is pressed twice, since "Quit!" lies
# where "Go!" was once play has begun.
esperar_que $PLAZO pantalla_quieta || fallo "the map never settled"
captura map.png
ANTES=$(firma_actual)
pulsar 725 565
esperar_otra_pantalla "$ANTES" || fallo "the map's Go! led nowhere"
captura info-page.png
ANTES=$(firma_actual)
pulsar 150 500
esperar_otra_pantalla "$ANTES" || fallo "the info page's OK led nowhere"
# The first fairies walk in after a few seconds: the road's pixels change.
CAMINO=$(recorte "$IMG_X" $((IMG_Y + 200)) 800 290)
esperar_que $PLAZO recorte_otro "$IMG_X" $((IMG_Y + 200)) 800 290 "$CAMINO" || fallo "no fairy walked in"
sigue_vivo "after the map"
captura playing.png

echo "window road test passed"
exit 0
