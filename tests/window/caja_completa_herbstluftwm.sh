#!/usr/bin/env bash
# The modal box test in full screen under herbstluftwm, which stacks a dialog of a
# full-screen window under it once that window is clicked unless the box asks to be
# kept in front: after a click on the game the box must still show, with the keyboard.
#
# Usage: bash caja_completa_herbstluftwm.sh <path-to-fennowick> <build-dir>
export MODO=completa GESTOR=herbstluftwm SOLO_CLIC=1
exec bash "$(dirname "$0")/caja_modal.sh" "$@"
