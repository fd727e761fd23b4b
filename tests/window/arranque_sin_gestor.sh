#!/usr/bin/env bash
# The start-up test on a bare display, with no window manager: there the game itself
# gives the keyboard back to the render window when a box closes, and to the window
# clicked (a manager would do both, and hide a fault of the game's own).
#
# Usage: bash arranque_sin_gestor.sh <path-to-fennowick> <build-dir>
export GESTOR=ninguno
exec bash "$(dirname "$0")/arranque.sh" "$@"
