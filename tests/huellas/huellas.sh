#!/usr/bin/env bash
# The game's data and pictures are the ones a person last looked at: every file the data
# generator and the level builder wrote into Data/ (the player's Save/ aside) and Original/
# (the shipped settings and table, the editor's template and raw base levels), and the back
# buffer of every screen and of play on three levels as the screenshot tool shoots them,
# each against its SHA-256 in huellas.txt beside this script. A picture, a sound, a level or
# a screen that changes, a file that goes missing and one that was not there before all fail.
#
# After a deliberate change, look at the new pictures (Data/contact-sheet.png, and the shots
# this script leaves in <build>/huellas/), then write the new list:
#
#   FENNOWICK_HUELLAS_NUEVAS=1 bash tests/huellas/huellas.sh build/tools/capturas/fennowick_capturas build
#
# Usage: bash huellas.sh <path-to-fennowick_capturas> <build-dir>
set -euo pipefail
capturas=$1
obra=$(cd "$2" && pwd)
lista="$(cd "$(dirname "$0")" && pwd)/huellas.txt"
tomas="$obra/huellas"

rm -rf "$tomas"
mkdir -p "$tomas"
"$capturas" "$obra" "$tomas/pantallas" --screens > /dev/null
# Play from the first level, the middle of the game and the last level on Expert: the walks, a
# princess, stars caught and their effects, speed mode, the goal and the end screens.
for juego in "0 0 1" "7 4 1" "14 4 2"; do
    "$capturas" "$obra" "$tomas/juego-${juego// /-}" $juego > /dev/null
done

ahora=$(mktemp)
trap 'rm -f "$ahora"' EXIT
{
    (cd "$obra" && find Data Original -path Data/Save -prune -o -type f ! -name '.*' -print)
    (cd "$obra" && find huellas -type f)
} | LC_ALL=C sort | (cd "$obra" && xargs -d '\n' sha256sum) > "$ahora"

if [ -n "${FENNOWICK_HUELLAS_NUEVAS:-}" ]; then
    cp "$ahora" "$lista"
    echo "wrote $(wc -l < "$lista") fingerprints to $lista"
    exit 0
fi
if ! diff -q "$lista" "$ahora" > /dev/null; then
    echo "The generated data or the screens are not the ones last reviewed:"
    join -j 2 -a 1 -a 2 -e '-' -o 0,1.1,2.1 <(sort -k 2 "$lista") <(sort -k 2 "$ahora") |
        awk '$2 != $3 { print "  " $1 ": " ($2 == "-" ? "new" : $3 == "-" ? "missing" : "changed") }'
    echo "If the change is meant, look at the pictures and write the list anew (see the head of $0)."
    exit 1
fi
echo "$(wc -l < "$ahora") files as reviewed"
