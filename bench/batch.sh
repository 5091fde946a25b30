#!/usr/bin/env bash
# The batch figure, run by hand (not by CTest):
#   bench/batch.sh [path/to/curvecalc] [problems]
# Writes N horizontal problems (10,000 by default; radius and delta vary),
# then times them two ways, each problem as JSON:
#   - one run of `curvecalc batch`,
#   - one process per problem (the same lines, started one after another).
# Prints both in seconds, each problem's share in milliseconds, and the ratio.
set -euo pipefail
binary=$(realpath "${1:-build/curvecalc}")
count=${2:-10000}
dir=$(mktemp -d /tmp/curvecalc-batch-XXXXXX)
trap 'rm -rf "$dir"' EXIT

for ((i = 0; i < count; i++)); do
  echo "horizontal --radius $((500 + i % 1500)) --delta $((5 + i % 120)).$((i % 10)) --pc $((10 + i % 90))+00"
done > "$dir/problems.txt"

now() { date +%s%N; }
start=$(now)
"$binary" batch "$dir/problems.txt" > "$dir/batch.jsonl"
batch=$(( $(now) - start ))
[ "$(wc -l < "$dir/batch.jsonl")" -eq "$count" ] || { echo "batch wrote $(wc -l < "$dir/batch.jsonl") lines, not $count" >&2; exit 1; }

start=$(now)
while read -r -a words; do
  "$binary" "${words[@]}" --format json > /dev/null
done < "$dir/problems.txt"
separate=$(( $(now) - start ))

awk -v n="$count" -v b="$batch" -v s="$separate" 'BEGIN {
  printf "%d horizontal problems as JSON\n", n
  printf "  curvecalc batch:        %8.3f s  (%.4f ms a problem)\n", b / 1e9, b / 1e6 / n
  printf "  a process per problem:  %8.3f s  (%.4f ms a problem)\n", s / 1e9, s / 1e6 / n
  printf "  batch is %.0f times faster\n", s / b
}'
