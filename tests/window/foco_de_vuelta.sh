#!/usr/bin/env bash
# Real-window test under a window manager: a press on the game whose release happens
# over another window never eats the next click, and the first click after another
# window had the focus acts where it is made, though the pointer jumps there with no
# motion in the game's window before it (as a touch screen, a tablet or a remote
# desktop moves it).
#
# Each time a button goes down on the game and another window (an xmessage beside
# it) takes the keyboard; then:
# 1. the left button comes up over that window, which goes away: one jump-and-click
#    on "How to play" opens the help;
# 2. the left button comes up over that window, the pointer goes to the desktop, and
#    the game gets the keyboard back with no pointer entry (as by Alt+Tab): one
#    jump-and-click on the help's "OK" leads back to the main menu;
# 3. the game gets the keyboard back while the left button is still held, and the
#    button comes up over the other window: one jump-and-click on "How to play"
#    opens the help again;
# 4. the right button comes up over that window, which goes away; then in play the
#    right button, held on the path, turns the fairies that walk under the pointer
#    to their previous colour again and again (the game takes it as down).
#
# Before them, the game starts in the background: with the music and the effects
# saved at 0, another window keeps the keyboard from the choice of window through the
# start-up loading (a player who went back to the browser while it loads). Once the
# game has the keyboard back, nothing reaches the sound device on the way to the main
# menu nor there (SDL's disk audio driver writes what does), and Game.ini still says 0.
#
# Usage: bash foco_de_vuelta.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

empezar_prueba "$@"

# ---- The start in the background, the volumes saved at 0 ----
sed -i -e 's/^MusicVolume=.*/MusicVolume=0/' -e 's/^FXVolume=.*/FXVolume=0/' "$GUARDADO/Game.ini"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$TRABAJO/salida.raw"
xmessage -geometry +1090+60 "the browser" >/dev/null 2>&1 &
FUERA_PID=$!
PIDS+=("$FUERA_PID")
FUERA=$(esperar_ventana "^xmessage$" 30) || fallo "no other window came up"
# It takes the keyboard back every 20 ms, whatever the game or the window manager does.
touch "$TRABAJO/fuera"
(while [ -e "$TRABAJO/fuera" ]; do xdotool windowfocus "$FUERA" 2>/dev/null; sleep 0.02; done) &
PIDS+=("$!")
arrancar_juego foco
# The render window counts once the loading has read the settings and named it.
jugar_en_ventana
foco_en "$FUERA" || fallo "the other window did not keep the keyboard through the loading"
sleep 2
rm "$TRABAJO/fuera"
kill "$FUERA_PID"
esperar_que 30 ventana_oculta "$FUERA" || fallo "the other window stayed"
xdotool windowactivate --sync "$RENDER" 2>/dev/null
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard after its start in the background"
# ----

crear_perfil FOCO
esperar_que $PLAZO pantalla_quieta

# ---- The main menu is silent after the start in the background ----
crecido() { (($(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0) >= $1)); }
# Its music has played for 1.5 s more (44,100 frames of 4 bytes a second); the peak of
# everything written since the start.
esperar_que $PLAZO crecido $(($(stat -c %s "$SDL_DISKAUDIOFILE") + 264600)) || fallo "the disk audio driver stopped writing"
PICO=$(od -An -v -td2 "$SDL_DISKAUDIOFILE" | awk '{ for (i = 1; i <= NF; i++) if ($i > p || -$i > p) p = $i < 0 ? -$i : $i } END { print p + 0 }')
echo "peak of the output from the start in the background to the main menu: $PICO"
((PICO <= 64)) || fallo "music and effects saved at 0 sound after a start in the background (peak $PICO)"
grep -qx "MusicVolume=0" "$GUARDADO/Game.ini" && grep -qx "FXVolume=0" "$GUARDADO/Game.ini" ||
    fallo "Game.ini no longer holds the volumes at 0: $(grep Volume "$GUARDADO/Game.ini" | tr '\n' ' ')"
echo "0: the volumes saved at 0 held after a start in the background"
# ----

# Button $3 (1 left, 3 right) goes down on bare playfield point ($1, $2) and the
# other window takes the keyboard; the pointer goes onto its "okay", which shows it
# (its edge thickens) once the game no longer holds the pointer.
pulsar_y_perder_foco() {
    local X Y WIDTH HEIGHT SCREEN WINDOW boton
    otra_ventana
    mover "$1" "$2"
    xdotool mousedown "$3"
    un_paso "$1" "$2"
    otra_con_foco
    eval "$(geometria "$OTRA")"
    boton=$(recorte "$X" $((Y + 25)) 50 25)
    xdotool mousemove --window "$OTRA" 20 38
    esperar_que 30 recorte_otro "$X" $((Y + 25)) 50 25 "$boton" || fallo "the other window never saw the pointer come in"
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
pulsar_y_perder_foco 100 300 1
xdotool mouseup 1
cerrar_otra
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard back when the other window went"
saltar_y_pulsar 580 204 && en_ayuda ||
    fallo "the first click after a release over a window that went was lost" "$(captura foco-1.png)"
echo "1: the first click after a release over another window acted where it was made"

# 2. Let go over the other window; the keyboard comes back with the pointer outside the game.
pulsar_y_perder_foco 5 300 1
xdotool mouseup 1
xdotool mousemove $((OTRA_X + 150)) 600
xdotool windowactivate --sync "$RENDER" 2>/dev/null
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard back"
saltar_y_pulsar 150 498 && en_menu ||
    fallo "the first click after the keyboard came back with no pointer entry was lost" "$(captura foco-2.png)"
cerrar_otra
echo "2: the first click after the keyboard came back with no pointer entry acted where it was made"

# 3. The keyboard comes back while the button is held; it comes up over the other window.
pulsar_y_perder_foco 100 300 1
xdotool windowactivate --sync "$RENDER" 2>/dev/null
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard back under a held button"
xdotool mouseup 1
saltar_y_pulsar 580 204 && en_ayuda ||
    fallo "the first click after the keyboard came back under a held button was lost" "$(captura foco-3.png)"
cerrar_otra
echo "3: the first click after the keyboard came back under a held button acted where it was made"

# 4. The right button, let go over the other window, which goes.
pulsar_y_perder_foco 100 300 3
xdotool mouseup 3
cerrar_otra
esperar_que 30 foco_en "$RENDER" || fallo "the game did not get the keyboard back when the other window went"
# The help's "OK", "Play!", "Casual", the help's "OK", the map's "Go!" and the info
# page's "OK" lead to play (camino.sh checks each screen on the way).
for p in 150,498 580,95 400,315 150,500 725,565 150,500; do
    ANTES=$(firma_actual)
    pulsar "${p%,*}" "${p#*,}"
    esperar_otra_pantalla "$ANTES" || fallo "the press at $p led nowhere on the way to play" "$(captura foco-4.png)"
done
# The first level's fairies wear red or orange; the dresses (no blue in them) in
# the band of the path around the pointer at (650, 330), each as its middle column
# and its colour, R or N. True once, in one of eight grabs made back to back by one
# import, a dress shows another colour than it did in the grab before, having moved
# less than half a fairy's spacing (60 pixels) between the two. Grabs made one by one
# come too far apart on a busy machine: a fairy then walks farther than that between
# two of them.
cambio_de_color() {
    import -window root -crop "120x40+$((IMG_X + 590))+$((IMG_Y + 310))" -snaps 8 -depth 8 txt:- 2>/dev/null |
        awk -F'[:,() ]+' '
        function vestidos(   x, c, ult, ini, fin, k) {
            n = 0; ult = ""
            for (x = 0; x <= 120; x++) {
                c = r[x] >= 3 ? "R" : o[x] >= 3 ? "N" : ""
                if (c != "" && c == ult) { fin = x; continue }
                if (ult != "" && fin - ini >= 15) { n++; vx[n] = int((ini + fin) / 2); vc[n] = ult }
                ult = c; ini = x; fin = x
            }
            for (k = 1; k <= n; k++)
                for (j = 1; j <= n0; j++)
                    if (vx[k] <= ax[j] + 2 && vx[k] >= ax[j] - 30 && vc[k] != ac[j]) cambio = 1
            n0 = n
            for (k = 1; k <= n; k++) { ax[k] = vx[k]; ac[k] = vc[k] }
            delete r; delete o
        }
        /^#/ { if (NR > 1) vestidos(); next }
        $5 < 40 && $3 >= 150 { if ($4 < 40) r[$1]++; else if ($4 >= 100 && $4 <= 180) o[$1]++ }
        END { vestidos(); exit !cambio }'
}
mover 650 330
xdotool mousedown 3
esperar_que $PLAZO cambio_de_color ||
    fallo "the right button held on the path turned no fairy: the first right press after a release over another window was lost" \
        "$(captura foco-4.png)"
xdotool mouseup 3
echo "4: the right button let go over another window was let go in the game too"

sigue_vivo "after the clicks"
echo "window focus-back test passed"
exit 0
