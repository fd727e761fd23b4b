#!/usr/bin/env bash
# Real-window road of a first-time player: the choice window, a double-click on
# the window picture, the intros skipped, "PLAY!", a name typed into the new
# profile's field, "Accept", the main menu greeting the player (screenshot), then
# "Play!", "Casual", help's "OK", the map's "Go!", the info page's "OK" and the
# playing screen (screenshot). The game starts with an empty save folder;
# Players.dat and Game.ini must then hold the new profile.
#
# Usage: bash camino.sh <path-to-fennowick> <build-dir>
set -u
EXE="$1"
BUILD="$2"
source "$(dirname "$0")/comun.bash"

NOMBRE=WINROAD
preparar_entorno
arrancar_juego camino

ELECCION=$(esperar_ventana "^Video Mode$" 60) || fallo "the video-mode window did not appear"
esperar_que 30 ventana_modo_pintada "$ELECCION" || fallo "the video-mode window was never drawn"
# A double-click on the window picture (client 24,88 to 194,338).
elegir_modo "$ELECCION" 110 210
RENDER=$(esperar_ventana_de 800 600 60) || fallo "no 800x600 render window after the double-click"
fijar_imagen "$RENDER"
grep -q '^LastVideoModeId=0' "$GUARDADO/Game.ini" || fallo "LastVideoModeId=0 was not stored"

sigue_vivo "during start-up loading"

crear_perfil "$NOMBRE"
echo "profile created in round $RONDAS"
comprobar_perfil "$NOMBRE"

# The main menu, after its 20-step change.
sleep 1.5
sigue_vivo "after the new profile"
captura main-menu.png

# "Play!" with no saved game leads to the difficulty, "Casual" to help, its "OK" to
# the map, which saves the profile on entry (through a new file: its inode changes).
JUGADORES="$GUARDADO/Players.dat"
ANTES=$(huella "$JUGADORES")
mapa_abierto() { [ "$(huella "$JUGADORES")" != "$ANTES" ]; }
for ((ronda = 1; ronda <= 6; ronda++)); do
    pulsar 580 95
    sleep 0.6
    pulsar 400 315
    sleep 0.6
    pulsar 150 500
    esperar_que 2 mapa_abierto && break
    sigue_vivo "on the road to the map"
done
mapa_abierto || fallo "the map was not reached (Players.dat not saved again)"
echo "map reached in round $ronda"
# Casual is difficulty 0; a new game stands at episode 0, level 0.
for o in 19 20 21 22 23 24; do
    [ "$(byte_de "$JUGADORES" $o)" = 0 ] || fallo "the saved game is not Casual at episode 0, level 0 (byte $o)"
done

# The map's "Go!", then the info page's "OK" (the first level has one). Each press
# waits for the screen it leads to; nothing is pressed twice, since "Quit!" lies
# where "Go!" was once play has begun.
sleep 0.6
captura map.png
ANTES=$(firma_actual)
pulsar 725 565
esperar_otra_pantalla 5 "$ANTES" 1.2 || fallo "the map's Go! led nowhere"
sleep 0.5
captura info-page.png
ANTES=$(firma_actual)
pulsar 150 500
esperar_otra_pantalla 5 "$ANTES" 1.2 || fallo "the info page's OK led nowhere"
# The first fairies walk in after a few seconds.
sleep 5
sigue_vivo "after the map"
captura playing.png

echo "window road test passed"
exit 0
