#!/usr/bin/env bash
# The full-screen window test on a 1920x1080 screen.
#
# Usage: bash pantalla_completa_1920.sh <path-to-fennowick> <build-dir>
export TAMANO_PANTALLA=1920x1080
exec bash "$(dirname "$0")/pantalla_completa.sh" "$@"
