#!/usr/bin/env bash
# Real-window test natively on sway (no X display for the game), full screen chosen:
# the debug code's box is drawn in sight over the game, floating (not tiled beside it nor
# hidden), and answers a wrong code and Return with its message, which Return answers;
# the keys are then the game's again: the chord opens the box anew, the code and Return
# answer it, and so does Return its message; and they move through a menu: F2 (the code
# has turned debug mode on) opens the debug screen, and Down and Return press its first
# button, which leaves it. Sway runs on the test's X display (its X11
# backend, whose seat is that display's keyboard and pointer, so xdotool drives it and a
# grab of the X screen shows it) as an unprivileged user, as it refuses root, with
# Debian's settings for its screen size and no XWayland (run by root, the test runs it as
# nobody); the game as the test's user.
#
# Usage: bash caja_sway.sh <path-to-fennowick> <build-dir>
source "$(dirname "$0")/comun.bash"

GESTOR=ninguno empezar_prueba "$@"
command -v sway >/dev/null 2>&1 || fallo "sway is not installed"
command -v jq >/dev/null 2>&1 || fallo "jq is not installed"
sed -i -e 's/^LastVideoModeId=.*/LastVideoModeId=1/' "$GUARDADO/Game.ini"
grep -q '^LastVideoModeId=1' "$GUARDADO/Game.ini" || printf '[VideoMode]\nLastVideoModeId=1\n' >>"$GUARDADO/Game.ini"

# Sway's home, settings and runtime folder, its user's alone.
chmod 711 "$TRABAJO"
SWAY="$TRABAJO/sway"
RUNTIME_WAYLAND="$SWAY/xdg"
mkdir -p "$RUNTIME_WAYLAND"
{ cat /etc/sway/config; echo 'output * mode 1280x1024'; echo 'xwayland disable'; } >"$SWAY/config"
COMO=()
if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup "$SWAY"
    COMO=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 700 "$SWAY" "$RUNTIME_WAYLAND"
env HOME="$SWAY" XDG_RUNTIME_DIR="$RUNTIME_WAYLAND" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
    "${COMO[@]}" sway -c "$SWAY/config" >"$TRABAJO/sway.log" 2>&1 &
PIDS+=("$!")
sway_listo() {
    SWAYSOCK=$(ls "$RUNTIME_WAYLAND"/sway-ipc.*.sock 2>/dev/null | head -1) && [ -n "$SWAYSOCK" ] &&
        WAYLAND_SOCKET=$(cd "$RUNTIME_WAYLAND" && ls wayland-* 2>/dev/null | grep -v lock | head -1) && [ -n "$WAYLAND_SOCKET" ]
}
esperar_que $PLAZO sway_listo || fallo "sway did not start"
export SWAYSOCK
echo "sway on $WAYLAND_SOCKET"
arrancar_juego_wayland sway

# The video-mode window, tiled over the screen with its picture in the middle: a
# double-click on the full-screen picture (given again until the window goes).
esperar_que $PLAZO eleccion || { sigue_vivo "before the video-mode window showed"; fallo "the video-mode window shows no background"; }
for ((i = 0; i < 10; i++)); do
    clic $((EX + EW / 2 + 108)) $((EY + EH / 2 - 37)) 2
    esperar_que 6 eval '! eleccion' && break
    sigue_vivo "at the video-mode window"
done
eleccion && fallo "the video-mode window stayed after 10 double-clicks"

# Sway's windows of the game as "TYPE|NAME|VISIBLE|FULL SCREEN|WIDTHxHEIGHT", one a line.
ventanas_sway() {
    swaymsg -t get_tree 2>/dev/null | jq -r '.. | select(type == "object" and .pid? and (.type == "con" or .type == "floating_con"))
        | "\(.type)|\(.name)|\(.visible)|\(.fullscreen_mode)|\(.rect.width)x\(.rect.height)"'
}
completa() { ventanas_sway | grep -q '^con|Fennowick.*|true|1|1280x1024$'; }
esperar_que $PLAZO completa || fallo "the game is not full screen: $(ventanas_sway)" "$(captura sway-no-full.png)"

# Sway floats a box in sight.
flotando() { ventanas_sway | grep -q "^floating_con|$1|true|"; }
# Round $1: the chord, code $2 and Return, and Return for the message.
ronda() {
    esperar_que $PLAZO codigo_pedido || fallo "the debug chord showed no box in sight ($1): $(ventanas_sway)" "$(captura sway-no-code-$1.png)"
    flotando "Debug Command" || fallo "the code box is not floating in sight ($1): $(ventanas_sway)"
    esperar_que 10 pantalla_quieta
    xdotool type --delay 60 "$2"
    xdotool key Return
    esperar_que 10 mensaje || fallo "no message in sight after the code and Return ($1): $(ventanas_sway)" "$(captura sway-no-message-$1.png)"
    flotando "Debug" || fallo "the message is not floating in sight ($1): $(ventanas_sway)"
    xdotool key Return
    esperar_que 10 eval '! caja' || fallo "Return did not answer the message ($1)" "$(captura sway-message-$1.png)"
    esperar_que 10 completa || fallo "the game is not full screen after the boxes ($1): $(ventanas_sway)"
}
ronda wrong wrong
ronda code "KRSE$(date +%d%m)"
sigue_vivo "after the boxes"

# The debug screen's yellow, left and right of its buttons (the picture in the middle of the screen, unscaled).
en_debug() { pantalla_con 340,712=255,255,100 940,312=255,255,100; }
xdotool mousemove 5 5
xdotool key F2
esperar_que 10 en_debug || fallo "F2 after the boxes did not open the debug screen" "$(captura sway-no-debug.png)"
xdotool key Down
sleep 0.5
xdotool key Return
esperar_que 10 eval '! en_debug' || fallo "Down and Return did not press the debug screen's first button" "$(captura sway-debug.png)"
echo "window sway box test passed"
exit 0
