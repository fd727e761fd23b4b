#!/usr/bin/env bash
# The modal box test in full screen, under IceWM unless GESTOR names another
# manager: its task bar must stay under the game while the box is open.
#
# Usage: bash caja_modal_completa.sh <path-to-fennowick> <build-dir>
export MODO=completa GESTOR=${GESTOR:-icewm}
exec bash "$(dirname "$0")/caja_modal.sh" "$@"
