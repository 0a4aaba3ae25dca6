#!/bin/bash
# Times our playouts and GNU Go's Monte Carlo mode on the same 9x9 position
# (CrazyStone1.sgf after 20 moves) and prints both rates; the last line is
# "ratio R", ours divided by GNU Go's.
#
# Both sides are measured in processor time (user + system) of one thread,
# so a busy machine slows neither figure much: GNU Go's from the shell's
# `time` of the process (a run with the genmove less a run that only loads
# the record), ours from the benchmark's own processor time per playout.
# Each side is measured RUNS times (default 5), the two taking turns. A
# round's two runs follow each other, so they meet about the same load; the
# ratio of each round is taken and the last line is the median of those
# ratios. (The best run of each side is shown as well, but the two best runs
# may come from different moments of a shared machine, whose load swings
# both programs' processor times by a fifth within minutes.)
#
# Usage: compare_gnugo.sh [BUILD_DIR]   (default: $BUILD_DIR, else build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-${BUILD_DIR:-build}}
case $build in /*) ;; *) build="$root/$build" ;; esac
bench="$build/bench/engine_montecarlo/bench_engine_montecarlo"
gnugo=${GNUGO:-/usr/games/gnugo}
record="${SHARED_DATA:-$root/../shared/data}/sgf/CrazyStone1.sgf"
games=100000   # --mc-games-per-level 10000 at --level 10
runs=${RUNS:-5}
case $runs in ''|*[!0-9]*|0) echo "RUNS must be a positive whole number" >&2; exit 1 ;; esac

[ -x "$bench" ] || { echo "no benchmark program at $bench" >&2; exit 1; }
[ -x "$gnugo" ] || { echo "no GNU Go at $gnugo" >&2; exit 1; }
[ -r "$record" ] || { echo "no record at $record" >&2; exit 1; }

rungnugo() {
  printf '%s\n' "$@" quit | "$gnugo" --mode gtp --monte-carlo --mc-games-per-level 10000 --level 10 >/dev/null
}
# Processor seconds (user + system) of one GNU Go run.
cputime() {
  local TIMEFORMAT='%3U %3S'
  { time rungnugo "$@" 2>/dev/null; } 2>&1 | awk '{ print $1 + $2 }'
}
# Our processor time per playout (nanoseconds) in one benchmark run.
ourtime() {
  "$bench" --benchmark_filter='^Playout9x9Midgame(/|$)' --benchmark_format=json 2>/dev/null |
    awk -F': ' '/"cpu_time"/ { gsub(/[,[:space:]]/, "", $2); v = $2 + 0; if (v > 0) t = v } END { if (t > 0) print t }'
}
least() { echo "$1 ${2:-$1}" | awk '{ print ($1 < $2) ? $1 : $2 }'; }

cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')
echo "processor: $cpu"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

# The two sides take turns, a run each, so a change of the machine's load
# falls on both. GNU Go: loading alone, then loading and one genmove; the
# difference is the processor time of its playouts.
load="" full="" mine="" rounds=""
for ((i = 0; i < runs; i++)); do
  l=$(cputime "loadsgf $record 21")
  f=$(cputime "loadsgf $record 21" "genmove black")
  t=$(ourtime)
  [ -n "$t" ] || { echo "the benchmark gave no figure" >&2; exit 1; }
  load=$(least "$l" "$load")
  full=$(least "$f" "$full")
  mine=$(least "$t" "$mine")
  rounds="$rounds $l $f $t"
done
# GNU Go's playouts/s from a run with the genmove and one without.
rate() { echo "$1 $2 $games" | awk '{ s = $2 - $1; if (s <= 0) s = 1e-9; printf "%.0f", $3 / s }'; }
theirs=$(rate "$load" "$full")
echo "runs: $runs a side, taking turns"
echo "GNU Go: $games playouts in $(echo "$load $full" | awk '{ printf "%.2f", $2 - $1 }') s of processor time at best, $theirs playouts/s"
ours=$(echo "$mine" | awk '{ printf "%.0f", 1e9 / $1 }')
echo "Brovan: $ours playouts/s of processor time at best"
echo "best of each side: ratio $(echo "$ours $theirs" | awk '{ printf "%.2f", $1 / $2 }')"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
# Each round's ratio (GNU Go's loading time is its least, which hardly
# varies), then their median.
echo "$rounds" | awk -v least="$load" -v games="$games" '{
  n = 0
  for (i = 1; i + 2 <= NF; i += 3) {
    s = $(i + 1) - least; if (s <= 0) s = 1e-9
    r[++n] = (1e9 / $(i + 2)) / (games / s)
  }
  for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (r[j] < r[i]) { x = r[i]; r[i] = r[j]; r[j] = x }
  line = "rounds:"; for (i = 1; i <= n; i++) line = line sprintf(" %.2f", r[i]); print line
  m = n % 2 ? r[(n + 1) / 2] : (r[n / 2] + r[n / 2 + 1]) / 2
  printf "ratio %.2f\n", m
}'
