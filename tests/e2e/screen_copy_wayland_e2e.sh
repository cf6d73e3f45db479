#!/usr/bin/env bash
# The screen copy window on a Wayland desktop, where no program may read the screen itself:
# the desktop's background is a picture of fine detail everywhere, and the corners of an
# area that covers the copy window are marked on still pictures of the desktop taken
# through the portal (a press in a square, then a click at the corner). The real clipboard
# (wl-paste -t image/png) must hold exactly the picture's pixels there: the corners are put
# in order, the right and bottom edges left out, and the window is off the screen when the
# area is taken. "Whole screen" gives the whole desktop in physical pixels, also at an
# output scale of 2, where a program pixel covers two screen pixels.
#
# usage: screen_copy_wayland_e2e.sh PROGRAM POINTER SOURCE_DIR WIDTHxHEIGHT SCALE
set -uo pipefail
size=${4:-1920x1080} scale=${5:-1}
# shellcheck source=tests/e2e/wayland_lib.sh
source "$(dirname "$0")/wayland_lib.sh"

width=${size%x*} height=${size#*x}
# Client points, in the program's pixels.
assorted_tab=(255 78)
copy_screen_button=(74 187)
top_square=(175 20)
bottom_square=(175 65)
whole_screen_button=(40 108)
clipboard_button=(107 108)
quit_button=(130 142)

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-screen-copy-wayland.XXXXXX")
trap 'wl_stop; rm -rf "$work"' EXIT

hold_screenshot_lock
# Fine detail everywhere: a shift by one pixel, a scaled copy or a stray pixel of the copy
# window shows.
convert -seed 7 -size "$size" plasma:fractal \( -size "$size" pattern:gray50 \) \
  -compose difference -composite -depth 8 -type TrueColor "$work/background.png" ||
  fail "cannot make the background"
wl_start "$size@$scale:$work/background.png"
grim "$work/desktop.png" || fail "grim cannot read the screen"
[ "$(compare -metric AE "$work/desktop.png" "$work/background.png" null: 2>&1)" = 0 ] ||
  fail "the desktop does not show the background pixel for pixel"

start_program
click_client "$main_rect" "$scale" "${assorted_tab[@]}"
click_client "$main_rect" "$scale" "${copy_screen_button[@]}"
copier=$(wait_for_window "Copy Screen") || fail "the copy window did not open"
echo "copy window at $copier"

wait_for_still_picture() {  # shown: 1 to wait for it, 0 for it to go
  local i
  for ((i = 0; i < 200; i++)); do
    if [ "$1" = 1 ]; then fullscreen_shown && return 0; else fullscreen_shown || return 0; fi
    sleep 0.02
  done
  fail "the still picture did not $([ "$1" = 1 ] && echo appear || echo go)"
}
# Marks a corner: press and release in a square, then a click at a physical point.
mark() {  # square client x, y, physical x, y
  point move $(client_point "$copier" "$scale" "$1" "$2") click left
  wait_for_still_picture 1
  point move "$3" "$4" wait 100 click left
  wait_for_still_picture 0
}
# Copies with the clipboard button, and writes what the clipboard then holds as PNG.
copy_to_clipboard() {  # file
  local i
  wl-copy --clear || fail "cannot clear the clipboard"
  click_client "$copier" "$scale" "${clipboard_button[@]}"
  for ((i = 0; i < 40; i++)); do
    timeout 5 wl-paste -t image/png >"$1" 2>/dev/null && [ -s "$1" ] && return 0
    sleep 0.25
  done
  fail "no image on the clipboard"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1; }

# The area to take: around the copy window, whose own pixels must not be in it.
read -r cx cy cw ch <<<"$copier"
left=$(((cx - 37) * scale + 1)) top=$(((cy - 41) * scale + 1))
right=$(((cx + cw + 53) * scale + 1)) bottom=$(((cy + ch + 29) * scale + 1))
# Bottom-right corner first through the top square: the corners are put in order.
mark "${top_square[@]}" "$right" "$bottom"
mark "${bottom_square[@]}" "$left" "$top"
copy_to_clipboard "$work/clip.png"
convert "$work/background.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
  "$work/expected.png"
[ "$(differing "$work/clip.png" "$work/expected.png")" = 0 ] ||
  fail "the clipboard's image ($(identify -format '%wx%h' "$work/clip.png")) is not the marked area of the background: $(differing "$work/clip.png" "$work/expected.png") pixels differ"
echo "clipboard: the marked area $left,$top to $right,$bottom, without the copy window"

click_client "$copier" "$scale" "${whole_screen_button[@]}"
copy_to_clipboard "$work/whole.png"
[ "$(identify -format '%wx%h' "$work/whole.png")" = "$size" ] ||
  fail "the whole screen is $(identify -format '%wx%h' "$work/whole.png"), expected $size"
[ "$(differing "$work/whole.png" "$work/background.png")" = 0 ] ||
  fail "the whole screen is not the desktop's background: $(differing "$work/whole.png" "$work/background.png") pixels differ"
echo "whole screen: $size, the background pixel for pixel"

click_client "$copier" "$scale" "${quit_button[@]}"
expect_clean_exit '"Quit"'
echo "PASS"
