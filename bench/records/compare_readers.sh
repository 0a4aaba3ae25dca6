#!/bin/sh
# Reading speed of our SGF reader against the npm package @sabaki/sgf, side
# by side on the same files in one run. Both count processor time, so a busy
# machine does not favour either.
#
#   bench/records/compare_readers.sh RECORDCHECK CORPUS [REPEAT]
#
# RECORDCHECK is a release build of tools/recordcheck; the package is
# installed once into build/sabaki-sgf (npm) when it is not there yet.
set -eu
recordcheck=$1
corpus=$2
repeat=${3:-40}
here=$(cd "$(dirname "$0")" && pwd)
prefix=${SABAKI_PREFIX:-$here/../../build/sabaki-sgf}
if [ ! -f "$prefix/node_modules/@sabaki/sgf/package.json" ]; then
  npm install --silent --prefix "$prefix" @sabaki/sgf@3 >/dev/null
fi
ours=$("$recordcheck" --read-only --repeat "$repeat" "$corpus" | tail -n 1)
# The package is slower: a tenth of the passes gives a like measuring time.
theirs=$(node "$here/sabaki_throughput.js" "$prefix" "$corpus" $(( (repeat + 9) / 10 )) | tail -n 1)
echo "ours:   $ours"
echo "sabaki: $theirs"
a=$(echo "$ours" | sed 's/.*: \([0-9.]*\) MB\/s.*/\1/')
b=$(echo "$theirs" | sed 's/.*: \([0-9.]*\) MB\/s.*/\1/')
echo "ratio: $(echo "$a $b" | awk '{ printf "%.1f", $1 / $2 }')"
