#!/bin/sh
# The bench's command-line timing: each run starts a process (a `true` first
# in PATH that takes 50 ms is what runs, not the shell's builtin), and the
# figure is in the milliseconds it names (not microseconds).
#   time_runs_test.sh <source dir>
set -eu
source_dir=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/curvecalc-bench-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

printf '#!/bin/sh\nsleep 0.05\n' >"$scratch/true"
chmod +x "$scratch/true"
out=$(PATH="$scratch:$PATH" bash "$source_dir/bench/time_runs.sh" 3 true)
case $out in
*" ms") ;;
*) fail "no milliseconds in '$out'" ;;
esac
# At least the 50 ms slept; far below the 50,000 that microseconds would read.
awk -v ms="${out% ms}" 'BEGIN { exit !(ms >= 50 && ms < 20000) }' || fail "a run of a 50 ms program: $out"
echo "ok: $out a run"
