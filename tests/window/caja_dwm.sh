#!/usr/bin/env bash
# The modal box test under dwm, in a window and in full screen: dwm raises the window
# clicked over its dialogs and heeds no program's request to raise or activate another,
# so after a click on the game the box must still come back in sight, with the keyboard;
# at the menu the debug code's box answers Return after a press on the game.
#
# Usage: bash caja_dwm.sh <path-to-fennowick> <build-dir>
export GESTOR=dwm SOLO_CLIC=1 ACORDE_EN_MENU=1
MODO=ventana bash "$(dirname "$0")/caja_modal.sh" "$@" || exit 1
MODO=completa exec bash "$(dirname "$0")/caja_modal.sh" "$@"
