#!/bin/sh
# What `make` hands on: CMake options given on the command line, and the
# fuzzer's seed.
#   make_options_test.sh configure|fuzz-seed <source dir> <build dir>
set -eu
case_name=$1
source_dir=$2
build_dir=$3
# Run as a test under `make test`: the outer make's flags and the variables
# given to it (which make puts in the environment) are not this one's.
unset MAKEFLAGS MFLAGS MAKELEVEL BUILD JOBS CMAKE_FLAGS FUZZ_ARGS
# -o deps: the dependency check (which may install packages) is not part of this.
run_make() { make --no-print-directory -C "$source_dir" -o deps "$@"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cached() { sed -n "s/^$1:[A-Z]*=//p" "$scratch/CMakeCache.txt"; }

case $case_name in
configure)
  # An existing build configured without the option, as after a plain
  # `make test`, then CI's `make test CMAKE_FLAGS=-DCURVECALC_WERROR=ON`.
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/curvecalc-make-XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  run_make configure BUILD="$scratch" CMAKE_FLAGS=-DCURVECALC_TESTS=OFF >/dev/null
  [ "$(cached CURVECALC_WERROR)" = OFF ] || fail "a fresh build has warnings as errors"
  run_make configure BUILD="$scratch" CMAKE_FLAGS=-DCURVECALC_WERROR=ON >/dev/null
  [ "$(cached CURVECALC_WERROR)" = ON ] || fail "CMAKE_FLAGS given to a configured build were not applied"
  # Without options the build keeps what it was configured with, and CMake
  # is not run again.
  output=$(run_make configure BUILD="$scratch")
  [ -z "$output" ] || fail "CMake ran again without options: $output"
  [ "$(cached CURVECALC_WERROR)" = ON ] || fail "a run without options dropped the option"
  ;;
fuzz-seed)
  # -o build: the fuzzer is already built; this checks only what make runs.
  build_dir=$(realpath --relative-to="$source_dir" "$build_dir")
  output=$(run_make -o build fuzz BUILD="$build_dir" FUZZ_ARGS="--sequences 2 --seed 1797191364")
  echo "$output" | grep -q "^fuzz: seed 1797191364," || fail "the seed given was not used: $output"
  output=$(run_make -o build fuzz BUILD="$build_dir" FUZZ_ARGS="--sequences 2")
  echo "$output" | grep -qE "^fuzz: seed [0-9]{9,}," || fail "no seed from the clock: $output"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
