#!/usr/bin/env bash
# Real-window test of the level editor: the window mode, a new profile up to the
# main menu, the debug chord and its code, F1 for the overlay and its developer
# buttons, "Editor" opens the "Level Editor" window beside the render window's
# preview; E00L00.lvl picked in its file list and "Cargar" (Yes, then OK) shows
# that level's ground colour in the preview; the ground's red part changed through
# the graphic "General" panel shows in the preview at once; the "Caminos" arrows,
# choosing a row in sight, and a click on the last row in sight of the "Olas" list
# leave the lists where they were, the click choosing that row, whose value is then
# set, and its whole caption waiting for the pointer to rest, again each time the
# pointer comes back to its row; "Guardar" under a new name (name typed, Yes, OK)
# writes a 36,014-byte level into NivelesTemp/ that is E00L00.lvl with only those
# fields changed, and the file list, wheeled past its chosen row, brings that row
# back to its top as the new file moves it down. The game runs from a folder whose name
# has an accent and a blank, as a home folder often has; the new name has an accent
# too, and a level named in Japanese loads from the list. With PUNTOS_PULGADA set (a
# screen of that many dots per inch) the window must be scaled up, and the test ends
# once the scaled window has loaded a level and changed its ground.
#
# Usage: bash editor.sh <path-to-fennowick> <build-dir>
set -u
EXE="$1"
BUILD="$2"
source "$(dirname "$0")/comun.bash"

NOMBRE=WINEDIT
NUEVO="Niveló"
JAPONES="日本.lvl"
# SueloRGB (R, G, B) of a level file: three 16-bit numbers from this offset.
SUELO=9508
# The red part the test gives the ground: far from E00L00's.
ROJO=40

preparar_entorno
# The game's real folder is "Caña dir"; the names the helpers use lead there.
CARPETA="$TRABAJO/Caña dir"
mkdir "$CARPETA"
mv "$TRABAJO/fennowick" "$TRABAJO/Data" "$CARPETA/"
ln -s "$CARPETA/fennowick" "$TRABAJO/fennowick"
ln -s "$CARPETA/Data" "$TRABAJO/Data"
# The editor works on the levels of NivelesTemp/ beside the game; this one starts with the raw
# base level the build makes (never a designer's own of build/NivelesTemp).
[ -f "$BUILD/Original/NivelesTemp/E00L00.lvl" ] || fallo "no Original/NivelesTemp/E00L00.lvl in $BUILD"
NIVELES="$CARPETA/NivelesTemp"
mkdir "$NIVELES"
cp "$BUILD/Original/NivelesTemp/E00L00.lvl" "$NIVELES/"
ORIGEN="$NIVELES/E00L00.lvl"
[ "$(stat -c %s "$ORIGEN")" = 36014 ] || fallo "E00L00.lvl of the build is not 36,014 bytes"
entero_de() { od -An -td2 -j "$2" -N2 "$1" | tr -d ' '; }
SUELO_R=$(entero_de "$ORIGEN" $SUELO)
SUELO_G=$(entero_de "$ORIGEN" $((SUELO + 2)))
SUELO_B=$(entero_de "$ORIGEN" $((SUELO + 4)))
echo "E00L00 ground: $SUELO_R $SUELO_G $SUELO_B"
# The Japanese level: E00L00 on a ground of its own colour; five more after it give
# the file list more rows than it shows.
cp "$ORIGEN" "$NIVELES/$JAPONES"
printf '\xc8\x00\x28\x00\xc8\x00' | dd of="$NIVELES/$JAPONES" bs=1 seek=$SUELO conv=notrunc status=none
for k in 1 2 3 4 5; do cp "$ORIGEN" "$NIVELES/${JAPONES%.lvl}$k.lvl"; done

arrancar_juego editor

esperar_eleccion
elegir_modo "$ELECCION" 110 210
RENDER=$(esperar_ventana_de 800 600 60) || fallo "no 800x600 render window after the double-click"
fijar_imagen "$RENDER"
sigue_vivo "during start-up loading"

crear_perfil "$NOMBRE"
sigue_vivo "after the new profile"
captura editor-main-menu.png

# ---- The modal boxes of the game (420 pixels wide) ----

# The id of a visible box of the game titled $1.
caja_visible() {
    local titulo="$1" id WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(xdotool search --onlyvisible --name "$titulo" 2>/dev/null); do
        WIDTH=0
        eval "$(geometria "$id" 2>/dev/null)"
        if [ "$WIDTH" = 420 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
# Waits up to $2 seconds for a box titled $1; prints its id.
esperar_caja() { esperar_que "$2" caja_visible "$1"; }

# A text field in the screen rectangle of $3 x $4 pixels at ($1, $2) has the keys
# once its caret blinks there: the picture changes, then changes again.
esperar_caret() {
    local antes
    antes=$(recorte "$@")
    esperar_que $PLAZO recorte_otro "$@" "$antes" || return 1
    antes=$(recorte "$@")
    esperar_que $PLAZO recorte_otro "$@" "$antes"
}
# A text field in that rectangle shows chosen text: its light blue highlight.
elegido() {
    import -window root -crop "${3}x${4}+$1+$2" -depth 8 txt:- 2>/dev/null | awk -F'[(),]' '
        NR > 1 && $3 >= 165 && $3 <= 215 && $4 >= 195 && $4 <= 240 && $5 >= 235 { n++ } END { exit !(n >= 15) }'
}
no_elegido() { ! elegido "$@"; }
# Holds the keys $5 until the field in that rectangle shows its text chosen (a key
# let go in the frame it went down in can be missed), then lets them go.
elegir_texto() {
    local r=0
    xdotool keydown "$5"
    esperar_que $PLAZO elegido "$1" "$2" "$3" "$4" || r=1
    xdotool keyup "$5"
    return $r
}

# Gives box $1 the keyboard.
enfocar() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    esperar_que $PLAZO foco_en "$1" || fallo "box $1 did not get the keyboard"
}

# Answers box $1 with the keys in the remaining arguments and waits for it to go.
responder() {
    local caja="$1"
    shift
    enfocar "$caja"
    xdotool key --delay 80 "$@"
    esperar_que $PLAZO ventana_oculta "$caja" || fallo "box $caja stayed open after $*"
}

# ---- Debug mode and the overlay ----

xdotool mousemove --window "$RENDER" 3 300 click 1
esperar_que $PLAZO foco_en "$RENDER" || fallo "a click on the render window did not give it the keyboard"
CAJA=$(acorde) || fallo "the debug chord asked for no code"
# The code of the date the box shows: read right after it opened.
CODIGO="KRSE$(date +%d%m)"
enfocar "$CAJA"
xdotool type --delay 60 "$CODIGO"
responder "$CAJA" Return
CAJA=$(esperar_caja "^Debug$" 30) || fallo "no message after the debug code"
captura editor-debug-enabled.png
responder "$CAJA" Return
sigue_vivo "after the debug code"

xdotool windowfocus --sync "$RENDER" 2>/dev/null
esperar_que $PLAZO foco_en "$RENDER" || fallo "the render window did not get the keyboard back"
mostrar_overlay 608 41
captura editor-overlay.png

# "Editor", the first developer button (41 x 17 at 608, 0 of the picture), a
# control of the window drawn over the picture.
xdotool mousemove --sync $((IMG_X + 628)) $((IMG_Y + 8)) click 1
EDITOR=$(esperar_ventana "^Level Editor$" 30) ||
    fallo "\"Editor\" opened no Level Editor window (was the debug code $CODIGO taken? see editor-overlay.png)"
sigue_vivo "after opening the editor"

# ---- The editor window ----

# Its layout is given at 96 dots per inch and scaled to the desktop: S is the
# scale, ED_X and ED_Y its client area's corner on the screen.
eval "$(geometria "$EDITOR")"
ED_X=$X
ED_Y=$Y
S=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", w / 584 }')
echo "editor window at $ED_X,$ED_Y, ${WIDTH}x${HEIGHT} (scale $S)"
# On a screen of many dots per inch ($PUNTOS_PULGADA) the window is larger, as far as
# the screen lets it.
[ -z "${PUNTOS_PULGADA:-}" ] || awk -v s="$S" 'BEGIN { exit !(s >= 1.25) }' ||
    fallo "the editor window keeps its 96-dpi size (scale $S) at $PUNTOS_PULGADA dots per inch"
# The window is drawn once it shows more than a few colours, the same in two grabs.
editor_dibujado() {
    local a
    a=$(recorte "$ED_X" "$ED_Y" "$WIDTH" "$HEIGHT")
    sleep 0.1
    [ "$a" = "$(recorte "$ED_X" "$ED_Y" "$WIDTH" "$HEIGHT")" ] &&
        (($(import -window root -crop "${WIDTH}x${HEIGHT}+$ED_X+$ED_Y" -format %k info: 2>/dev/null) > 8))
}
esperar_que $PLAZO editor_dibujado || fallo "the Level Editor window was never drawn" "$(captura editor-open.png)"
captura editor-open.png
# The screen point of layout point ($1, $2).
punto() { awk -v s="$S" -v x="$1" -v y="$2" -v ox="$ED_X" -v oy="$ED_Y" \
    'BEGIN { printf "%d %d", ox + int(x * s + 0.5), oy + int(y * s + 0.5) }'; }
# The screen point of row $3 of the list whose top-left layout corner is ($1, $2):
# rows are one line of the window's font apart, below the list's frame padding.
fila() { awk -v s="$S" -v x="$1" -v y="$2" -v i="$3" -v ox="$ED_X" -v oy="$ED_Y" 'BEGIN {
    t = int(10 * s + 0.5); if (t < 13) t = 13; if (t > 16) t = 16
    p = int((18 * s - t) / 2) - 1; if (p < 1) p = 1
    printf "%d %d", ox + int((x + 20) * s), oy + int(y * s) + p + int(t / 2) + (t + 2) * i }'; }
# A click at screen point ($1, $2) of the editor window. The window draws the
# control under the pointer (on the 10 x 6 pixels around the point), where the
# pointer comes from elsewhere, before the button goes down (a hover drawn late, on a
# busy machine, would pass for the press, and the release, back to the hover's look,
# for none); then pressed once it sees the button down: only then does it go up. A
# list row ($3 = fila) shows the release too, as the row chosen, and so does a button
# ($3 = suelta) as its frame no longer pressed: that is waited for before the pointer
# moves on (a release seen where the pointer has gone is no click); a button may leave
# its answer to the caller. A text box ($3 = caja) looks the same pressed, so the
# caller waits for it to show the keys.
clic() {
    local x=$(($1 - 5)) y=$(($2 - 3)) antes
    if [ "$(xdotool getmouselocation | cut -d' ' -f1,2)" != "x:$1 y:$2" ]; then
        antes=$(recorte $x $y 10 6)
        xdotool mousemove --sync "$1" "$2"
        [ "${3:-}" = caja ] || esperar_que $PLAZO recorte_otro $x $y 10 6 "$antes" ||
            fallo "the editor showed no hover at $1,$2"
    fi
    antes=$(recorte $x $y 10 6)
    xdotool mousedown 1
    [ "${3:-}" = caja ] || esperar_que $PLAZO recorte_otro $x $y 10 6 "$antes" || fallo "the editor showed no press at $1,$2" "$(captura editor-no-press.png)"
    antes=$(recorte $x $y 10 6)
    xdotool mouseup 1
    [ "${3:-}" != fila ] && [ "${3:-}" != suelta ] ||
        esperar_que $PLAZO recorte_otro $x $y 10 6 "$antes" || fallo "the editor showed no release at $1,$2"
}
clic_en() { clic $(punto "$1" "$2") "${3:-}"; }

# Pixels of the preview's ground (playfield rows 110 to 530) within 8 of colour
# "$2 $3 $4" in grab $1, counted every fourth pixel of the part the editor
# window leaves in sight.
VISIBLE=$((ED_X - IMG_X))
((VISIBLE > 800)) && VISIBLE=800
contar_color() {
    local f="$1" ancho cab y
    read -r _ ancho _ _ <<<"$(head -c 32 "$f" | tr -s ' \n\t' ' ' | cut -d' ' -f1-4)"
    cab=$(printf 'P6\n%s %s\n255\n' "$ancho" 1024 | wc -c)
    for ((y = 110; y <= 530; y += 20)); do
        od -An -tu1 -v -w12 -j $((cab + ((IMG_Y + y) * ancho + IMG_X) * 3)) -N $((VISIBLE * 3)) "$f"
    done | awk -v r="$2" -v g="$3" -v b="$4" 'function d(a, c) { return a > c ? a - c : c - a }
        { if (d($1, r) <= 8 && d($2, g) <= 8 && d($3, b) <= 8) n++ } END { print n + 0 }'
}
# The samples contar_color takes: 22 rows of a quarter of the visible width.
MUESTRAS=$((22 * ((VISIBLE + 3) / 4)))
((VISIBLE >= 100)) || fallo "the editor window leaves only $VISIBLE columns of the preview in sight"
# True when at least a quarter of the samples of grab $1 show colour "$2 $3 $4".
mucho_de() { (($(contar_color "$@") * 4 >= MUESTRAS)); }
# True when at most one in twenty does.
poco_de() { (($(contar_color "$@") * 20 <= MUESTRAS)); }
# The check in the arguments holds on a new grab of the screen (its grab argument left out).
en_pantalla() { grabar "$TRABAJO/vista.ppm" && "$1" "$TRABAJO/vista.ppm" "${@:2}"; }

# Before loading, the preview shows the empty level the game started with.
grabar "$TRABAJO/antes.ppm" || fallo "the screen cannot be grabbed"
poco_de "$TRABAJO/antes.ppm" "$SUELO_R" "$SUELO_G" "$SUELO_B" ||
    fallo "the preview showed E00L00's ground before it was loaded"

# E00L00.lvl, the first file of the list, then "Cargar": Yes to its question, OK to
# the message that it was loaded.
clic $(fila 312 22 0) fila
HUELLA_ORIGEN=$(huella "$ORIGEN")
clic_en 548 31
CAJA=$(esperar_caja "^Fennowick$" 30) || fallo "\"Cargar\" asked nothing"
captura editor-load-question.png
# A dialog of the window it came from, the Level Editor's (not of the render window).
xprop -id "$CAJA" WM_TRANSIENT_FOR | grep -qi "# $(printf '0x%x' "$EDITOR")$" ||
    fallo "\"Cargar\"'s box is not the Level Editor window's: $(xprop -id "$CAJA" WM_TRANSIENT_FOR), the editor $(printf '0x%x' "$EDITOR")"
responder "$CAJA" Return
CAJA=$(esperar_caja "^Fennowick$" 30) || fallo "\"Cargar\" gave no message after Yes"
responder "$CAJA" Return
sigue_vivo "after loading a level"
esperar_que $PLAZO en_pantalla mucho_de "$SUELO_R" "$SUELO_G" "$SUELO_B" ||
    fallo "after \"Cargar\" the preview does not show E00L00's ground ($SUELO_R $SUELO_G $SUELO_B)"
captura editor-loaded.png
[ "$(huella "$ORIGEN")" = "$HUELLA_ORIGEN" ] || fallo "loading E00L00.lvl wrote to it"

# The ground's red part through the graphic "General" panel: "SueloRGB.R" (its
# second row) shows the value in the box, the box gets the new one, then "OK".
# The preview shows the new ground at once.
clic $(fila 304 228 1) fila
clic_en 354 295 caja
# The keys reach the editor before the click that follows them.
# Its text chosen, the new value typed over it (the highlight goes); the same keys
# choose the value again: the typed keys have reached the box before "OK".
CAMPO="$(punto 294 288) 120 14"
esperar_caret $CAMPO || fallo "the value box did not take the keys"
elegir_texto $CAMPO ctrl+a || fallo "Ctrl+A chose nothing in the value box"
xdotool type --delay 60 "$ROJO"
esperar_que $PLAZO no_elegido $CAMPO || fallo "the value box kept its old value"
elegir_texto $CAMPO ctrl+a || fallo "the value box did not show the typed value chosen"
clic_en 426 295
esperar_que $PLAZO en_pantalla mucho_de "$ROJO" "$SUELO_G" "$SUELO_B" ||
    fallo "the preview does not show the ground with red $ROJO after its OK"
poco_de "$TRABAJO/vista.ppm" "$SUELO_R" "$SUELO_G" "$SUELO_B" ||
    fallo "the preview still shows much of the old ground after the change"
captura editor-changed.png
# Scaled, its list rows, buttons and boxes were where the scaled layout puts them: the
# rest of the test reads captions cut at the 96-dpi size.
if [ -n "${PUNTOS_PULGADA:-}" ]; then
    sigue_vivo "after the change at $PUNTOS_PULGADA dots per inch"
    echo "editor window test passed at $PUNTOS_PULGADA dots per inch"
    exit 0
fi

# ---- A list row chosen by the editor's code ----
# The arrows "<" and ">" of "Caminos" (path 0, vertex 0, step 5) choose the X row of
# its list (176 x 56 at 4, 136), the third and in sight whole, then move that
# vertex there and back: the list stays as it was (its first two rows keep their
# picture, down to the middle of the second). The release of ">" shows after the list
# has drawn the choice.
read -r CX CY <<<"$(punto 8 138)"
read -r _ FY <<<"$(fila 4 136 1)"
CAMINOS="$CX $CY $(awk -v s="$S" 'BEGIN { printf "%d", 150 * s }') $((FY - CY))"
CAMINOS_ANTES=$(recorte $CAMINOS)
clic_en 194 206 suelta
clic_en 238 206 suelta
[ "$(recorte $CAMINOS)" = "$CAMINOS_ANTES" ] || fallo "choosing a row in sight from the arrows moved the Caminos list" "$(captura editor-caminos-moved.png)"

# ---- A row low in the "Olas" list (296 x 240 at 4, 252; wave 0 in its box) ----
# The last row in sight, a bonus row: a click chooses it where it stands. No tooltip
# covers it with its whole caption at once (the caption waits for the pointer to
# rest, and a click takes it away), and the rows above keep their picture: the list
# did not move. The value typed and its "OK" go to that row's bonus slot of wave 0,
# which the saved file shows.
read -r ULTIMA LISTA <<<"$(awk -v s="$S" -v ox="$ED_X" -v oy="$ED_Y" 'BEGIN {
    t = int(10 * s + 0.5); if (t < 13) t = 13; if (t > 16) t = 16
    p = int((18 * s - t) / 2) - 1; if (p < 1) p = 1
    n = int((int(240 * s) - p - int(t / 2) - 2) / (t + 2))
    printf "%d %d %d %d %d", n, ox + int(8 * s), oy + int(254 * s), int(260 * s), (t + 2) * (n - 1) }')"
((ULTIMA >= 12 && ULTIMA <= 21)) || fallo "the Olas list shows $ULTIMA rows in sight, not up to a bonus row"
# Wave 0's bonus pairs are 16-bit numbers from 9056, their types from 9066.
BONO=$((ULTIMA % 2 ? 9066 : 9056))
BONO=$((BONO + (ULTIMA - 12) / 2 * 2))
VALOR=$(($(entero_de "$ORIGEN" $BONO) == 13 ? 12 : 13))
# A strip of the row at screen point ($1, $2), right of the pointer, where a tooltip
# of the row's caption would lie; azul: the strip shows the row chosen or under the
# pointer, in blue (neither the list's white nor a tooltip's).
franja() { echo "$(($1 + 30)) $(($2 + 1)) $(awk -v s="$S" 'BEGIN { printf "%d", 200 * s }') 4"; }
azul() {
    import -window root -crop "$(franja "$@" | awk '{ printf "%sx%s+%s+%s", $3, $4, $1, $2 }')" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' 'NR > 1 { n++; if ($5 >= $3 + 40) a++ } END { exit !(n > 0 && a * 2 >= n) }'
}
# The pointer moved to screen point ($1, $2) as a mouse moves it: the windows read
# the pointer's moves, not xdotool's warps.
llevar() { xdotool mousemove --sync $(($1 - 1)) "$2" mousemove_relative 1 0; }
read -r FX FY <<<"$(fila 4 252 "$ULTIMA")"
LISTA_ANTES=$(recorte $LISTA)
clic "$FX" "$FY" fila
azul "$FX" "$FY" || fallo "a click on row $ULTIMA of the Olas list opened its whole caption over it at once" "$(captura editor-olas-tooltip.png)"
captura editor-olas-clicked.png
clic_en 86 521 caja
CAMPO="$(punto 36 514) 100 14"
esperar_caret $CAMPO || fallo "the Olas value box did not take the keys"
[ "$(recorte $LISTA)" = "$LISTA_ANTES" ] || fallo "a click on row $ULTIMA moved the Olas list" "$(captura editor-olas-moved.png)"
elegir_texto $CAMPO ctrl+a || fallo "Ctrl+A chose nothing in the Olas value box"
xdotool type --delay 60 "$VALOR"
esperar_que $PLAZO no_elegido $CAMPO || fallo "the Olas value box kept its old value"
elegir_texto $CAMPO ctrl+a || fallo "the Olas value box did not show the typed value chosen"
clic_en 158 521 suelta
# The row above, its caption cut too: the pointer resting on it brings the caption
# (the strip neither blue nor as it was), and a click takes it away.
read -r FX FY <<<"$(fila 4 252 $((ULTIMA - 1)))"
SIN_AYUDA=$(recorte $(franja "$FX" "$FY"))
con_ayuda() { ! azul "$FX" "$FY" && recorte_otro $(franja "$FX" "$FY") "$SIN_AYUDA"; }
llevar "$FX" "$FY"
esperar_que $PLAZO con_ayuda || fallo "the pointer resting on row $((ULTIMA - 1)) brought no whole caption"
captura editor-olas-caption.png
clic "$FX" "$FY" fila
azul "$FX" "$FY" || fallo "the whole caption of row $((ULTIMA - 1)) stayed after a click" "$(captura editor-olas-stayed.png)"
# The pointer away and back: the caption waits for a rest once more (a look a fifth of
# a second after it came back, within the half second; a slow look is taken again),
# and then shows, the click before forgotten.
de_vuelta() {
    local t ok
    ok=$(recorte $(punto 153 518) 10 6)
    llevar $(punto 158 521)
    # The window has drawn the pointer away, on "OK": a row left and found again between
    # two of its frames (on a busy machine) is not left.
    esperar_que $PLAZO recorte_otro $(punto 153 518) 10 6 "$ok" || fallo "the pointer on \"OK\" drew no hover there"
    sleep 0.3
    llevar "$FX" "$FY"
    t=$(date +%s%N)
    sleep 0.2
    azul "$FX" "$FY" && return 0
    (($(date +%s%N) - t < 450000000)) && fallo "row $((ULTIMA - 1)) showed its caption as the pointer came back, before it rested" "$(captura editor-olas-at-once.png)"
    return 1
}
for vuelta in 1 2; do
    esperar_que 10 de_vuelta || fallo "the look at row $((ULTIMA - 1)) back under the pointer was always too slow"
    esperar_que $PLAZO con_ayuda || fallo "the pointer back and resting on row $((ULTIMA - 1)) brought no whole caption (round $vuelta)"
done
llevar $(punto 158 521)

# The file list: 日本.lvl (row 1) chosen where it stands, then the list wheeled to its
# end, past that row.
read -r JX JY <<<"$(fila 312 22 1)"
clic "$JX" "$JY" fila
ARCHIVOS="$(punto 316 24) $(awk -v s="$S" 'BEGIN { printf "%d %d", 190 * s, 44 * s }')"
# A chosen row (blue) in sight in the upper half of the file list.
elegida_arriba() {
    local x y w h
    read -r x y w h <<<"$ARCHIVOS"
    import -window root -crop "${w}x$((h / 2))+$x+$y" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' 'NR > 1 && $5 >= $3 + 40 { n++ } END { exit !(n >= 20) }'
}
llevar $(punto 158 521)
esperar_que $PLAZO elegida_arriba || fallo "the chosen row of the file list shows no blue" "$(captura editor-files-chosen.png)"
xdotool mousemove --sync "$JX" "$JY" click --repeat 8 --delay 50 5
llevar $(punto 158 521)
esperar_que $PLAZO eval '! elegida_arriba' || fallo "the wheel did not scroll the file list" "$(captura editor-files-wheeled.png)"

# "Guardar": the name box (its proposal replaced), Yes to the question, OK to the
# message that it was saved.
grabar "$TRABAJO/sin_caja.ppm" || fallo "the screen cannot be grabbed"
clic_en 548 51
CAJA=$(esperar_caja "^Fennowick$" 30) || fallo "\"Guardar\" asked for no name"
captura editor-save-name.png
# A click on the editor window beside the box leaves the keyboard with the box, as
# with any modal dialog: what is typed next goes into it.
eval "$(geometria "$CAJA")"
read -r CX CY <<<"$(punto 8 8)"
((CX < X - 4 || CX > X + WIDTH + 4 || CY < Y - 30 || CY > Y + HEIGHT + 4)) || read -r CX CY <<<"$(punto 8 300)"
xdotool mousemove "$CX" "$CY" click 1
sleep 0.5
esperar_que 10 foco_en "$CAJA" || fallo "a click on the editor window took the keyboard from its name box"
# Moved 300 pixels left, the box leaves the editor window as it was drawn before the
# box opened (its right 100 columns), not the box's own picture.
trozo() { convert "$1" -crop "100x${HEIGHT}+$((X + WIDTH - 100))+$Y" +repage -depth 8 ppm:- | md5sum; }
xdotool windowmove "$CAJA" $((X - 300)) "$Y"
sin_fantasma() { grabar "$TRABAJO/con_caja.ppm" && [ "$(trozo "$TRABAJO/con_caja.ppm")" = "$(trozo "$TRABAJO/sin_caja.ppm")" ]; }
esperar_que 10 sin_fantasma || fallo "the name box moved aside left its picture on the editor window" "$(captura editor-ghost.png)"
eval "$(geometria "$CAJA")"
esperar_caret "$X" "$Y" "$WIDTH" "$HEIGHT" || fallo "the name box did not take the keys"
elegir_texto "$X" "$Y" "$WIDTH" "$HEIGHT" ctrl+a || fallo "Ctrl+A chose nothing in the name box"
# A keyboard with "ó" on one of its keys (AltGr+O): xdotool would otherwise lend the
# letter a spare key for one stroke, and a window may read that stroke after the loan.
setxkbmap -layout pl || fallo "setxkbmap could not give the keyboard a Polish layout"
xdotool type --delay 60 "$NUEVO"
setxkbmap -layout us
esperar_que $PLAZO no_elegido "$X" "$Y" "$WIDTH" "$HEIGHT" || fallo "the name box kept its proposal"
elegir_texto "$X" "$Y" "$WIDTH" "$HEIGHT" ctrl+a || fallo "the name box did not show the typed name chosen"
responder "$CAJA" Return
CAJA=$(esperar_caja "^Fennowick$" 30) || fallo "\"Guardar\" asked nothing after the name"
responder "$CAJA" Return
CAJA=$(esperar_caja "^Fennowick$" 30) || fallo "\"Guardar\" gave no message after Yes"
responder "$CAJA" Return
captura editor-saved.png
sigue_vivo "after saving a level"
# The saved file comes before 日本.lvl: its row, still the chosen one, is above the
# rows in sight and comes back into view at the list's top.
esperar_que $PLAZO elegida_arriba || fallo "the file list did not bring its chosen row, now above the rows in sight, back into view" "$(captura editor-files-lost.png)"

# The new level: a whole record, and the game's own E00L00 (the base level after the
# preview's pass on its paths and tiles) with only the ground's red part changed.
GUARDADO_NIVEL="$NIVELES/$NUEVO.lvl"
[ -f "$GUARDADO_NIVEL" ] || fallo "no NivelesTemp/$NUEVO.lvl after \"Guardar\" (there: $(ls "$NIVELES" | tr '\n' ' '); beside the game: $(ls "$CARPETA" | tr '\n' ' '))"
TAMANO=$(stat -c %s "$GUARDADO_NIVEL")
[ "$TAMANO" = 36014 ] || fallo "NivelesTemp/$NUEVO.lvl has $TAMANO bytes, not 36014"
[ "$(entero_de "$GUARDADO_NIVEL" $SUELO)" = "$ROJO" ] || fallo "the saved level's ground red is not $ROJO"
[ "$(entero_de "$GUARDADO_NIVEL" $BONO)" = "$VALOR" ] ||
    fallo "the saved level's bonus slot of row $ULTIMA holds $(entero_de "$GUARDADO_NIVEL" $BONO), not $VALOR"
REFERENCIA="$BUILD/Data/Levels/E00L00.lvl"
OTROS=$(cmp -l "$REFERENCIA" "$GUARDADO_NIVEL" | awk -v a=$((SUELO + 1)) -v b=$((BONO + 1)) \
    '$1 != a && $1 != a + 1 && $1 != b && $1 != b + 1' | wc -l)
[ "$OTROS" = 0 ] || fallo "the saved level differs from the game's E00L00.lvl in $OTROS more bytes"
[ "$(huella "$ORIGEN")" = "$HUELLA_ORIGEN" ] || fallo "saving under a new name wrote to E00L00.lvl"

# The list now reads E00L00.lvl, Niveló.lvl, 日本.lvl...: the third one, chosen, loads,
# and the preview shows its ground.
captura editor-japanese-chosen.png
clic_en 548 31
CAJA=$(esperar_caja "^Fennowick$" 30) || fallo "\"Cargar\" of $JAPONES asked nothing"
captura editor-japanese-question.png
responder "$CAJA" Return
CAJA=$(esperar_caja "^Fennowick$" 30) || fallo "\"Cargar\" of $JAPONES gave no message after Yes"
captura editor-japanese-loaded.png
responder "$CAJA" Return
esperar_que $PLAZO en_pantalla mucho_de 200 40 200 || fallo "after \"Cargar\" of $JAPONES the preview does not show its ground"
sigue_vivo "after loading $JAPONES"

echo "editor window test passed"
exit 0
