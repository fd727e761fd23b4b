#!/usr/bin/env bash
# The modal box test in full screen under awesome, which drops a window's full-screen
# state as the window asks for the state above the others (as the game does while a box
# is open): once the boxes have gone (the code's box at the menu among them) the game is
# full screen again, whenever awesome answers. The test, the desktop and the game run on
# one CPU beside a busy loop, which makes awesome answer late most often.
#
# Usage: bash caja_completa_awesome.sh <path-to-fennowick> <build-dir>
CPUS=($(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | sed 's/-.*//'))
CPU=${CPUS[$(($$ % ${#CPUS[@]}))]}
taskset -pc "$CPU" $$ >/dev/null || { echo "FAIL: cannot pin the test to CPU $CPU"; exit 1; }
sh -c 'while :; do :; done' &
OCUPADO=$!
trap 'kill $OCUPADO 2>/dev/null' EXIT
trap 'exit 1' INT TERM HUP
MODO=completa GESTOR=awesome SOLO_CLIC=1 PANEL_CON_CAJA=1 ACORDE_EN_MENU=1 ESTADO_COMPLETO=1 \
    bash "$(dirname "$0")/caja_modal.sh" "$@"
