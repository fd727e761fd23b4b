#!/usr/bin/env bash
# The modal box test in full screen under Window Maker, whose dock and clip sit in the
# screen's top corners, in a layer between the normal windows and the full-screen ones:
# once the boxes have gone (the code's box at the menu among them) nothing of them is
# left over the game (while a box is open they may show), also when the manager answers
# late as the last box closes.
#
# Usage: bash caja_completa_wmaker.sh <path-to-fennowick> <build-dir>
export MODO=completa GESTOR=wmaker SOLO_CLIC=1 PANEL_CON_CAJA=1 ACORDE_EN_MENU=1 GESTOR_LENTO=1
exec bash "$(dirname "$0")/caja_modal.sh" "$@"
