#!/usr/bin/env bash
# Checks that the folders keep their one-way stack, from the sources and a configured build:
#   - a logic file (lower_snake_case) includes only logic headers of its own folder and of
#     the logic libraries below it, and nothing of Qt Widgets;
#   - a window file (CamelCase) includes no window header of another folder and nothing of
#     app/, only headers of its own folder, of the folders below it and of the logic that its
#     folder's logic stands on;
#   - no program repeats a library on its link line (a repeat means a cycle);
#   - the fuzz targets link their logic libraries only, without Qt Widgets.
# Usage: check_structure.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src=${1:?source folder}
build=${2:?build folder}
cd "$src" || exit 2

# The window stack, bottom first, and the logic that each folder's logic may include.
stack=(platform colour references images icons app)
declare -A logic_below=(
  [colour]="colour"
  [platform]="colour platform"
  [references]="colour references"
  [images]="colour platform images"
  [icons]="colour platform images icons"
)

# The platform layer's logic is the list its CMakeLists names; every other folder's is
# its lower_snake_case files.
platform_logic=" $(sed -n 's/^set(drawing \(.*\))$/\1/p' platform/CMakeLists.txt) "
is_logic() {  # folder/file
  local folder=${1%%/*} name=${1#*/}
  case $folder in
    platform) [[ $platform_logic == *" $name "* ]] ;;
    app) return 1 ;;
    *) [[ $name =~ ^[a-z][a-z0-9_]*\.(cpp|h)$ ]] ;;
  esac
}
rank() {
  local i
  for i in "${!stack[@]}"; do [ "${stack[$i]}" = "$1" ] && echo "$i" && return; done
  echo 99
}

faults=0
fault() {
  echo "$*" >&2
  faults=$((faults + 1))
}

for file in $(find "${stack[@]}" -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) | sort); do
  folder=${file%%/*}
  while IFS= read -r header; do
    to=${header%%/*}
    [ -f "$header" ] || continue
    if is_logic "$file"; then
      if ! is_logic "$header" || [[ " ${logic_below[$folder]} " != *" $to "* ]]; then
        fault "$file: logic includes $header, which is not logic below it"
      fi
    elif [ "$to" != "$folder" ]; then
      if is_logic "$header" && [[ " ${logic_below[$folder]:-} " == *" $to "* ]]; then
        :  # logic that the folder's own logic stands on (colour's, under the platform's)
      elif [ "$(rank "$to")" -gt "$(rank "$folder")" ]; then
        fault "$file: includes $header from above it in the stack"
      elif [ "$folder" != app ] && ! is_logic "$header" && [ "$to" != platform ]; then
        fault "$file: includes the window header $header of another folder"
      fi
    fi
  done < <(sed -n 's/^#include "\([a-z]*\/[A-Za-z0-9_]*\.h\)".*/\1/p' "$file")
  if is_logic "$file" && grep -q '^#include <\(QtWidgets/\)\?Q\(Widget\|Application\|Dialog\|Label\|PushButton\|MessageBox\)' "$file"; then
    fault "$file: logic includes Qt Widgets"
  fi
done

ninja_file=$build/build.ninja
if [ ! -f "$ninja_file" ]; then
  fault "$ninja_file: no configured build to check the link lines of"
else
  # Each program's link line: its libraries, in order, after "LINK_LIBRARIES = ".
  while IFS= read -r line; do
    repeated=$(tr -s ' ' '\n' <<<"${line#*= }" | grep '\.a$' | sort | uniq -d)
    [ -n "$repeated" ] && fault "link line repeats: $repeated"
  done < <(grep '^  LINK_LIBRARIES = ' "$ninja_file")
  # A fuzz target's inputs after "|" and before "||" are what it links.
  while IFS= read -r line; do
    linked=$(sed 's/||.*//; s/^[^|]*|//' <<<"$line" | tr -s ' ' '\n')
    if grep -q 'Widgets' <<<"$linked" || grep '\.a$' <<<"$linked" | grep -qv '_logic\.a$'; then
      fault "fuzz target links more than logic: ${line%%:*}"
    fi
  done < <(grep -E '^build fuzz/[a-z_]+(_replay|_fuzz): ' "$ninja_file")
fi

if [ "$faults" -gt 0 ]; then
  echo "$faults structure fault(s)" >&2
  exit 1
fi
echo "structure: one-way stack, no repeated libraries, fuzz targets on logic only"
