#!/usr/bin/env bash
# "make run" builds the program and nothing else: its build steps, as make would run them,
# name the program's target alone (tests, benchmarks and fuzz programs wait for "make test").
# usage: run_builds_the_program_only.sh SOURCE_DIR
set -uo pipefail
cd "${1:?source folder}" || exit 2
steps=$(make -n run BUILD_DIR=build-dry-run 2>&1) || { echo "$steps"; exit 1; }
builds=$(grep -E '(^|[ ;])cmake --build ' <<<"$steps")
[ -n "$builds" ] || { echo "FAIL: make run builds nothing:"; echo "$steps"; exit 1; }
while IFS= read -r line; do
  if ! grep -Eq -- '--target tessary( |$)' <<<"$line"; then
    echo "FAIL: make run builds more than the program: $line"
    exit 1
  fi
done <<<"$builds"
echo "PASS: $builds"
