# Shared helpers of the real-window tests (sourced, not a test of its own).
#
# A test sets EXE and BUILD, sources this file and calls preparar_entorno: it gets
# its own Xvfb (1280x1024 or $TAMANO_PANTALLA, on a display it picks), a copy of the game
# with its Data/ in a temporary folder ($TRABAJO) whose Data/Save starts empty, and
# a trap that ends everything it started. The build's own Data/Save is never used.

ARTEFACTOS="$BUILD/window-artefacts"
TRABAJO=""
GUARDADO=""
PIDS=()
export SDL_AUDIODRIVER=dummy

fallo() {
    echo "FAIL: $*"
    if [ -n "$TRABAJO" ]; then
        for f in "$TRABAJO"/*.log; do
            [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -20 "$f"; }
        done
    fi
    exit 1
}

limpiar() {
    local p
    # Latest first: the game goes before the Xvfb it draws on.
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        p="${PIDS[$i]}"
        kill "$p" 2>/dev/null
    done
    for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null; done
    [ -n "$TRABAJO" ] && rm -rf "$TRABAJO"
}

# Starts Xvfb on a display number it picks itself (no race with other servers
# starting at the same time) and exports DISPLAY once the server is ready. The
# screen is $TAMANO_PANTALLA (1280x1024 unless a test says otherwise).
iniciar_xvfb() {
    local pid n=""
    command -v Xvfb >/dev/null 2>&1 || fallo "Xvfb is not installed"
    command -v xdotool >/dev/null 2>&1 || fallo "xdotool is not installed"
    mkfifo "$TRABAJO/display.fifo"
    Xvfb -displayfd 3 -screen 0 "${TAMANO_PANTALLA:-1280x1024}x24" -nolisten tcp \
        3>"$TRABAJO/display.fifo" >"$TRABAJO/xvfb.log" 2>&1 &
    pid=$!
    PIDS+=("$pid")
    # The server writes its display number when it accepts clients.
    read -r -t 120 n <"$TRABAJO/display.fifo"
    [ -n "$n" ] || fallo "Xvfb did not start"
    export DISPLAY=":$n"
    esperar_que 60 xdotool getdisplaygeometry >/dev/null 2>&1 || fallo "Xvfb on $DISPLAY answers nothing"
}

preparar_entorno() {
    mkdir -p "$ARTEFACTOS"
    TRABAJO=$(mktemp -d)
    trap limpiar EXIT
    # A stopped test still ends what it started.
    trap 'exit 1' INT TERM HUP PIPE
    [ -x "$EXE" ] || fallo "no game at $EXE"
    [ -d "$BUILD/Data" ] || fallo "no generated data in $BUILD/Data"
    cp "$EXE" "$TRABAJO/fennowick"
    mkdir -p "$TRABAJO/Data"
    local d
    for d in "$BUILD/Data"/*/; do
        d=$(basename "$d")
        [ "$d" = Save ] || cp -r "$BUILD/Data/$d" "$TRABAJO/Data/$d"
    done
    GUARDADO="$TRABAJO/Data/Save"
    mkdir -p "$GUARDADO"
    iniciar_xvfb
}

# The settings file the build ships, as a fresh installation has it.
copiar_ajustes() {
    [ -f "$BUILD/Data/Save/Game.ini" ] && cp "$BUILD/Data/Save/Game.ini" "$GUARDADO/Game.ini"
}

# Starts the game copy; its output goes to $TRABAJO/$1.log. Sets JUEGO to its pid.
arrancar_juego() {
    "$TRABAJO/fennowick" >"$TRABAJO/$1.log" 2>&1 &
    JUEGO=$!
    PIDS+=("$JUEGO")
}

sigue_vivo() { kill -0 "$JUEGO" 2>/dev/null || fallo "the game ended: $1"; }

# Waits up to $2 seconds for a visible window whose name matches $1; prints its id.
esperar_ventana() {
    local nombre="$1" segundos="$2" i id
    for ((i = 0; i < segundos * 10; i++)); do
        id=$(xdotool search --onlyvisible --name "$nombre" 2>/dev/null | head -1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Double-clicks client point ($2, $3) of the choice window $1 until the window
# goes (a double-click that lands before it takes input is given again).
elegir_modo() {
    local i
    for ((i = 0; i < 10; i++)); do
        xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 60 1
        esperar_que 6 ventana_oculta "$1" && return 0
        sigue_vivo "at the video-mode window"
    done
    fallo "the video-mode window stayed after 10 double-clicks"
}
ventana_oculta() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }

# The choice window $1 is drawn: its orange-beige background at client (5, 5).
ventana_modo_pintada() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    [ "$HAY_IMPORT" = 1 ] || return 0
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    grabar "$TRABAJO/eleccion.ppm" && [ "$(leer_pixel "$TRABAJO/eleccion.ppm" $((X + 5)) $((Y + 5)))" = "255 192 128" ]
}

# Waits up to $3 seconds for the game's render window of $1 x $2 pixels; prints
# its id. The window counts once the start-up loading has given it its caption:
# the display may replace the first window it opens by another one early on.
esperar_ventana_de() {
    local ancho="$1" alto="$2" segundos="$3" i id WIDTH HEIGHT X Y SCREEN WINDOW
    for ((i = 0; i < segundos * 10; i++)); do
        for id in $(xdotool search --onlyvisible --pid "$JUEGO" 2>/dev/null); do
            WIDTH=0 HEIGHT=0
            eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
            if [ "$WIDTH" = "$ancho" ] && [ "$HEIGHT" = "$alto" ] &&
                [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds for the command in the remaining arguments to succeed.
esperar_que() {
    local segundos="$1" i
    shift
    for ((i = 0; i < segundos * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The playfield's top-left corner on the screen, set by fijar_imagen.
IMG_X=0
IMG_Y=0
# $1 is the render window, $2 and $3 the picture's place inside it.
fijar_imagen() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    IMG_X=$((X + ${2:-0}))
    IMG_Y=$((Y + ${3:-0}))
}

# A press on playfield pixel ($1, $2): the button is held over a few logic steps,
# since a click shorter than one 20 ms step can be missed.
pulsar() {
    xdotool mousemove $((IMG_X + $1)) $((IMG_Y + $2))
    sleep 0.05
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 0.1
}

# A screenshot of the whole screen into the artefacts; skipped when ImageMagick's
# import is missing (the test itself goes on).
HAY_IMPORT=0
command -v import >/dev/null 2>&1 && HAY_IMPORT=1
captura() {
    if [ "$HAY_IMPORT" = 1 ]; then
        if import -window root "$ARTEFACTOS/$1" 2>/dev/null; then
            echo "screenshot: $ARTEFACTOS/$1"
        else
            echo "screenshot $1 failed (import)"
        fi
    else
        echo "SKIP screenshot $1: ImageMagick's import is not installed"
    fi
}

# Screen grabs read pixel by pixel (binary PPM, "P6 W H 255" header); they need
# import too, so every check built on them is skipped without it.
grabar() { [ "$HAY_IMPORT" = 1 ] && import -window root -depth 8 "ppm:$1" 2>/dev/null; }

# Pixel ($2, $3) of the grab $1 as "R G B".
leer_pixel() {
    local f="$1" x="$2" y="$3" ancho alto max largo
    read -r _ ancho alto max <<<"$(head -c 32 "$f" | tr -s ' \n\t' ' ' | cut -d' ' -f1-4)"
    [ "${max:-0}" = 255 ] || return 1
    largo=$(printf 'P6\n%s %s\n255\n' "$ancho" "$alto" | wc -c)
    od -An -tu1 -j $((largo + (y * ancho + x) * 3)) -N3 "$f" | tr -s ' ' | sed 's/^ //'
}

# True when every channel of "R G B" $1 is at most $2 (es_oscuro) or at least $2
# (es_claro).
es_oscuro() { local r g b; read -r r g b <<<"$1"; [ "$r" -le "$2" ] && [ "$g" -le "$2" ] && [ "$b" -le "$2" ]; }
es_claro() { local r g b; read -r r g b <<<"$1"; [ "$r" -ge "$2" ] && [ "$g" -ge "$2" ] && [ "$b" -ge "$2" ]; }

# Sixteen pixels spread over the playfield: enough to tell one screen from the next.
firma() {
    local f="$1" x y
    for y in 90 240 390 530; do
        for x in 110 290 470 650; do printf '%s;' "$(leer_pixel "$f" $((IMG_X + x)) $((IMG_Y + y)))"; done
    done
}

# Waits up to $1 seconds for the playfield to differ from signature $2 in at least
# six of its sixteen pixels (another screen, not an animation within one).
# Without import it just waits $3 seconds and succeeds.
esperar_otra_pantalla() {
    local fin=$((SECONDS + $1)) antes="$2" n k
    if [ "$HAY_IMPORT" != 1 ]; then
        sleep "$3"
        return 0
    fi
    local -a a b
    IFS=';' read -r -a a <<<"$antes"
    while ((SECONDS <= fin)); do
        grabar "$TRABAJO/cambio.ppm" || return 1
        IFS=';' read -r -a b <<<"$(firma "$TRABAJO/cambio.ppm")"
        n=0
        for ((k = 0; k < 16; k++)); do [ "${a[$k]:-}" != "${b[$k]:-}" ] && n=$((n + 1)); done
        [ "$n" -ge 6 ] && return 0
        sleep 0.25
    done
    return 1
}

# The signature of the screen now ("" without import).
firma_actual() {
    if grabar "$TRABAJO/ahora.ppm"; then firma "$TRABAJO/ahora.ppm"; fi
}

# The window $1 has the keyboard.
foco_en() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# The loading screen waits for "PLAY!": mint green around the orange panel, the
# button green once loading is done (blue before).
en_carga() {
    local f="$TRABAJO/carga.ppm" r g b r2 g2 b2 r3 g3 b3
    grabar "$f" || return 1
    read -r r g b <<<"$(leer_pixel "$f" $((IMG_X + 50)) $((IMG_Y + 300)))"
    read -r r2 g2 b2 <<<"$(leer_pixel "$f" $((IMG_X + 300)) $((IMG_Y + 530)))"
    read -r r3 g3 b3 <<<"$(leer_pixel "$f" $((IMG_X + 440)) $((IMG_Y + 510)))"
    [ "${g:-0}" -ge 190 ] && [ "${r:-255}" -le 140 ] && [ "${r2:-0}" -ge 220 ] && [ "${b2:-255}" -le 130 ] &&
        [ "${g3:-0}" -ge 180 ] && [ "${r3:-255}" -le 120 ] && [ "${b3:-255}" -le 170 ]
}
fuera_de_carga() { ! en_carga; }

# A file's inode and modification time: a save through a temporary file and a
# rename always changes it, even when the bytes stay the same.
huella() { stat -c '%i %Y' "$1" 2>/dev/null; }

# Byte $2 (0-based) of file $1, unsigned.
byte_de() { od -An -tu1 -j "$2" -N1 "$1" 2>/dev/null | tr -d ' '; }

# $3 bytes of file $1 from offset $2 as text.
texto_de() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null | tr -d '\0'; }

# The first profile is in use once slot 0 of Players.dat says so (Id 0, EnUso -1).
perfil_creado() {
    local f="$GUARDADO/Players.dat"
    [ -f "$f" ] && [ "$(byte_de "$f" 2)" = 255 ] && [ "$(byte_de "$f" 3)" = 255 ]
}

# From the start-up loading to the main menu with a new profile named $1.
# Intros, loading and the new-profile dialog answer only their own buttons, so each
# round presses, in order: the intro's "ok", "PLAY!", the name field, types the name
# (after clearing whatever an earlier round left), and "Accept". A round that lands
# on a screen still loading does nothing there. Sets RONDAS to the rounds it took.
crear_perfil() {
    local nombre="$1"
    for ((RONDAS = 1; RONDAS <= 15; RONDAS++)); do
        pulsar 400 586
        pulsar 400 510
        # The dialog arrives 20 steps after "PLAY!": the name goes in only then.
        sleep 0.6
        pulsar 400 340
        xdotool key --delay 30 $(printf 'BackSpace %.0s' {1..16})
        xdotool type --delay 60 "$nombre"
        sleep 0.2
        pulsar 430 465
        esperar_que 2 perfil_creado && return 0
        sigue_vivo "on the road to the new profile"
    done
    fallo "no profile was created in Players.dat after 15 rounds"
}

# Players.dat holds exactly one profile, in slot 0, named $1, and Game.ini names it
# as the last player.
comprobar_perfil() {
    local f="$GUARDADO/Players.dat" guardado
    [ "$(stat -c %s "$f")" -ge 290 ] || fallo "Players.dat is shorter than ten profiles"
    guardado=$(texto_de "$f" 4 15 | sed 's/ *$//')
    [ "$guardado" = "$1" ] || fallo "Players.dat holds the name '$guardado', not '$1'"
    [ "$(byte_de "$f" 0)$(byte_de "$f" 1)" = 00 ] || fallo "the first profile's Id is not 0"
    [ "$(byte_de "$f" 31)$(byte_de "$f" 32)" = 00 ] || fallo "a second profile was created"
    esperar_que 2 grep -q '^LastPlayerId=0' "$GUARDADO/Game.ini" ||
        fallo "Game.ini does not name profile 0 as the last player"
}
