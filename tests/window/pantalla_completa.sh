#!/usr/bin/env bash
# Real-window test of full screen on a 1280x1024 screen (or $TAMANO_PANTALLA, as
# pantalla_completa_1920.sh sets it): the choice window frames
# the full-screen picture (the mode used last time), a double-click on it opens the
# full-screen render window over the whole screen, the 800x600 picture is centred
# with the rounded corners drawn over it and black around it, the monitor keeps its
# mode, the game runs, and clicks and typing
# reach its buttons: the intros are skipped and a profile is created from the
# full-screen picture. Screenshots of the intro and the main menu are kept.
#
# Usage: bash pantalla_completa.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

NOMBRE=FULLSCREEN1
TAM=${TAMANO_PANTALLA:-1280x1024}
ANCHO_P=${TAM%x*}
ALTO_P=${TAM#*x}
preparar_entorno "$@"
# The shipped settings, full screen used last time, no last player.
if [ -f "$BUILD/Original/Save/Game.ini" ]; then
    sed -e 's/^LastVideoModeId=.*/LastVideoModeId=1/' -e '/^\[Player\]/,/^$/d' \
        "$BUILD/Original/Save/Game.ini" >"$GUARDADO/Game.ini"
else
    printf '[VideoMode]\nLastVideoModeId=1\n' >"$GUARDADO/Game.ini"
fi
arrancar_juego completa

esperar_eleccion
captura fullscreen-choice-$TAM.png
eval "$(geometria "$ELECCION")"
grabar "$TRABAJO/eleccion.ppm" || fallo "the screen cannot be grabbed"
# The orange frame lies 5 pixels outside the picture of the mode used last time.
marco=$(leer_pixel "$TRABAJO/eleccion.ppm" $((X + 236)) $((Y + 200)))
otro=$(leer_pixel "$TRABAJO/eleccion.ppm" $((X + 20)) $((Y + 200)))
[ "$marco" = "255 128 0" ] || fallo "no orange frame around the full-screen picture (found $marco)"
[ "$otro" != "255 128 0" ] || fallo "the window picture is framed too"

# A double-click on the full-screen picture (client 240,88 to 410,338).
elegir_modo "$ELECCION" 325 210
# Xvfb lists no 800x600 mode at 16 bits: full screen on the desktop, at its own size.
RENDER=$(esperar_ventana_de "$ANCHO_P" "$ALTO_P" 60) ||
    fallo "no full-screen render window of the desktop's size $TAM after the double-click"
grep -q '^LastVideoModeId=1' "$GUARDADO/Game.ini" || fallo "LastVideoModeId=1 was not stored"
eval "$(geometria "$RENDER")"
[ "$X" = 0 ] && [ "$Y" = 0 ] || fallo "the full-screen window lies at $X,$Y, not at the top-left corner"
# The picture is centred: each half rounded down.
IZQ=$((WIDTH / 2 - 400))
ARR=$((HEIGHT / 2 - 300))
fijar_imagen "$RENDER" "$IZQ" "$ARR"
echo "full-screen window ${WIDTH}x${HEIGHT} ($RENDER), picture at $IZQ,$ARR"
# On the intros (white bars along the top and bottom of a light picture), each
# corner of the picture is dark where the rounding cuts it off and light just
# inside; all around the picture the screen is black. The start-up loading draws
# no corners, so this is waited for.
esquinas_dibujadas() {
    local f="$TRABAJO/completa.ppm"
    grabar "$f" || return 1
    px() { leer_pixel "$f" $((IMG_X + $1)) $((IMG_Y + $2)); }
    es_oscuro "$(px 0 0)" 40 && es_oscuro "$(px 799 0)" 40 &&
        es_oscuro "$(px 799 599)" 40 && es_oscuro "$(px 0 599)" 40 &&
        es_claro "$(px 12 2)" 200 && es_claro "$(px 787 2)" 200 &&
        es_claro "$(px 787 597)" 200 && es_claro "$(px 12 597)" 200 &&
        es_claro "$(px 0 300)" 200 && es_claro "$(px 799 300)" 200 &&
        es_claro "$(px 400 0)" 200 && es_claro "$(px 400 599)" 200 || return 1
    if [ "$IZQ" -gt 0 ]; then
        es_oscuro "$(px -1 300)" 16 && es_oscuro "$(px 800 300)" 16 || return 1
    fi
    if [ "$ARR" -gt 0 ]; then
        es_oscuro "$(px 400 -1)" 16 && es_oscuro "$(px 400 600)" 16 || return 1
    fi
}
esperar_que $PLAZO esquinas_dibujadas ||
    fallo "the picture is not centred with its rounded corners (see fullscreen-intro-$TAM.png)" \
        "$(captura fullscreen-intro-$TAM.png)"
echo "picture centred, corners drawn"
[ "$(xdotool getdisplaygeometry)" = "$ANCHO_P $ALTO_P" ] || fallo "the monitor's mode was changed"
sigue_vivo "in full screen"
captura fullscreen-intro-$TAM.png

# Clicks and typing reach the game through the full-screen window.
crear_perfil "$NOMBRE"
comprobar_perfil "$NOMBRE"
sigue_vivo "after the new profile"
captura fullscreen-menu-$TAM.png

echo "full-screen window test passed"
exit 0
