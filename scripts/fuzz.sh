#!/usr/bin/env bash
# Builds every fuzz target with clang, its logic library instrumented, and runs each for a
# set time. New inputs that reach new code go to BUILD_DIR/corpus/<target>/ (the checked-in
# seeds in fuzz/corpus/<target>/ are read, never written); a crash leaves its input in
# BUILD_DIR/artifacts/ and ends the run with an error.
#
# usage: scripts/fuzz.sh [BUILD_DIR] [SECONDS_PER_TARGET]   (defaults: build-fuzz, 60)
# WERROR=ON in the environment treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz}
seconds=${2:-60}

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
    -DTESSARY_FUZZ=ON -DTESSARY_TESTS=OFF -DTESSARY_BENCH=OFF -DTESSARY_WERROR="${WERROR:-OFF}"
fi
cmake --build "$build_dir" --target fuzz_targets

mkdir -p "$build_dir/artifacts"
status=0
for program in "$build_dir"/fuzz/*_fuzz; do
  target=$(basename "$program" _fuzz)
  mkdir -p "$build_dir/corpus/$target"
  echo "== $target: $seconds s"
  if ! "$program" "$build_dir/corpus/$target" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -artifact_prefix="$build_dir/artifacts/$target-" \
      -print_final_stats=1 2>"$build_dir/$target.log"; then
    echo "$target found a fault: see $build_dir/$target.log and $build_dir/artifacts/" >&2
    status=1
  fi
  # The last status line (runs, coverage, corpus) and the summary.
  grep -E '^#[0-9]+' "$build_dir/$target.log" | tail -1 || true
  grep -E '^Done ' "$build_dir/$target.log" || true
done
exit $status
