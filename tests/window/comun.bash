# Shared helpers of the real-window tests (sourced, not a test of its own).
#
# A test sources this file and calls preparar_entorno with the game and the build
# folder it was given (or sets EXE and BUILD before): it gets its own Xvfb (1280x1024
# or $TAMANO_PANTALLA, at 100 dots per inch or $PUNTOS_PULGADA, on a display it picks,
# with a window manager unless GESTOR=ninguno; key auto-repeat off unless
# REPETIR_TECLAS=1), a copy of the game with its Data/ in a temporary folder
# ($TRABAJO) whose Data/Save starts empty, and a trap that ends everything it started. The build's own Data/Save is never used.
# empezar_prueba does the same and gives the game the settings the build ships.
set -u

ARTEFACTOS=""
TRABAJO=""
GUARDADO=""
PIDS=()
export SDL_AUDIODRIVER=dummy
# Every wait is for something that shows the step happened, up to this many
# seconds (a loaded machine or a sanitizer build is slow, never this slow).
PLAZO=60

fallo() {
    echo "FAIL: $*"
    [ -n "${DISPLAY:-}" ] && import -window root "$ARTEFACTOS/$(basename "$0" .sh)-fail.png" 2>/dev/null &&
        echo "screen at the failure: $ARTEFACTOS/$(basename "$0" .sh)-fail.png"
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
        kill -CONT "$p" 2>/dev/null  # one a test stopped takes the signal now
    done
    for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null; done
    [ -n "$TRABAJO" ] && rm -rf "$TRABAJO"
}

# Starts Xvfb on a display number it picks itself (no race with other servers
# starting at the same time) and exports DISPLAY once the server is ready. The
# screen is $TAMANO_PANTALLA (1280x1024 unless a test says otherwise).
iniciar_xvfb() {
    local pid n="" repeticion=-r
    command -v Xvfb >/dev/null 2>&1 || fallo "Xvfb is not installed"
    command -v xdotool >/dev/null 2>&1 || fallo "xdotool is not installed"
    command -v import >/dev/null 2>&1 || fallo "ImageMagick's import is not installed"
    mkfifo "$TRABAJO/display.fifo"
    # Without key repeat, as a rule: the tests hold keys until the game shows it saw
    # them. A test of what a held key does on a desktop asks for the repeat.
    [ "${REPETIR_TECLAS:-0}" = 1 ] && repeticion=r
    # A screen of $PUNTOS_PULGADA dots per inch (100 unless a test says otherwise). Xvfb's
    # RandR output has no size in millimetres, so SDL is told to read the screen's.
    local ppp=()
    [ -n "${PUNTOS_PULGADA:-}" ] && ppp=(-dpi "$PUNTOS_PULGADA") && export SDL_VIDEO_X11_XRANDR=0
    # -noreset: a server that resets as its last client goes refuses the next one for
    # a moment (the window manager, just after the readiness check has left).
    Xvfb -displayfd 3 -screen 0 "${TAMANO_PANTALLA:-1280x1024}x24" "${ppp[@]}" -nolisten tcp -noreset "$repeticion" \
        3>"$TRABAJO/display.fifo" >"$TRABAJO/xvfb.log" 2>&1 &
    pid=$!
    PIDS+=("$pid")
    # The server writes its display number when it accepts clients.
    read -r -t 120 n <"$TRABAJO/display.fifo"
    [ -n "$n" ] || fallo "Xvfb did not start"
    export DISPLAY=":$n"
    echo "Xvfb on $DISPLAY (pid $pid)"
    esperar_que 60 xdotool getdisplaygeometry >/dev/null 2>&1 || fallo "Xvfb on $DISPLAY answers nothing"
    iniciar_gestor
}

# Players' desktops have a window manager: every test runs under one (openbox, or
# $GESTOR: icewm or fluxbox, say) unless it sets GESTOR=ninguno for what only a bare
# display shows. The manager is ready once it names itself on the root window.
iniciar_gestor() {
    local gestor="${GESTOR:-openbox}"
    [ "$gestor" = ninguno ] && return 0
    command -v "$gestor" >/dev/null 2>&1 || fallo "the window manager $gestor is not installed"
    case "$gestor" in
        openbox) openbox --sm-disable >"$TRABAJO/gestor.log" 2>&1 & ;;
        # Its settings as a new user's, written in the test's folder, not the home's. Its
        # own handler of SIGTERM makes X calls and hangs for good when the signal comes
        # during one (as the game's windows go at the end): it is ended with SIGKILL.
        fluxbox)
            (
                HOME="$TRABAJO" fluxbox >"$TRABAJO/gestor.log" 2>&1 &
                f=$!
                trap 'kill -KILL $f 2>/dev/null' TERM
                wait
            ) &
            ;;
        # Its own settings but for the wizard, which would take the keyboard for a new user.
        i3)
            sed '/i3-config-wizard/d' /etc/i3/config >"$TRABAJO/i3.config"
            i3 -c "$TRABAJO/i3.config" >"$TRABAJO/gestor.log" 2>&1 &
            ;;
        # Its defaults as a new user's, written under the test's folder (~/GNUstep).
        wmaker) HOME="$TRABAJO" wmaker >"$TRABAJO/gestor.log" 2>&1 & ;;
        # Debian's settings, as a new user's (a HOME of the test's own, with none of its own).
        awesome) HOME="$TRABAJO" awesome >"$TRABAJO/gestor.log" 2>&1 & ;;
        *) "$gestor" >"$TRABAJO/gestor.log" 2>&1 & ;;
    esac
    PIDS+=("$!")
    esperar_que 60 gestor_listo || fallo "the window manager $gestor did not start"
    echo "window manager: $gestor"
}
gestor_listo() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

preparar_entorno() {
    (($#)) && EXE="$1" BUILD="$2"
    ARTEFACTOS="$BUILD/window-artefacts"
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
    [ -f "$BUILD/Original/Save/Game.ini" ] && cp "$BUILD/Original/Save/Game.ini" "$GUARDADO/Game.ini"
}
empezar_prueba() { preparar_entorno "$@" && copiar_ajustes; }

# Starts the game copy; its output goes to $TRABAJO/$1.log. Sets JUEGO to its pid.
arrancar_juego() {
    "$TRABAJO/fennowick" >"$TRABAJO/$1.log" 2>&1 &
    JUEGO=$!
    PIDS+=("$JUEGO")
}

sigue_vivo() { kill -0 "$JUEGO" 2>/dev/null || fallo "the game ended: $1"; }

# Window $1's client area on the screen as shell assignments X, Y, WIDTH and HEIGHT.
# (xdotool's own geometry counts a window manager's frame twice.)
geometria() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { print "X=" $4 } /Absolute upper-left Y:/ { print "Y=" $4 }
        /^ *Width:/ { print "WIDTH=" $2 } /^ *Height:/ { print "HEIGHT=" $2 }'
}

# Waits up to $2 seconds for a visible window whose name matches $1; prints its id.
ventana_visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .; }
esperar_ventana() { esperar_que "$2" ventana_visible "$1"; }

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

# From the video-mode window to the 800x600 render window, by a double-click on its
# window picture; sets RENDER to that window's id, moves it away from the screen's
# corner (where the window's and the screen's coordinates differ by a frame's width
# only, and a place read in the wrong ones would go unseen) and takes its picture's place.
jugar_en_ventana() {
    local X=0 Y=0 WIDTH HEIGHT SCREEN WINDOW
    esperar_eleccion
    elegir_modo "$ELECCION" 110 210
    RENDER=$(esperar_ventana_de 800 600 60) || fallo "no 800x600 render window after the double-click"
    xdotool windowmove "$RENDER" 237 181
    esperar_que $PLAZO apartada || fallo "the render window was not moved from the corner (it is at $X,$Y)"
    fijar_imagen "$RENDER"
}
apartada() { eval "$(geometria "$RENDER")"; ((X >= 237 && Y >= 181)); }

# Another program's window (an xmessage) right of the render window, covering none
# of it; sets OTRA_PID to its process and OTRA to its id. otra_con_foco gives it the keyboard.
otra_ventana() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(geometria "$RENDER")"
    OTRA_X=$((X + WIDTH + 40))
    xmessage -geometry "+$OTRA_X+100" "another window" >/dev/null 2>&1 &
    OTRA_PID=$!
    PIDS+=("$OTRA_PID")
    OTRA=$(esperar_ventana "^xmessage$" 30) || fallo "no other window came up"
}
otra_con_foco() {
    xdotool windowfocus --sync "$OTRA" 2>/dev/null
    esperar_que 30 foco_en "$OTRA" || fallo "the other window did not get the keyboard"
}

# Waits for the video-mode window, drawn (its orange-beige background at client
# (5, 5)); sets ELECCION to its id. The display may replace the first window it
# opens by another one early on, so each try looks for the window again.
esperar_eleccion() {
    esperar_que $PLAZO eleccion_pintada && return 0
    sigue_vivo "before the video-mode window was drawn"
    fallo "the video-mode window was never drawn whole (the game: $(tr '\n' ' ' </proc/$JUEGO/stat 2>/dev/null | cut -d' ' -f3), waiting in $(cat /proc/$JUEGO/wchan 2>/dev/null); its windows: $(ventanas_del_juego))"
}
# Each window of the game: id, name and map state.
ventanas_del_juego() {
    local w
    for w in $(xdotool search --pid "$JUEGO" 2>/dev/null); do
        printf '%s "%s" %s; ' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)" \
            "$(xwininfo -id "$w" 2>/dev/null | awk '/Map State/ { print $3 }')"
    done
}
eleccion_pintada() {
    local X=-1 Y=-1 WIDTH HEIGHT SCREEN WINDOW
    ELECCION=$(ventana_visible "^Video Mode$") || return 1
    eval "$(geometria "$ELECCION" 2>/dev/null)"
    ((X >= 0)) && grabar "$TRABAJO/eleccion.ppm" && [ "$(leer_pixel "$TRABAJO/eleccion.ppm" $((X + 5)) $((Y + 5)))" = "255 192 128" ] &&
        # The title's blue bar, where the window has its own size (a manager that makes it
        # larger, as matchbox does, has the picture placed within it).
        { ((WIDTH != 430 || HEIGHT != 430)) || [ "$(leer_pixel "$TRABAJO/eleccion.ppm" $((X + 70)) $((Y + 22)))" = "60 100 210" ]; }
}

# Waits up to $3 seconds for the game's render window of $1 x $2 pixels; prints
# its id. The window counts once the start-up loading has given it its caption:
# the display may replace the first window it opens by another one early on.
esperar_ventana_de() { esperar_que "$3" ventana_de "$1" "$2"; }
ventana_de() {
    local id WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(xdotool search --onlyvisible --pid "$JUEGO" 2>/dev/null); do
        WIDTH=0 HEIGHT=0
        eval "$(geometria "$id" 2>/dev/null)"
        if [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits up to $1 seconds for the command in the remaining arguments to succeed,
# trying it every tenth of a second (and once more at the deadline).
esperar_que() {
    local fin=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < fin)) || return 1
        sleep 0.1
    done
}

# The playfield's top-left corner on the screen, set by fijar_imagen.
IMG_X=0
IMG_Y=0
# $1 is the render window, $2 and $3 the picture's place inside it.
fijar_imagen() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(geometria "$1")"
    IMG_X=$((X + ${2:-0}))
    IMG_Y=$((Y + ${3:-0}))
}

# The game draws its own pointer, tip at the pointer: a purple edge one pixel left
# of the tip's column and the light body right of it, 7 and 11 rows below the tip.
# True when the screen shows it with its tip at playfield point ($1, $2), that is,
# a logic step has read the pointer there and the frame after it is drawn.
puntero_en() {
    local f="$TRABAJO/puntero.ppm" r g b p
    import -window root -crop "3x5+$((IMG_X + $1 - 1))+$((IMG_Y + $2 + 7))" -depth 8 "ppm:$f" 2>/dev/null || return 1
    for p in "0 0" "0 4"; do
        read -r r g b <<<"$(leer_pixel "$f" $p)"
        ((${r:-255} <= 120 && ${g:-255} <= 90 && ${b:-0} >= 80 && ${b:-255} <= 170)) || return 1
    done
    for p in "2 0" "2 4"; do es_claro "$(leer_pixel "$f" $p)" 190 || return 1; done
}

# Moves the pointer to playfield point ($1, $2) and waits for the game to draw it
# there. While it waits, every other try puts the pointer one pixel lower: the game
# puts the pointer in the middle when play begins, and while the real one stays
# where it stood then, it keeps drawing its own there.
mover() {
    AL_LADO=0
    esperar_que $PLAZO llevar_puntero "$1" "$2" || fallo "the game never drew its pointer at $1,$2"
}
llevar_puntero() {
    AL_LADO=$((1 - AL_LADO))
    xdotool mousemove $((IMG_X + $1)) $((IMG_Y + $2 + 1 - AL_LADO))
    ((AL_LADO)) && puntero_en "$1" "$2"
}

# At least one logic step reads the input given so far: the pointer goes 3 pixels
# right of playfield point ($1, $2) and back, each place drawn by the game before
# the next. (It reads the pointer's place at each step; the buttons and keys given
# before the first move reach it by then, and the second move is read by a later step.)
un_paso() { mover $(($1 + 3)) "$2"; mover "$1" "$2"; }

# A press on playfield pixel ($1, $2): the button goes down once the game shows the
# pointer there and up once a logic step has seen it down (a button reacts only
# while it sees the button down); it returns once a step has seen it up.
pulsar() {
    mover "$1" "$2"
    xdotool mousedown 1
    un_paso "$1" "$2"
    xdotool mouseup 1
    un_paso "$1" "$2"
}

# A screenshot of the whole screen into the artefacts.
captura() {
    if import -window root "$ARTEFACTOS/$1" 2>/dev/null; then
        echo "screenshot: $ARTEFACTOS/$1"
    else
        echo "screenshot $1 failed (import)"
    fi
}

# Screen grabs read pixel by pixel (binary PPM, "P6 W H 255" header).
grabar() { import -window root -depth 8 "ppm:$1" 2>/dev/null; }

# A digest of the screen rectangle of $3 x $4 pixels at ($1, $2) as it shows now;
# recorte_otro is true once it differs from digest $5.
recorte() { import -window root -crop "${3}x${4}+$1+$2" -depth 8 ppm:- 2>/dev/null | md5sum; }
recorte_otro() { [ "$(recorte "$1" "$2" "$3" "$4")" != "$5" ]; }

# True when the screen now shows, at each playfield point given as "x,y=r,g,b",
# that colour give or take 24 in each channel.
pantalla_con() {
    local f="$TRABAJO/puntos.ppm" p x y r g b pr pg pb
    grabar "$f" || return 1
    for p in "$@"; do
        IFS=',=' read -r x y r g b <<<"$p"
        read -r pr pg pb <<<"$(leer_pixel "$f" $((IMG_X + x)) $((IMG_Y + y)))"
        ((${pr:-999} - r <= 24 && r - ${pr:-999} <= 24 && ${pg:-999} - g <= 24 && g - ${pg:-999} <= 24 &&
            ${pb:-999} - b <= 24 && b - ${pb:-999} <= 24)) || return 1
    done
}
# The main menu: its blue panel, "Play!" and "Quit", the greeting's white box, the mint background.
en_menu() { pantalla_con 395,320=106,177,255 460,95=82,214,148 470,505=90,218,148 240,440=255,254,255 50,300=123,234,172; }
# The new-profile dialog: "Accept", the blue inner panel, the orange frame and the "profiles" title.
en_dialogo_perfil() { pantalla_con 350,465=82,214,148 300,410=106,181,255 250,300=255,185,98 320,40=255,177,90; }

# Pixel ($2, $3) of the grab $1 as "R G B".
leer_pixel() { pixeles '' "$@"; }
# The pixels of the grab $2 at the points ($3, $4), ($5, $6)... as "R G B", each
# followed by $1 but the last one alone (one process for them all: on a busy machine
# each process started costs more than the reading).
pixeles() {
    perl -e 'my ($sep, $f, @p) = @ARGV;
        open(my $h, "<:raw", $f) or exit 1;
        read($h, my $cab, 32);
        $cab =~ /^P6\s+(\d+)\s+\d+\s+255\s/ or exit 1;
        my ($ancho, $largo) = ($1, $+[0]);
        my @v;
        while (my ($x, $y) = splice(@p, 0, 2)) {
            my ($o, $px, $b) = ($largo + ($y * $ancho + $x) * 3, "");
            $px = join(" ", unpack("C3", $b)) if $o >= 0 && seek($h, $o, 0) && read($h, $b, 3) == 3;
            push @v, $px;
        }
        print join($sep, @v), ($sep ne "" && @v ? $sep : "");' "$@"
}

# True when every channel of "R G B" $1 is at most $2 (es_oscuro) or at least $2
# (es_claro).
es_oscuro() { local r g b; read -r r g b <<<"$1"; [ "$r" -le "$2" ] && [ "$g" -le "$2" ] && [ "$b" -le "$2" ]; }
es_claro() { local r g b; read -r r g b <<<"$1"; [ "$r" -ge "$2" ] && [ "$g" -ge "$2" ] && [ "$b" -ge "$2" ]; }

# Sixteen pixels spread over the playfield: enough to tell one screen from the next.
firma() {
    local x y p=()
    for y in 90 240 390 530; do
        for x in 110 290 470 650; do p+=($((IMG_X + x)) $((IMG_Y + y))); done
    done
    pixeles ';' "$1" "${p[@]}"
}

# Waits up to $PLAZO seconds for the playfield to differ from signature $1 in at
# least six of its sixteen pixels (another screen, not an animation within one),
# then for it to hold still between two grabs (the new screen has settled).
esperar_otra_pantalla() {
    esperar_que $PLAZO otra_pantalla "$1" && esperar_que $PLAZO pantalla_quieta
}
otra_pantalla() {
    local -a a b
    local n=0 k
    IFS=';' read -r -a a <<<"$1"
    IFS=';' read -r -a b <<<"$(firma_actual)"
    for ((k = 0; k < 16; k++)); do [ "${a[$k]:-}" != "${b[$k]:-}" ] && n=$((n + 1)); done
    ((n >= 6))
}
pantalla_quieta() {
    local a
    a=$(firma_actual)
    sleep 0.1
    [ "$a" = "$(firma_actual)" ]
}

# The signature of the screen now.
firma_actual() { grabar "$TRABAJO/ahora.ppm" && firma "$TRABAJO/ahora.ppm"; }

# Holds the debug chord (Ctrl, Shift, B, U, G) until the box asking for the code
# shows; prints its id.
acorde() {
    local caja
    xdotool keydown ctrl shift b u g
    caja=$(esperar_ventana "^Debug Command$" $PLAZO)
    xdotool keyup g u b shift ctrl
    [ -n "$caja" ] && echo "$caja"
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

# From the start-up to the main menu with a new profile named $1: the intros'
# "ok" until the loading screen offers "PLAY!", "PLAY!" and the new-profile
# dialog, the name field, the name typed (escribir_perfil), and "Accept". The game
# draws its pointer from the intros on.
crear_perfil() {
    escribir_perfil "$1"
    pulsar 430 465
    esperar_que $PLAZO perfil_creado || fallo "no profile was created in Players.dat"
    esperar_que $PLAZO en_menu || fallo "the new profile did not lead to the main menu" "$(captura sin-menu.png)"
}
escribir_perfil() {
    mover 400 586
    esperar_que $PLAZO intro_saltada || fallo "the intros did not lead to the loading screen with PLAY!" \
        "$(captura sin-carga.png)"
    pulsar 400 510
    esperar_que $PLAZO en_dialogo_perfil || fallo "PLAY! did not open the new-profile dialog" "$(captura sin-dialogo.png)"
    pulsar 400 340
    # The typed keys reach the game before the press that follows them.
    xdotool type --delay 60 "$1"
}
intro_saltada() { en_carga || { sigue_vivo "at the intros"; pulsar 400 586; false; }; }

# Players.dat holds exactly one profile, in slot 0, named $1, and Game.ini names it
# as the last player.
comprobar_perfil() {
    local f="$GUARDADO/Players.dat" guardado
    [ "$(stat -c %s "$f")" -ge 290 ] || fallo "Players.dat is shorter than ten profiles"
    guardado=$(texto_de "$f" 4 15 | sed 's/ *$//')
    [ "$guardado" = "$1" ] || fallo "Players.dat holds the name '$guardado', not '$1'"
    [ "$(byte_de "$f" 0)$(byte_de "$f" 1)" = 00 ] || fallo "the first profile's Id is not 0"
    [ "$(byte_de "$f" 31)$(byte_de "$f" 32)" = 00 ] || fallo "a second profile was created"
    esperar_que $PLAZO grep -q '^LastPlayerId=0' "$GUARDADO/Game.ini" ||
        fallo "Game.ini does not name profile 0 as the last player"
}

# F1 shows the debug overlay with the developer buttons along the top. Held for one
# logic step (held for 15 it would turn the overlay off again) and given again until
# the playfield strip of $2 x 17 pixels at x = $1 changes from what it showed before.
mostrar_overlay() {
    SIN_OVERLAY=$(recorte $((IMG_X + $1)) "$IMG_Y" "$2" 17)
    esperar_que $PLAZO con_overlay "$1" "$2" || fallo "F1 showed no developer buttons"
}
con_overlay() {
    recorte_otro $((IMG_X + $1)) "$IMG_Y" "$2" 17 "$SIN_OVERLAY" && return 0
    xdotool keydown F1
    un_paso 60 300
    xdotool keyup F1
    un_paso 60 300
    recorte_otro $((IMG_X + $1)) "$IMG_Y" "$2" 17 "$SIN_OVERLAY"
}

# A Wayland compositor of its own on the test's X display: weston's X11 backend,
# whose output window fills the screen but for a strip on the right and bottom, and
# whose seat is that display's keyboard and pointer (so xdotool drives the native
# windows through it, and a grab of the X screen shows them). The pointer comes into
# the output window from that strip: weston follows it from the moment it enters.
# Its socket ($WAYLAND_SOCKET) and runtime folder are the test's. With $1 = xwayland it
# also runs its X server (XWayland, started as its first client comes), whose display it
# picks itself: XWAYLAND_DISPLAY, its screen the output window's, at the same places.
iniciar_weston() {
    command -v weston >/dev/null 2>&1 || fallo "weston is not installed"
    local ancho alto
    read -r ancho alto <<<"$(xdotool getdisplaygeometry)"
    RUNTIME_WAYLAND="$TRABAJO/xdg"
    mkdir -m 700 "$RUNTIME_WAYLAND"
    WAYLAND_SOCKET="fennowick-$$"
    XDG_RUNTIME_DIR="$RUNTIME_WAYLAND" weston --backend=x11-backend.so --use-pixman --no-config --idle-time=0 \
        ${1:+--xwayland} --socket="$WAYLAND_SOCKET" --width=$((ancho - 16)) --height=$((alto - 16)) >"$TRABAJO/weston.log" 2>&1 &
    PIDS+=("$!")
    esperar_que $PLAZO test -S "$RUNTIME_WAYLAND/$WAYLAND_SOCKET" || fallo "weston did not start"
    if [ "${1:-}" = xwayland ]; then
        esperar_que $PLAZO grep -q 'xserver listening on display :' "$TRABAJO/weston.log" || fallo "weston runs no XWayland"
        XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$TRABAJO/weston.log" | head -1)
    fi
    esperar_que $PLAZO salida_weston || fallo "weston shows no output window"
    xdotool mousemove $((ancho - 4)) $((alto - 4)) sleep 0.2 mousemove $((ancho / 2)) $((alto / 2))
    echo "weston on $WAYLAND_SOCKET"
}

salida_weston() { xwininfo -root -children 2>/dev/null | grep -q "Weston Compositor"; }

# Starts the game copy natively on that compositor, with no X display to fall back
# on; its output goes to $TRABAJO/$1.log. Sets JUEGO to its pid.
arrancar_juego_wayland() {
    env -u DISPLAY SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY="$WAYLAND_SOCKET" XDG_RUNTIME_DIR="$RUNTIME_WAYLAND" \
        "$TRABAJO/fennowick" >"$TRABAJO/$1.log" 2>&1 &
    JUEGO=$!
    PIDS+=("$JUEGO")
}

# Where the screen shows colour "R,G,B" $1 in one patch of at least $2 pixels between
# $3 and $4 pixels wide: "WIDTH HEIGHT X Y" of its bounding box (a native window's
# background, found without the window system's help).
mancha_de_color() {
    grabar "$TRABAJO/manchas.ppm" || return 1
    convert "$TRABAJO/manchas.ppm" -fill black +opaque "rgb($1)" -fill white -opaque "rgb($1)" \
        -define connected-components:verbose=true -define connected-components:area-threshold="$2" \
        -connected-components 4 null: 2>/dev/null |
        awk -v a="$3" -v b="$4" '$NF == "srgb(255,255,255)" { split($2, g, /[x+]/); if (g[1] >= a && g[1] <= b) { print g[1], g[2], g[3], g[4]; exit } }' | grep .
}

# A box found on the screen alone (natively on Wayland): its light grey client area, as wide
# as the game's boxes ("WIDTH HEIGHT X Y" in CAJA); the code's box is taller than a message of
# one line.
caja() { CAJA=$(mancha_de_color 240,240,240 20000 400 440); }
de_codigo() { caja && read -r W H X Y <<<"$CAJA" && ((H > 110)); }
mensaje() { sigue_vivo "as a message was awaited"; caja && read -r W H X Y <<<"$CAJA" && ((H < 110)); }
# The debug chord, held in the game's window until the box asking for the code shows.
codigo_pedido() {
    sigue_vivo "as the code box was asked for"
    xdotool keydown ctrl shift b u g
    esperar_que 5 de_codigo
    local r=$?
    xdotool keyup g u b shift ctrl
    return $r
}

# A click at screen point ($1, $2), with $3 clicks: weston's X11 backend may miss a
# single warp of the pointer, so a device-level move follows it.
clic() {
    xdotool mousemove "$1" "$2" mousemove_relative 1 0 mousemove_relative -- -1 0
    sleep 0.2
    xdotool click --repeat "${3:-1}" --delay 60 1
}

# The native video-mode window's orange-beige background, whole ("EW EH EX EY"), and the
# double-click on its window picture that chooses the window (given again until it goes).
eleccion() { local m; m=$(mancha_de_color 255,192,128 50000 300 2000) && read -r EW EH EX EY <<<"$m"; }
elegir_ventana_wayland() {
    local i
    esperar_que $PLAZO eleccion ||
        { sigue_vivo "before the video-mode window showed"; fallo "the video-mode window shows no background"; }
    [ -n "${1:-}" ] && captura "$1"
    for ((i = 0; i < 10; i++)); do
        clic $((EX + 110)) $((EY + 210)) 2
        esperar_que 6 eval '! eleccion' && return 0
        sigue_vivo "at the video-mode window"
    done
    fallo "the video-mode window stayed after 10 double-clicks"
}

# The game ($1, its output in $2) ends within 5 s of its display ($3) being killed,
# with one line of its own that says its display went away.
termina_con_su_pantalla() {
    local juego="$1" log="$2" lineas inicio salida
    lineas=$(wc -l <"$log")
    kill -KILL "$4"
    inicio=$SECONDS
    esperar_que 5 eval "! kill -0 $juego 2>/dev/null" || fallo "the game still runs 5 s after $3 went away"
    salida=$(tail -n +$((lineas + 1)) "$log")
    [ "$(printf '%s\n' "$salida" | grep -c .)" = 1 ] && grep -q "display went away" <<<"$salida" ||
        fallo "as $3 went the game said not one line of its display gone, but: $salida"
    echo "ended $((SECONDS - inicio)) s after $3: $salida"
}
