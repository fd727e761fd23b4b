#!/usr/bin/env bash
# Real-window input test: a click whose release comes while a message box is open
# leaves no button held down in the game, and instant clicks (press and release in
# one go, as touchpads and remote desktops send them) all count.
#
# Players.dat is a folder here, so making the first profile fails with a "Not
# saved" box that opens while "Accept" is still held. The release goes to that
# box's time. Then a press on the box is let go over the game while the box is off
# the screen (its hold on the pointer ended): one click on the box's OK must still
# answer it. The boxes that follow answered with Enter, the main menu must not open
# "Options" by itself when the pointer only rests on it. Then "Options" and its "OK" are
# clicked instantly ten times in turn, each click leading to the other screen.
#
# Usage: bash entrada.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

empezar_prueba "$@"
mkdir "$GUARDADO/Players.dat"
arrancar_juego entrada
jugar_en_ventana

# To the new profile's "Accept", pressed; the box comes before the release.
escribir_perfil BOXCLICK
mover 430 465
xdotool mousedown 1
CAJA=$(esperar_ventana "^Not saved$" $PLAZO) || fallo "no 'Not saved' box for a Players.dat that cannot be written"
xdotool mouseup 1
captura box-during-click.png
# A press on the box whose hold the server stops tying to the box (the box taken off
# the screen and put back meanwhile, as a desktop switch or the box itself does),
# let go over the game: the box must not go on holding that button, so that one
# click on its OK answers it.
esperar_que 10 pantalla_quieta
eval "$(geometria "$CAJA")"
xdotool mousemove $((X + 4)) $((Y + 4)) sleep 0.3 mousedown 1 sleep 0.3
xdotool windowunmap --sync "$CAJA"
xdotool mousemove $((IMG_X + 700)) $((IMG_Y + 60)) sleep 0.3 mouseup 1 sleep 0.3
xdotool windowmap --sync "$CAJA"
CAJA=$(esperar_ventana "^Not saved$" 10) || fallo "the 'Not saved' box did not come back on the screen"
eval "$(geometria "$CAJA")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 31)) sleep 0.3 click 1
esperar_que 10 ventana_oculta "$CAJA" ||
    fallo "one click on OK did not answer the box: it still held a button let go over the game" \
        "$(captura box-held-button.png)"
# Every box that follows is answered with Enter.
while CAJA=$(esperar_ventana "^Not saved$" 5); do
    xdotool windowfocus --sync "$CAJA" 2>/dev/null
    xdotool key Return
    esperar_que 30 ventana_oculta "$CAJA" || fallo "Enter did not close the 'Not saved' box"
done
esperar_que $PLAZO en_menu || fallo "the profile did not lead to the main menu" "$(captura sin-menu.png)"

# The pointer only rests on "Options": the menu stays.
en_opciones() { pantalla_con 400,484=90,218,148 560,300=255,194,115 100,300=139,198,255; }
mover 580 244
un_paso 580 244
un_paso 580 244
en_menu && ! en_opciones || fallo "Options opened by itself: the game still holds the left button" \
    "$(captura stuck-button.png)"
echo "no button held after the box"

# Ten instant clicks, each on the settled screen's button.
for ((i = 1; i <= 10; i++)); do
    if ((i % 2)); then
        x=580 y=244 destino=en_opciones
    else
        x=400 y=484 destino=en_menu
    fi
    esperar_que $PLAZO pantalla_quieta
    mover "$x" "$y"
    xdotool click 1
    esperar_que 10 "$destino" || fallo "instant click $i of 10 at $x,$y was lost" "$(captura lost-click.png)"
done
echo "10 of 10 instant clicks counted"
sigue_vivo "after the clicks"
echo "window input test passed"
exit 0
