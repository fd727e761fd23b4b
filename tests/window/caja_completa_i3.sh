#!/usr/bin/env bash
# The modal box test in full screen under i3, which ends the full-screen state of a
# window when another one it floats over it is activated (the box, as it asks for the
# keyboard; its bar then shows for that while): after the box the game is in full
# screen again, with no bar over it.
#
# Usage: bash caja_completa_i3.sh <path-to-fennowick> <build-dir>
export MODO=completa GESTOR=i3 SOLO_CLIC=1 PANEL_CON_CAJA=1
exec bash "$(dirname "$0")/caja_modal.sh" "$@"
