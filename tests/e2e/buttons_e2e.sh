#!/usr/bin/env bash
# The button maker in real use: on a virtual X server the test opens "Create buttons" from
# the main menu, arms the draw button, drags a button out with the real mouse (first past
# its final corner and back), checks on the screen that the button is painted and the rubber
# band gone, copies the button and reads the image from the real clipboard: its size is the
# button's in the program's own pixels plus the margin, also at a scale factor of 2. Then it
# saves the button as a PNG through the real save dialog and lays the file over red with
# ImageMagick: red shows round the shape, the face covers it.
#
# usage: buttons_e2e.sh PROGRAM PROBE SOURCE_DIR [SCALE]
set -uo pipefail
scale=${4:-1}
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

FACE=FFCCFF
# Client points, in the program's pixels.
assorted_tab=(255 78)
buttons_button=(74 223)
draw_button=(14 14)
clipboard_button=(281 14)
file_button=(305 14)
quit_button=(405 38)
start=(100 120)
beyond=(400 300)   # the drag goes past its end first: this band must be wiped out
finish=(300 200)

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-buttons-e2e.XXXXXX")
buttons_cleanup() {
  rm -rf "$work"
  e2e_cleanup
}
trap buttons_cleanup EXIT

for tool in xclip xwininfo identify convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps.sh)"
done

start_program_scaled "$scale"

click_in "$main_window" "${assorted_tab[@]}"
click_in "$main_window" "${buttons_button[@]}"
maker=$(wait_for_window 5 "$app_pid" "Create buttons") || fail "the button maker did not open"
[ "$(mapped_windows | wc -l)" -eq 1 ] || fail "the main menu is still shown beside the button maker"

click_in "$maker" "${draw_button[@]}"
xdotool mousemove $(screen_point "$maker" "${start[@]}") mousedown 1
for i in 1 2 3 4 5; do
  xdotool mousemove $(screen_point "$maker" $((start[0] + (beyond[0] - start[0]) * i / 5)) \
    $((start[1] + (beyond[1] - start[1]) * i / 5)))
  sleep 0.05
done
xdotool mousemove $(screen_point "$maker" "${finish[@]}")
sleep 0.3
xdotool mouseup 1
sleep 0.5

centre=$(await_output 3 "$FACE" client_pixel "$maker" 200 160)
[ "$centre" = "$FACE" ] || fail "the button's face shows $centre, expected $FACE"
# Where the outline through the far corner ran: the bottom and right of that ellipse.
for point in "250 299" "399 210" "250 300"; do
  read -r x y <<<"$point"
  got=$(client_pixel "$maker" "$x" "$y")
  [ "$got" = "$window_colour" ] || fail "the rubber band is left at $x,$y ($got)"
done
echo "button painted, rubber band gone"

click_in "$maker" "${clipboard_button[@]}"
copied_png() { timeout 5 xclip -o -selection clipboard -t image/png >"$work/copied.png" 2>/dev/null && echo yes; }
[ "$(await_output 5 yes copied_png)" = yes ] ||
  fail "no image on the clipboard (targets: $(timeout 5 xclip -o -selection clipboard -t TARGETS 2>&1 | tr '\n' ' '))"
size=$(identify -format '%wx%h' "$work/copied.png") || fail "the clipboard's image cannot be read"
expected=$((finish[0] - start[0] + 2))x$((finish[1] - start[1] + 2))
[ "$size" = "$expected" ] || fail "the copied image is $size, expected $expected"
pixel() { convert "$work/copied.png" -format "%[hex:u.p{$1,$2}]" info: | cut -c1-6; }
[ "$(pixel 0 0)" = "$window_colour" ] || fail "the image's margin is $(pixel 0 0)"
[ "$(pixel 101 41)" = "$FACE" ] || fail "the image's face is $(pixel 101 41)"
echo "clipboard image $size"

click_in "$maker" "${file_button[@]}"
dialog=""
for _ in $(seq 1 50); do
  dialog=$(mapped_windows | awk -v maker="$maker" '$1 + 0 != maker + 0 { print $1; exit }')
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "no save dialog appeared"
sleep 0.5
xdotool type --delay 20 "$work/saved.png"
xdotool key Return
for _ in $(seq 1 50); do
  [ -s "$work/saved.png" ] && break
  sleep 0.1
done
[ "$(identify -format '%m %wx%h' "$work/saved.png" 2>/dev/null)" = "PNG $expected" ] ||
  fail "the saved file is $(identify -format '%m %wx%h' "$work/saved.png" 2>&1), expected PNG $expected"
convert -size "$expected" xc:red "$work/saved.png" -composite "$work/over_red.png" ||
  fail "cannot lay the saved button over red"
over_red() { convert "$work/over_red.png" -format "%[hex:u.p{$1,$2}]" info: | cut -c1-6; }
[ "$(over_red 0 0)" = FF0000 ] && [ "$(over_red 3 3)" = FF0000 ] ||
  fail "the saved button's background is not transparent ($(over_red 0 0), $(over_red 3 3))"
[ "$(over_red 101 41)" = "$FACE" ] || fail "the saved button's face shows $(over_red 101 41) over red"
echo "saved PNG $expected, transparent round its shape"

click_in "$maker" "${quit_button[@]}"
expect_clean_exit '"Quit"'
echo "PASS"
