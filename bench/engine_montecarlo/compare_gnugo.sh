#!/bin/sh
# Times our playouts and GNU Go's Monte Carlo mode on the same 9x9 position
# (CrazyStone1.sgf after 20 moves) and prints both rates; the last line is
# "ratio R", ours divided by GNU Go's.
#
# Usage: compare_gnugo.sh [BUILD_DIR]   (default: $BUILD_DIR, else build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-${BUILD_DIR:-build}}
case $build in /*) ;; *) build="$root/$build" ;; esac
bench="$build/bench/engine_montecarlo/bench_engine_montecarlo"
gnugo=${GNUGO:-/usr/games/gnugo}
record="$root/../shared/data/sgf/CrazyStone1.sgf"
games=100000   # --mc-games-per-level 10000 at --level 10

[ -x "$bench" ] || { echo "no benchmark program at $bench" >&2; exit 1; }
[ -x "$gnugo" ] || { echo "no GNU Go at $gnugo" >&2; exit 1; }
[ -r "$record" ] || { echo "no record at $record" >&2; exit 1; }

now() { date +%s.%N; }
rungnugo() {
  printf '%s\n' "$@" quit | "$gnugo" --mode gtp --monte-carlo --mc-games-per-level 10000 --level 10 >/dev/null
}

cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')
echo "processor: $cpu"

# GNU Go: loading alone, then loading and one genmove; the difference is
# the time of its playouts.
t0=$(now); rungnugo "loadsgf $record 21"; t1=$(now)
rungnugo "loadsgf $record 21" "genmove black" >/dev/null; t2=$(now)
theirs=$(echo "$t0 $t1 $t2 $games" | awk '{ s = ($3 - $2) - ($2 - $1); if (s <= 0) s = 1e-9; printf "%.0f", $4 / s }')
echo "GNU Go: $games playouts, $theirs playouts/s"

ours=$("$bench" --benchmark_filter='^Playout9x9Midgame/' --benchmark_format=json 2>/dev/null |
  awk -F': ' '/"items_per_second"/ { gsub(/[,[:space:]]/, "", $2); print $2; exit }')
[ -n "$ours" ] || { echo "the benchmark gave no figure" >&2; exit 1; }
ours=$(echo "$ours" | awk '{ printf "%.0f", $1 }')
echo "Brovan: $ours playouts/s"
echo "$ours $theirs" | awk '{ printf "ratio %.2f\n", $1 / $2 }'
