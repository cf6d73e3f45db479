#!/usr/bin/env bash
# `cmake --install` into a fresh prefix whose name has spaces: every file lands in its
# freedesktop place, nothing installed refers to the build or the source folder, a second
# install changes nothing, an install into a read-only prefix (or one whose share folder is
# read-only) fails with CMake's error and leaves no program, and the installed program,
# started from / with the build and source folders hidden, shows its main menu and icon.
#
# usage: install_test.sh BUILD_DIR PROBE SOURCE_DIR
set -uo pipefail
# shellcheck source=tests/packaging/packaging_lib.sh
source "$(dirname "$0")/packaging_lib.sh"

id=org.tessary.Tessary
expected_files=(
  bin/tessary
  share/applications/$id.desktop
  share/doc/tessary/changelog.gz
  share/doc/tessary/copyright
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/tessary.1.gz
  share/metainfo/$id.metainfo.xml
)
for size in 16 24 32 48 64 128 256; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done

# "<mode> <checksum> <path>" for every file under a prefix.
tree_state() {
  (cd "$1" && find . -type f -printf '%m %p\n' | sort -k2 |
    while read -r mode path; do echo "$mode $(md5sum <"$path" | cut -c1-32) ${path#./}"; done)
}

prefix="$work/a prefix with spaces"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "the install failed: $(cat "$work/install.log")"
got=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
want=$(printf '%s\n' "${expected_files[@]}" | sort)
[ "$got" = "$want" ] || fail "installed files differ from the freedesktop layout:
$(diff <(echo "$want") <(echo "$got"))"
[ -x "$prefix/bin/tessary" ] || fail "the installed program is not executable"
echo "installed ${#expected_files[@]} files in their places"

if grep -rlF -e "$build_dir" -e "$source_dir" "$prefix"; then
  fail "the installed files above name the build or the source folder"
fi
echo "no installed file names the build or the source folder"

before=$(tree_state "$prefix")
cmake --install "$build_dir" --prefix "$prefix" >"$work/again.log" 2>&1 ||
  fail "installing a second time failed: $(cat "$work/again.log")"
[ "$(tree_state "$prefix")" = "$before" ] || fail "installing a second time changed the files"
echo "a second install changes nothing"

# Installs into a fresh prefix with READ_ONLY (a folder inside it) read-only.
read_only_install() {
  local prefix=$1 read_only=$2
  mkdir -p "$read_only"
  if [ ${#mount_namespace[@]} -gt 0 ]; then
    "${mount_namespace[@]}" bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" &&
      exec cmake --install "$2" --prefix "$3"' read_only "$read_only" "$build_dir" "$prefix"
  else
    chmod a-w "$read_only"
    cmake --install "$build_dir" --prefix "$prefix"
    local status=$?
    chmod u+w "$read_only"
    return $status
  fi
}
if [ ${#mount_namespace[@]} -eq 0 ] && [ "$(id -u)" -eq 0 ]; then
  echo "No mount namespace and running as root: the read-only installs are not tried"
else
  for case in "read-only:" "share-read-only:share"; do
    name=${case%%:*} inside=${case#*:}
    ro_prefix="$work/$name prefix"
    read_only_install "$ro_prefix" "$ro_prefix/$inside" >"$work/$name.log" 2>&1 &&
      fail "installing into a $name prefix succeeded: $(cat "$work/$name.log")"
    grep -q "CMake Error" "$work/$name.log" ||
      fail "installing into a $name prefix failed without CMake's error: $(cat "$work/$name.log")"
    [ -e "$ro_prefix/bin/tessary" ] && fail "a failed install into a $name prefix left the program"
    echo "$name prefix: $(sed -n '/CMake Error/,/^$/p' "$work/$name.log" | tail -n +2 | tr -s ' \n' ' ')"
  done
fi

program="$prefix/bin/tessary"
start_program run_hidden / "$build_dir" "$source_dir"
check_started_program
echo "PASS"
