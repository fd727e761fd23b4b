#!/usr/bin/env bash
# The screenshot tool's check: over the build's data it shoots every screen and every moment of
# play of the first level that it names, each a whole 800 x 600 picture of its own.
#   comprobar.sh <fennowick_capturas> <build folder>
set -u
programa=$1
build=$2
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
fallo() { echo "capturas: $*" >&2; exit 1; }

"$programa" "$build" "$carpeta/pantallas" --screens > /dev/null || fallo "--screens ended with an error"
"$programa" "$build" "$carpeta/juego" > /dev/null || fallo "the play of the first level ended with an error"

pantallas="01000-intro-maker 02000-intro-designer 03000-main-menu 05000-profiles 06000-new-or-load
07000-difficulty 08000-help 09000-credits 10000-exit 11000-high-scores 12000-talk-to-us 14000-options
15000-map 16000-encyclopedia 18000-internet-web 19000-internet-talk 21000-level-finished
22000-game-finished 23000-level-lost 24000-loading 40000-profile-new 41000-profile-delete
42000-profile-accept 43000-paused 44000-game-menu 45000-game-saved 46000-profile-list-full
play-1-paths-E0L0 play-2-paths-E0L1 play-4-paths-E2L0"
juego="goal level-finished playing playing-blink playing-clock playing-debug speed"

for tanda in pantallas juego; do
    esperadas=$(for n in ${!tanda}; do echo "$n.bmp"; done | sort)
    hechas=$(ls "$carpeta/$tanda" | sort)
    [ "$hechas" = "$esperadas" ] || fallo "$tanda: shot $(echo $hechas), expected $(echo $esperadas)"
    for f in "$carpeta/$tanda"/*.bmp; do
        [ "$(stat -c %s "$f")" = 1440054 ] || fallo "$(basename "$f") is not an 800 x 600 picture"
    done
    # (The two notices before a web page is opened draw the same picture.)
    iguales=$(md5sum "$carpeta/$tanda"/*.bmp | grep -v 19000-internet-talk | cut -d' ' -f1 | sort | uniq -d)
    [ -z "$iguales" ] || fallo "$tanda: two shots show the same picture"
done
echo "capturas: $(echo $pantallas | wc -w) screens and $(echo $juego | wc -w) moments of play shot"
