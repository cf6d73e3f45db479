#!/usr/bin/env bash
# The icon window in real use: on a virtual X server the test opens "Icons" from the main
# menu, presses "Extract Icons", types a fixture's path into the real open dialog, checks on
# the screen that the strip shows the first icon, copies it and reads the image from the
# real clipboard: the fixture's first icon at 32 x 32 on white, also at a scale factor of 2.
#
# usage: icons_e2e.sh PROGRAM PROBE SOURCE_DIR [SCALE] [SCREENSHOT_FOLDER]
set -uo pipefail
scale=${4:-1}
shots=${5:-}
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

fixture="$source_dir/tests/data/icons/library.icl"
# Client points, in the program's pixels.
images_tab=(194 78)
icons_button=(74 115)
find_button=(50 20)
copy_button=(172 20)
make_button=(265 55)
panel=(30 183)
quit_button=(372 280)
first_cell=(27 46)  # the strip's first cell, inside its frame

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-icons-e2e.XXXXXX")
icons_cleanup() {
  rm -rf "$work"
  e2e_cleanup
}
trap icons_cleanup EXIT

for tool in xclip xwininfo identify convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps.sh)"
done

start_program_scaled "$scale"
click_pause=0.4
shot() { [ -z "$shots" ] || import -window root "$shots/icons_scale${scale}_$1.png"; }

click_in "$main_window" "${images_tab[@]}"
click_in "$main_window" "${icons_button[@]}"
icons=$(wait_for_window 5 "$app_pid" "32 pixel Icon extraction") || fail "the icon window did not open"
[ "$(mapped_windows | wc -l)" -eq 1 ] || fail "the main menu is still shown beside the icon window"

click_in "$icons" "${find_button[@]}"
dialog=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app_pid" --name "Open" 2>/dev/null | head -n 1)
[ -n "$dialog" ] || fail "the open dialog did not appear (windows: $(mapped_windows | tr '\n' ';'))"
sleep 0.5
shot dialog
xdotool type --delay 5 "$fixture"
xdotool key Return
sleep 1
[ "$(mapped_windows | wc -l)" -eq 1 ] || fail "the open dialog is still there"
shot strip

# The first icon of the library (32 x 32 at 8 bits) has no transparent pixel at its left.
cell=$(client_pixel "$icons" "${first_cell[@]}")
[ "$cell" != "$window_colour" ] || fail "the strip shows nothing at its first cell"

click_in "$icons" "${copy_button[@]}"
timeout 5 xclip -o -selection clipboard -t image/png >"$work/icon.png" 2>/dev/null ||
  fail "no image on the clipboard (targets: $(timeout 5 xclip -o -selection clipboard -t TARGETS 2>&1 | tr '\n' ' '))"
size=$(identify -format '%wx%h' "$work/icon.png") || fail "the clipboard's image cannot be read"
[ "$size" = "32x32" ] || fail "the copied image is $size, expected 32x32"
pixel() { convert "$1" -format "%[hex:u.p{$2,$3}]" info: | cut -c1-6; }
# The expected picture: icotool's extraction of the same image, laid on white.
if command -v icotool >/dev/null; then
  icotool -x -i 4 -o "$work/expected.png" "$source_dir/tests/data/icons/exact_depths.ico" ||
    fail "icotool could not extract the fixture's image"
  convert "$work/expected.png" -background white -alpha remove -alpha off "$work/expected_white.png"
  diff=$(compare -metric AE "$work/icon.png" "$work/expected_white.png" null: 2>&1)
  [ "$diff" = "0" ] || fail "the copied icon differs from icotool's in $diff pixels"
  echo "copied icon equals icotool's extraction"
fi
[ "$(pixel "$work/icon.png" 31 0)" = "FFFFFF" ] || fail "the transparent corner is not white"

click_in "$icons" "${make_button[@]}"
click_in "$icons" "${panel[@]}"
shot button

click_in "$icons" "${quit_button[@]}"
expect_clean_exit '"Quit"'
echo "PASS"
