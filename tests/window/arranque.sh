#!/usr/bin/env bash
# Real-window start-up test: the choice window on a 1280x1024 screen, a
# double-click on the window picture opens the 800x600 render window and stores
# "0", the game keeps running, keys reach the game (the debug chord asks for its
# code) with no click when the window manager, late, minimised the window before the
# game could take the keyboard and it is restored later, a second copy is refused with
# "This game is already running", a close request is refused and the game ends with one
# line when its X server goes away.
#
# Usage: bash arranque.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

empezar_prueba "$@"
arrancar_juego primera
PRIMERA=$JUEGO

esperar_eleccion
captura choice.png
eval "$(geometria "$ELECCION")"
[ "$WIDTH" = 430 ] && [ "$HEIGHT" = 430 ] || fallo "the choice window is ${WIDTH}x${HEIGHT}, not 430x430"

# Answers the code box with Escape (a cancelled code), then closes the "Invalid Code!"
# message that follows; both boxes come and go by themselves, without explicit focus.
responder() {
    local caja="$1" aviso
    xdotool windowfocus --sync "$caja" 2>/dev/null
    xdotool key Escape
    aviso=$(esperar_ventana "^Debug$" 30) || fallo "a cancelled code showed no 'Invalid Code!' message"
    xdotool windowfocus --sync "$aviso" 2>/dev/null
    xdotool key Return
    esperar_que $PLAZO foco_en "$RENDER" || fallo "the debug boxes did not give the keyboard back to the render window"
    kill -0 "$PRIMERA" 2>/dev/null || fallo "the game ended after the debug boxes"
}

# With no window manager (arranque_sin_gestor) there is none to stop: the double-click alone.
if [ "${GESTOR:-openbox}" = ninguno ]; then
    jugar_en_ventana
else
    # A double-click on the window picture (client 24,88 to 194,338) with the window manager
    # stopped as the render window opens, so the window waits for it to be mapped. The
    # manager, let go, maps it and at once minimises it (as it was asked to meanwhile),
    # before the game asks for the keyboard: refused, the game must ask again once the
    # window is restored (openbox gives a restored window no keyboard). SDL opens the
    # window twice (the renderer makes it anew), and the manager is stopped for each.
    # The game is stopped too where it must not run ahead: at the click, until the manager
    # has passed it on (a desktop switch asked after it shows that), and at each map.
    GESTOR_PID=${PIDS[1]}
    escritorio() { [ "$(xdotool get_desktop 2>/dev/null)" = "$1" ]; }
    # The game waits for its window other than $1 to be mapped (one 800 pixels wide not
    # mapped yet, the game asleep on the X server for half a second); sets NUEVA to it.
    espera_mapa() {
        local id i X Y WIDTH HEIGHT SCREEN WINDOW
        NUEVA=""
        for id in $(xdotool search --pid "$JUEGO" 2>/dev/null); do
            WIDTH=0
            eval "$(geometria "$id" 2>/dev/null)"
            [ "$id" != "${1:-}" ] && [ "$WIDTH" = 800 ] && xwininfo -id "$id" 2>/dev/null | grep -q IsUnMapped && NUEVA=$id
        done
        [ -n "$NUEVA" ] || return 1
        for ((i = 0; i < 5; i++)); do
            [[ "$(cat /proc/$JUEGO/wchan 2>/dev/null)" == *poll* ]] || return 1
            sleep 0.1
        done
    }
    mapeada() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
    minimizada() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN; }
    titulada() { [ -n "$(xdotool getwindowname "$1" 2>/dev/null)" ]; }
    esperar_eleccion
    kill -STOP "$JUEGO"
    xdotool mousemove --window "$ELECCION" 110 210 click --repeat 2 --delay 60 1
    xdotool set_desktop 1
    esperar_que $PLAZO escritorio 1 || fallo "openbox did not switch to the second desktop"
    kill -STOP "$GESTOR_PID"
    kill -CONT "$JUEGO"
    esperar_que $PLAZO espera_mapa || fallo "the double-click opened no render window"
    PRIMERA_VENTANA=$NUEVA
    kill -STOP "$JUEGO"
    kill -CONT "$GESTOR_PID"
    esperar_que $PLAZO mapeada "$PRIMERA_VENTANA" || fallo "openbox did not map the render window"
    kill -STOP "$GESTOR_PID"
    kill -CONT "$JUEGO"
    esperar_que $PLAZO espera_mapa "$PRIMERA_VENTANA" || fallo "the renderer's window did not wait to be mapped"
    RENDER=$NUEVA
    kill -STOP "$JUEGO"
    xdotool windowminimize "$RENDER"
    kill -CONT "$GESTOR_PID"
    esperar_que $PLAZO minimizada "$RENDER" || fallo "openbox did not minimise the render window"
    kill -CONT "$JUEGO"
    # The game names its window once it goes on from opening it.
    esperar_que $PLAZO titulada "$RENDER" || fallo "the game did not go on after opening its window"
    "$BUILD/tests/otro_cliente_x" "$RENDER" restaurar || fallo "the render window could not be restored"
    esperar_que $PLAZO mapeada "$RENDER" || fallo "openbox did not restore the render window"
    CODIGO=$(acorde) || fallo "a render window restored after a refused keyboard request never got the keys" \
        "$(captura restored.png)"
    echo "the render window restored took the keyboard with no click"
    responder "$CODIGO"
    xdotool windowmove "$RENDER" 237 181
    esperar_que $PLAZO apartada || fallo "the render window was not moved from the corner (it is at $X,$Y)"
    fijar_imagen "$RENDER"
fi
grep -q '^LastVideoModeId=0' "$GUARDADO/Game.ini" || fallo "LastVideoModeId=0 was not stored"

# The first click counts: with the keyboard on another window, one press on
# "PLAY!" (a button that reacts only while it sees the button down) makes the game
# window active and reaches the game, which opens the new-profile dialog.
mover 400 586
esperar_que $PLAZO intro_saltada || fallo "the loading screen with PLAY! did not show" "$(captura render.png)"
otra_ventana
otra_con_foco
pulsar 400 510
esperar_que $PLAZO en_dialogo_perfil || fallo "the first press on an inactive game window was lost" \
    "$(captura first-click.png)"
foco_en "$RENDER" || fallo "the press did not give the game window the keyboard"
kill "$OTRA_PID" 2>/dev/null
echo "the first click on the inactive window reached the game"
sigue_vivo "after starting"
captura render.png

# A second copy is refused and ends once its message is closed.
"$TRABAJO/fennowick" >"$TRABAJO/segunda.log" 2>&1 &
SEGUNDA=$!
PIDS+=("$SEGUNDA")
AVISO=$(esperar_ventana "^Already running$" 60) || fallo "the second copy showed no 'Already running' message"
captura already-running.png
xdotool windowfocus --sync "$AVISO" 2>/dev/null
xdotool key Return
terminada() { ! kill -0 "$SEGUNDA" 2>/dev/null; }
esperar_que $PLAZO terminada || fallo "the second copy kept running after its message"
kill -0 "$PRIMERA" 2>/dev/null || fallo "the first copy ended when the second started"

# A start-up message (a data file missing from the build) stops the game's loop
# until it is closed: then the keys cannot be checked here.
for id in $(xdotool search --onlyvisible --name "^Fennowick$" 2>/dev/null); do
    eval "$(geometria "$id" 2>/dev/null)"
    if [ "${WIDTH:-0}" = 420 ]; then
        echo "SKIP keys: the game stopped at a start-up message (is the build's Data/ complete?)"
        echo "window start-up test passed (keys not checked)"
        exit 0
    fi
done

# The second copy's message took the keyboard away; a click on the render window
# gives it back (the game does it itself where no window manager would, as
# arranque_sin_gestor.sh has it). The click lands on the
# playfield's left edge, where no button lies.
xdotool mousemove --window "$RENDER" 3 300 click 1
esperar_que $PLAZO foco_en "$RENDER" || fallo "a click on the render window did not give it the keyboard"

# Keys reach the game: the chord asks for the debug code.
CODIGO=$(acorde) || fallo "the debug chord typed with xdotool did not reach the game"
captura debug-command.png
responder "$CODIGO"

# The boxes gave the keyboard back to the render window: the chord works again at once.
CODIGO=$(acorde) || fallo "after the debug boxes the render window no longer gets the keys"
responder "$CODIGO"

# The window manager's close request (Alt+F4) is refused in a window; the X server going
# away under the game ends it within 5 s, with one line of its own and no report of the
# X library's.
xdotool key alt+F4
sleep 1
kill -0 "$PRIMERA" 2>/dev/null || fallo "a close request ended the game in a window"
termina_con_su_pantalla "$PRIMERA" "$TRABAJO/primera.log" "its X server" "${PIDS[0]}"

echo "window start-up test passed"
exit 0
