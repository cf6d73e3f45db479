#!/usr/bin/env bash
# The screen copy window in real use: on a virtual X server another program shows a known
# picture, the copy window is moved over it, and the test marks an area of the picture that
# covers the copy window with the real mouse, dragging from the two squares to the corners.
# The real clipboard (xclip -t image/png) and the BMP file written through the real save
# dialog must hold exactly the picture's pixels there: the window is off the screen when the
# area is taken, and the screen underneath has been repainted. During the capture's wait the
# program still answers the clipboard, so its input is not frozen. "Whole screen" gives the
# screen's physical size, also at a scale factor of 2, where one program pixel covers two
# screen pixels and every screen pixel is still taken.
#
# Given a screen size, the X screen has that size and the scale factor is the screen's own
# (QT_SCREEN_SCALE_FACTORS), as a desktop sets it for one monitor.
#
# usage: screen_copy_e2e.sh PROGRAM PROBE SOURCE_DIR [SCALE [WIDTHxHEIGHT]]
set -uo pipefail
scale=${4:-1}
screen_size=${5:-}
[ -z "$screen_size" ] || export XVFB_SCREEN="${screen_size}x24"
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

# Client points, in the program's pixels.
assorted_tab=(255 78)
copy_screen_button=(74 187)
top_square=(175 20)
bottom_square=(175 65)
whole_screen_button=(40 108)
clipboard_button=(107 108)
file_button=(147 108)
quit_button=(130 142)
# The picture, and the area to mark on it (picture pixels; right and bottom not included).
picture_size=(500 360)
area=(37 41 463 333)

viewer_pid=""
work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-screen-copy-e2e.XXXXXX")
copy_cleanup() {
  if [ -n "$viewer_pid" ] && kill -0 "$viewer_pid" 2>/dev/null; then
    kill -9 "$viewer_pid" 2>/dev/null
    wait "$viewer_pid" 2>/dev/null
  fi
  rm -rf "$work"
  e2e_cleanup
}
trap copy_cleanup EXIT

for tool in xclip xwininfo convert compare display identify; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps.sh)"
done

if [ -n "$screen_size" ]; then
  export QT_SCREEN_SCALE_FACTORS=$scale
  start_program
  unset QT_SCREEN_SCALE_FACTORS
  echo "screen $screen_size, its scale factor $scale"
else
  start_program_scaled "$scale"
fi

# Another program's window shows the picture: fine detail everywhere, so a shift by one pixel,
# a scaled copy or a stray pixel of the copy window shows.
convert -seed 7 -size "${picture_size[0]}x${picture_size[1]}" plasma:fractal \
  \( -size "${picture_size[0]}x${picture_size[1]}" pattern:gray50 \) -compose difference -composite \
  -depth 8 "$work/picture.png" || fail "cannot make the picture"
display -geometry +300+200 "$work/picture.png" >/dev/null 2>&1 &
viewer_pid=$!
viewer=$(timeout 10 xdotool search --sync --onlyvisible --name "picture.png" 2>/dev/null | head -n 1) ||
  fail "the picture's window did not appear"
sleep 0.5
# Where the picture's pixels are on the screen: near the viewer's origin (it may draw a border).
read -r vx vy <<<"$(window_origin "$viewer")"
convert "$work/picture.png" -crop 16x16+4+4 +repage "$work/patch.png"
import -window root -crop "40x40+$((vx - 8))+$((vy - 8))" +repage "$work/near.png" ||
  fail "cannot read the screen"
found=$(compare -metric AE -subimage-search "$work/near.png" "$work/patch.png" null: 2>&1 | sed -n 's/^0 @ //p')
[ -n "$found" ] || fail "the picture is not shown near the viewer's origin"
IFS=, read -r fx fy <<<"$found"
px=$((vx - 8 + fx - 4)) py=$((vy - 8 + fy - 4))
echo "picture at $px,$py"

# Presses in a square of the copy window, drags to a screen point and releases there.
drag_from() {  # square client x, square client y, screen x, screen y
  local sx sy i
  read -r sx sy <<<"$(screen_point "$copier" "$1" "$2")"
  xdotool mousemove "$sx" "$sy" mousedown 1
  for i in 1 2 3 4; do
    xdotool mousemove $((sx + ($3 - sx) * i / 5)) $((sy + ($4 - sy) * i / 5))
    sleep 0.05
  done
  xdotool mousemove "$3" "$4"
  sleep 0.2
  xdotool mouseup 1
  sleep 0.2
}

click_in "$main_window" "${assorted_tab[@]}"
click_in "$main_window" "${copy_screen_button[@]}"
copier=$(wait_for_window 5 "$app_pid" "Copy Screen") || fail "the copy window did not open"
# Over the middle of the picture, inside the area to be taken.
xdotool windowmove "$copier" $((px + 150)) $((py + 90))
sleep 0.5
read -r cx cy <<<"$(window_origin "$copier")"
echo "copy window at $cx,$cy"

# Top-left corner first through the bottom square, bottom-right through the top square:
# the corners are put in order.
drag_from "${bottom_square[@]}" $((px + area[0])) $((py + area[1]))
drag_from "${top_square[@]}" $((px + area[2])) $((py + area[3]))

convert "$work/picture.png" -crop "$((area[2] - area[0]))x$((area[3] - area[1]))+${area[0]}+${area[1]}" \
  +repage "$work/expected.png"
same_as_expected() {  # picture file: no pixel differs
  local differing
  differing=$(compare -metric AE "$1" "$work/expected.png" null: 2>&1) || true
  [ "$differing" = "0" ]
}

click_in "$copier" "${clipboard_button[@]}"
sleep 0.5
timeout 5 xclip -o -selection clipboard -t image/png >"$work/clip.png" 2>/dev/null ||
  fail "no image on the clipboard"
same_as_expected "$work/clip.png" ||
  fail "the clipboard's image ($(identify -format '%wx%h' "$work/clip.png")) is not the marked area of the picture: $(compare -metric AE "$work/clip.png" "$work/expected.png" null: 2>&1) pixels differ"
echo "clipboard: the marked area, without the copy window"

# Again, watching the wait: the window leaves the screen at once, and the program answers a
# clipboard request while it waits.
read -r bx by <<<"$(screen_point "$copier" "${clipboard_button[@]}")"
xdotool mousemove "$bx" "$by" click 1
sleep 0.15
xwininfo -id "$copier" | grep -q IsUnMapped || fail "the copy window is still on the screen during the wait"
start=$(date +%s%N)
timeout 0.3 xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 ||
  fail "the program did not answer the clipboard during the capture's wait"
echo "answered the clipboard in $((($(date +%s%N) - start) / 1000000)) ms during the wait"
sleep 1

# The BMP file, through the real save dialog.
click_in "$copier" "${file_button[@]}"
dialog=""
for ((i = 0; i < 50; i++)); do
  dialog=$(mapped_windows | awk -v copier="$copier" '$1 != copier { print $1 }' | head -n 1)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "no save dialog"
sleep 0.5
xdotool type --delay 5 "$work/shot.bmp"
xdotool key Return
for ((i = 0; i < 50; i++)); do
  [ -s "$work/shot.bmp" ] && break
  sleep 0.1
done
[ -s "$work/shot.bmp" ] || fail "no BMP file was written"
[ "$(head -c 2 "$work/shot.bmp")" = "BM" ] || fail "shot.bmp is not a BMP file"
same_as_expected "$work/shot.bmp" || fail "the BMP file is not the marked area of the picture"
echo "file: the marked area as BMP"

# The whole screen, in physical pixels.
click_in "$copier" "${whole_screen_button[@]}"
click_in "$copier" "${clipboard_button[@]}"
sleep 0.5
timeout 5 xclip -o -selection clipboard -t image/png >"$work/whole.png" 2>/dev/null || fail "no whole screen on the clipboard"
dimensions=$(xdpyinfo | awk '/dimensions:/ { print $2 }')
[ "$(identify -format '%wx%h' "$work/whole.png")" = "$dimensions" ] ||
  fail "the whole screen is $(identify -format '%wx%h' "$work/whole.png"), expected $dimensions"
echo "whole screen: $dimensions"

click_in "$copier" "${quit_button[@]}"
expect_clean_exit '"Quit"'
echo "PASS"
