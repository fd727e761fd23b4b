#!/usr/bin/env bash
# The window fit test in full screen under twm, which keeps its frame on the window.
#
# Usage: bash encaje_twm.sh <path-to-fennowick> <build-dir>
export MODO=completa GESTOR=twm
exec bash "$(dirname "$0")/encaje.sh" "$@"
