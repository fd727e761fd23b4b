#!/usr/bin/env bash
# Real-window test of the picture in a window the window manager sizes or frames its
# own way. Under matchbox, which makes every window as large as the screen, the
# choice window's content and the 800x600 picture show whole in the middle of their
# windows, black around the picture. With MODO=completa and GESTOR=twm (as
# encaje_twm.sh runs it) the same in full screen under a manager that keeps its frame
# on a full-screen window, so that the window is not where the desktop's corner is.
# With GESTOR=herbstluftwm (encaje_herbstluftwm.sh), in a window under a manager that
# publishes no size of its frame: the frame on the screen and below its panel. Every
# way the game draws its pointer where the real one is and a press on "PLAY!" presses it.
#
# Usage: bash encaje.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

MODO=${MODO:-ventana}
GESTOR_PRUEBA=${GESTOR:-matchbox-window-manager}
# twm names itself nowhere: it is ready once it has made its own windows. herbstluftwm
# starts with its own settings but for its theme and its panel, which come once the
# game's window is placed (encaje_herbstluftwm.sh).
case "$GESTOR_PRUEBA" in twm | herbstluftwm) export GESTOR=ninguno ;; *) export GESTOR=$GESTOR_PRUEBA ;; esac
empezar_prueba "$@"
if [ "$GESTOR_PRUEBA" = twm ]; then
    command -v twm >/dev/null 2>&1 || fallo "twm is not installed"
    twm >"$TRABAJO/gestor.log" 2>&1 &
    PIDS+=("$!")
    con_hijas() { xwininfo -root -children 2>/dev/null | grep -q '^ *0x'; }
    esperar_que 60 con_hijas || fallo "twm did not start"
    echo "window manager: twm"
elif [ "$GESTOR_PRUEBA" = herbstluftwm ]; then
    command -v herbstluftwm >/dev/null 2>&1 || fallo "herbstluftwm is not installed"
    awk '/^# theme/ { t = 1 } /^# rules/ { t = 0 } /^# find the panel/ { exit } !t' \
        /etc/xdg/herbstluftwm/autostart >"$TRABAJO/autostart"
    chmod +x "$TRABAJO/autostart"
    herbstluftwm --autostart "$TRABAJO/autostart" >"$TRABAJO/gestor.log" 2>&1 &
    PIDS+=("$!")
    reglas() { herbstclient list_rules 2>/dev/null | grep -q fixedsize; }
    esperar_que 60 reglas || fallo "herbstluftwm did not start"
    echo "window manager: herbstluftwm, with no theme and no panel yet"
fi
[ "$MODO" = completa ] && id=1 || id=0
sed -i "s/^LastVideoModeId=.*/LastVideoModeId=$id/" "$GUARDADO/Game.ini"
arrancar_juego encaje

# The choice window's content is in the middle of the window too.
esperar_eleccion
eval "$(geometria "$ELECCION")"
DX=$(((WIDTH - 430) / 2)) DY=$(((HEIGHT - 430) / 2))
[ "$MODO" = completa ] && elegir_modo "$ELECCION" $((DX + 325)) $((DY + 210)) ||
    elegir_modo "$ELECCION" $((DX + 110)) $((DY + 210))
# The render window: the game's visible window with the game's caption.
con_titulo() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$JUEGO" 2>/dev/null); do
        case "$(xdotool getwindowname "$id" 2>/dev/null)" in Fennowick*) echo "$id"; return 0 ;; esac
    done
    return 1
}
RENDER=$(esperar_que 60 con_titulo) || fallo "no render window after the double-click"
# As herbstluftwm's start-up does on a busy machine, after the game's window is placed
# and past the moment the game would look at it for, its title bar, the title's depth and
# its borders come around the frame one after another, then the panel.
if [ "$GESTOR_PRUEBA" = herbstluftwm ]; then
    for a in title_height=15 title_depth=3 border_width=3 floating.border_width=4 floating.outer_width=1; do
        sleep 0.4
        herbstclient attr "theme.${a%=*}" "${a#*=}" || fallo "herbstluftwm took no theme.$a"
    done
    /etc/xdg/herbstluftwm/panel.sh 0 >"$TRABAJO/panel.log" 2>&1 &
    PIDS+=("$!")
fi
eval "$(geometria "$RENDER")"
echo "$GESTOR_PRUEBA, $MODO: the client area is ${WIDTH}x${HEIGHT} at $X,$Y"
((WIDTH >= 800 && HEIGHT >= 600)) || fallo "the window is smaller than the picture"
fijar_imagen "$RENDER" $((WIDTH / 2 - 400)) $((HEIGHT / 2 - 300))

# A window manager that publishes no size of its frame (herbstluftwm, as
# encaje_herbstluftwm.sh runs it) keeps its frame on the screen and below its panel.
marco_en_pantalla() {
    local id=$RENDER padre raiz w arriba=0 t X Y WIDTH HEIGHT
    while :; do
        read -r raiz padre <<<"$(xwininfo -id "$id" -tree 2>/dev/null | awk '/Root window id:/ { r = $4 } /Parent window id:/ { print r, $4 }')"
        [ -n "$padre" ] || return 1
        [ "$padre" = "$raiz" ] && break
        id=$padre
    done
    for w in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ { print $1 }'); do
        t=$(xprop -id "$w" _NET_WM_STRUT 2>/dev/null | awk -F', ' '/= / { print $3 }')
        ((${t:-0} > arriba)) && arriba=$t
    done
    eval "$(geometria "$id")"
    echo "frame at $X,$Y, panels reserve $arriba rows at the top"
    # The whole theme around the window and the panel in, under herbstluftwm.
    [ "$GESTOR_PRUEBA" != herbstluftwm ] || ((arriba > 0 && WIDTH == 808)) || return 1
    ((X >= 0 && Y >= arriba))
}
if [ "$MODO" = ventana ] && [ "$GESTOR_PRUEBA" != matchbox-window-manager ]; then
    esperar_que $PLAZO marco_en_pantalla >/dev/null || fallo "the window's frame is off the screen or under a panel: $(marco_en_pantalla)"
    marco_en_pantalla
    eval "$(geometria "$RENDER")"
    fijar_imagen "$RENDER" $((WIDTH / 2 - 400)) $((HEIGHT / 2 - 300))
fi

# On the intros (white bars along the top and bottom of a light picture) each edge of
# the picture is light and a larger window black just outside it.
entera() {
    local f="$TRABAJO/encaje.ppm"
    grabar "$f" || return 1
    px() { leer_pixel "$f" $((IMG_X + $1)) $((IMG_Y + $2)); }
    es_claro "$(px 0 300)" 200 && es_claro "$(px 799 300)" 200 && es_claro "$(px 400 0)" 200 &&
        es_claro "$(px 400 599)" 200 || return 1
    ((WIDTH == 800 && HEIGHT == 600)) || { es_oscuro "$(px -1 300)" 16 && es_oscuro "$(px 800 300)" 16 &&
        es_oscuro "$(px 400 -1)" 16 && es_oscuro "$(px 400 600)" 16; }
}
esperar_que $PLAZO entera || fallo "the picture is not whole in the middle of the window" "$(captura encaje-$MODO.png)"
echo "the picture shows whole, centred"
captura encaje-$GESTOR_PRUEBA-$MODO.png

# The game's pointer follows the real one (mover waits for it), and PLAY! is pressed where it shows.
mover 400 586
esperar_que $PLAZO intro_saltada || fallo "the intros did not lead to the loading screen" "$(captura sin-carga.png)"
pulsar 400 510
esperar_que $PLAZO en_dialogo_perfil || fallo "a press on PLAY! did not open the new-profile dialog" \
    "$(captura sin-dialogo.png)"
sigue_vivo "at the new-profile dialog"
echo "window fit test passed"
exit 0
