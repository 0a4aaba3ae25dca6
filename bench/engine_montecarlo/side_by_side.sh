#!/bin/bash
# Compares the playout speed of two builds of the playout benchmark by
# running them at the same time on one core, so the scheduler slices the
# core between them and both meet the same load, frequency and neighbours.
# Runs taken one after the other on a shared machine differ by up to a
# sixth from one second to the next; two copies of one build run side by
# side agree within a few tenths of a percent.
#
# Each round starts both programs together and reads each one's processor
# time per playout; a line per round gives both and B's change against A,
# and the last line their mean change with its standard error.
#
# Usage: side_by_side.sh A B [ROUNDS]   (A, B: bench_engine_montecarlo
#        programs; ROUNDS default 6)
# Environment: CORE (default 7), FILTER (default ^Playout9x9Midgame),
#              MINTIME (seconds a run, default 2)
set -eu
[ $# -ge 2 ] || { echo "usage: side_by_side.sh A B [ROUNDS]" >&2; exit 2; }
a=$1 b=$2 rounds=${3:-6}
core=${CORE:-7} filter=${FILTER:-^Playout9x9Midgame} mintime=${MINTIME:-2}
case $rounds in ''|*[!0-9]*|0) echo "ROUNDS must be a positive whole number" >&2; exit 2 ;; esac
for p in "$a" "$b"; do [ -x "$p" ] || { echo "no benchmark program at $p" >&2; exit 1; }; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Processor time per playout (nanoseconds) of one run.
cputime() {
  taskset -c "$core" "$1" --benchmark_filter="$filter" --benchmark_min_time="$mintime" --benchmark_format=json 2>/dev/null |
    awk -F': ' '/"cpu_time"/ { gsub(/[,[:space:]]/, "", $2); v = $2 + 0; if (v > 0) t = v } END { if (t > 0) print t }'
}
for ((i = 0; i < rounds; i++)); do
  cputime "$a" >"$work/a" &
  cputime "$b" >"$work/b" &
  wait
  ta=$(cat "$work/a") tb=$(cat "$work/b")
  if [ -z "$ta" ] || [ -z "$tb" ]; then echo "a benchmark gave no figure" >&2; exit 1; fi
  echo "$ta $tb"
done | awk '{
  r = $2 / $1 - 1; s += r; ss += r * r; n++; sa += $1; sb += $2
  printf "A %.0f ns  B %.0f ns  %+.2f%%\n", $1, $2, 100 * r
} END {
  m = s / n; se = n > 1 ? sqrt((ss / n - m * m) / (n - 1)) : 0
  printf "mean: A %.0f ns  B %.0f ns  B against A %+.2f%% (standard error %.2f%%, %d rounds)\n", sa / n, sb / n, 100 * m, 100 * se, n
}'
