#!/usr/bin/env bash
# Builds the shipped learning database and the shipped professional games
# from the professional game records beside the project:
#   data/gamedb.dat, data/learn.dat   every third title game, in name order
#   data/games/                        every fourteenth title game and every
#                                      tenth historical game, by folder
#
#   tools/importgames/shipped.sh BUILD-FOLDER
#
# BUILD-FOLDER holds a build with tools/importgames/importgames. The test
# tools.ImportGames.ShippedDatabaseRebuildsByteForByte checks the result.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"
games="$root/../shared/data/games"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$games" && "$build/tools/importgames/importgames" --quiet --every 3 "$work" titles)
cp "$work/gamedb.dat" "$work/learn.dat" "$root/data/"
rm -rf "$root/data/games"
copyevery() {
  (cd "$games/$1" && find . -name '*.sgf' | LC_ALL=C sort | awk -v k="$2" 'NR % k == 1' | while read -r f; do
    mkdir -p "$root/data/games/$(dirname "$f")"
    cp "$f" "$root/data/games/$f"
  done)
}
copyevery titles 14
copyevery historical 10
