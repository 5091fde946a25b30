#!/usr/bin/env bash
# The mean wall time of runs of a program, each run a process of its own: the
# name is looked up in PATH, never taken for a shell builtin (the shell's own
# `true` starts nothing).
#   bench/time_runs.sh RUNS PROGRAM [ARGUMENTS...]
# Prints the mean in milliseconds, e.g. "1.234 ms".
set -euo pipefail
runs=$1
shift
program=$(type -P "$1") || { echo "time_runs.sh: $1: no such program" >&2; exit 2; }
shift
start=$(date +%s%N)
for ((run = 0; run < runs; run++)); do "$program" "$@" >/dev/null; done
end=$(date +%s%N)
awk -v ns=$((end - start)) -v runs="$runs" 'BEGIN { printf "%.3f ms\n", ns / runs / 1e6 }'
