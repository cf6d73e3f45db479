#!/usr/bin/env bash
# Formats the C++ sources with clang-format (.clang-format); with --check only reports the
# files that differ and fails if there are any.
# usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ "${1:-}" = --check ]; then
  clang-format --dry-run --Werror $files
  echo "format: every file as clang-format has it"
else
  clang-format -i $files
fi
