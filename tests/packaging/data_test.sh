#!/usr/bin/env bash
# The desktop files in packaging/, each against its validator (skipped where the validator
# is missing):
#   desktop   desktop-file-validate finds no error or warning; the entry's icon is named as
#             the entry
#   metainfo  appstreamcli finds no error or warning (without the network); the metadata
#             names the entry it describes
#   icons     the checked-in PNGs are what make-icons.sh renders from the SVGs today
#
# usage: data_test.sh desktop|metainfo|icons SOURCE_DIR
set -uo pipefail
step=$1 source_dir=$2
packaging=$source_dir/packaging
id=org.tessary.Tessary

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null ||
    { echo "SKIP: $1 is missing (run scripts/install-deps.sh)"; exit 77; }
}

case $step in
  desktop)
    need desktop-file-validate
    entry=$packaging/$id.desktop
    report=$(desktop-file-validate "$entry" 2>&1)
    status=$?
    [ -n "$report" ] && echo "$report"
    [ $status -eq 0 ] && ! grep -qE ": (error|warning):" <<<"$report" ||
      fail "desktop-file-validate finds faults in $entry"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ "$icon" = "$id" ] || fail "the entry's icon is '$icon', not $id"
    ;;
  metainfo)
    need appstreamcli
    metainfo=$packaging/$id.metainfo.xml
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli finds faults in $metainfo"
    grep -qF "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "the metadata does not launch $id.desktop"
    ;;
  icons)
    need rsvg-convert
    fresh=$(mktemp -d "${TMPDIR:-/tmp}/tessary-icons.XXXXXX")
    trap 'rm -rf "$fresh"' EXIT
    bash "$packaging/make-icons.sh" "$fresh" || fail "make-icons.sh failed"
    pngs=("$fresh"/*.png)
    for png in "${pngs[@]}"; do
      name=$(basename "$png")
      size=${name//[^0-9]/}
      [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] ||
        fail "$name is not $size pixels square"
      # A renderer update may move an edge pixel's shade a little, not more.
      compare -metric AE -fuzz 2% "$packaging/icons/$name" "$png" null: 2>"$fresh/diff" ||
        fail "packaging/icons/$name is out of date ($(cat "$fresh/diff") pixels differ):" \
          "run packaging/make-icons.sh and commit the PNGs"
    done
    echo "${#pngs[@]} icons match their SVG sources"
    ;;
  *)
    echo "usage: data_test.sh desktop|metainfo|icons SOURCE_DIR" >&2
    exit 2
    ;;
esac
echo "PASS"
