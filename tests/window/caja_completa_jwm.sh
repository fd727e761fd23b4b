#!/usr/bin/env bash
# The modal box test in full screen under jwm, which shows its tray over a full-screen
# window that has not the keyboard: no tray over the game while the box is open.
#
# Usage: bash caja_completa_jwm.sh <path-to-fennowick> <build-dir>
export MODO=completa GESTOR=jwm
exec bash "$(dirname "$0")/caja_modal.sh" "$@"
