#!/usr/bin/env bash
# The Debian package, in three steps that share one package file:
#   build    CPack makes it; its Depends names the package of every shared library the
#            program links (worked out by dpkg-shlibdeps, not kept by hand) and the fonts
#   lintian  lintian finds no error in it (skipped where lintian is missing)
#   run      unpacked with dpkg-deb -x, the program started from a folder with spaces, with
#            the build and source folders hidden, shows its main menu and icon
#
# usage: package_test.sh build|lintian|run BUILD_DIR PROBE SOURCE_DIR
set -uo pipefail
step=$1
shift
# shellcheck source=tests/packaging/packaging_lib.sh
source "$(dirname "$0")/packaging_lib.sh"

out=$build_dir/tests/packaging/package

# The package that the build step made; fails when there is not exactly one.
package_file() {
  local files=("$out"/tessary_*.deb)
  [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] ||
    fail "expected one package in $out, found: ${files[*]}"
  echo "${files[0]}"
}

# The Debian package that holds the library the program finds under NAME.
library_package() {
  local path owner
  path=$(ldd "$2" | awk -v name="$1" '$1 == name { print $3 }')
  [ -n "$path" ] || return 1
  # With merged /usr a library may be registered under the other of its two paths.
  owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null) || return 1
  echo "${owner%%:*}"
}

case $step in
  build)
    rm -rf "$out"
    cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1 ||
      fail "CPack failed: $(cat "$work/cpack.log")"
    deb=$(package_file)
    echo "built $deb"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    dpkg-deb -x "$deb" "$work/root"
    program="$work/root/usr/bin/tessary"
    wanted=(fonts-dejavu-core fonts-liberation2)
    for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
      owner=$(library_package "$library" "$program") ||
        fail "no installed package holds $library, which the program links"
      wanted+=("$owner")
    done
    names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/ *(.*//; s/^ *//')
    for name in "${wanted[@]}"; do
      grep -qxF "$name" <<<"$names" || fail "Depends lacks $name"
    done
    echo "Depends names all of: ${wanted[*]}"
    ;;
  lintian)
    command -v lintian >/dev/null ||
      { echo "SKIP: lintian is missing (run scripts/install-deps.sh)"; exit 77; }
    deb=$(package_file)
    # Every tag is shown, down to the informational ones; only errors fail.
    lintian --display-info --fail-on error "$deb" 2>&1 | grep -v "root privileges"
    [ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian finds errors in $deb"
    echo "lintian finds no error"
    ;;
  run)
    deb=$(package_file)
    root="$work/unpacked package"
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb could not unpack $deb"
    folder="$work/a folder with spaces"
    mkdir -p "$folder"
    program="$root/usr/bin/tessary"
    start_program run_hidden "$folder" "$build_dir" "$source_dir"
    check_started_program
    ;;
  *)
    echo "usage: package_test.sh build|lintian|run BUILD_DIR PROBE SOURCE_DIR" >&2
    exit 2
    ;;
esac
echo "PASS"
