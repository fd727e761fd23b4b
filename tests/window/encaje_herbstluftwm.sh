#!/usr/bin/env bash
# The window fit test in a window under herbstluftwm, which publishes no size of its
# frame and keeps a panel along the top of the screen.
#
# Usage: bash encaje_herbstluftwm.sh <path-to-fennowick> <build-dir>
export MODO=ventana GESTOR=herbstluftwm
exec bash "$(dirname "$0")/encaje.sh" "$@"
