#!/usr/bin/env bash
# The modal box test in full screen under spectrwm, which stacks every full-screen
# window above all the others, its dialogs too: the box must show over the game as it
# opens and after a click on the game, with the keyboard.
#
# Usage: bash caja_completa_tapada.sh <path-to-fennowick> <build-dir>
export MODO=completa GESTOR=spectrwm SOLO_CLIC=1
exec bash "$(dirname "$0")/caja_modal.sh" "$@"
