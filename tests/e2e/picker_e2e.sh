#!/usr/bin/env bash
# The screen colour picker in real use: on a virtual X server, a picture of known colours is
# shown in a window of another program; the test opens the picker from the main menu, drags
# from the picker onto pixels of that picture with the left and the right button, and reads
# the copied colour texts back from the real clipboard with xclip. The colours must be those
# of the exact screen pixels under the cursor, also at a scale factor of 2, where the
# picture's one-pixel stripes are finer than the program's own pixels and both are told apart.
#
# usage: picker_e2e.sh PROGRAM PROBE SOURCE_DIR [SCALE]
set -uo pipefail
scale=${4:-1}
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

# The picture: its left half BLUE with two one-pixel stripes side by side, its right half PINK.
BLUE=3A7BD5 PINK=D53A7B STRIPE1=21C47E STRIPE2=E0B010
# Client points on the main menu, in the program's pixels.
colours_tab=(134 78)
picker_button=(74 260)
# Client points on the picker.
press_point=(30 30)     # in the zoom square
fore_copy=(117 51)
back_copy=(186 51)
fore_swatch=(89 51)
actual_view_corner=(19 86)   # the last pixel of the 11 x 11 view drawn at (9, 76)
quit_button=(20 110)
strip_column_35=(35 135)

viewer_pid=""
work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-picker-e2e.XXXXXX")
picker_cleanup() {
  if [ -n "$viewer_pid" ] && kill -0 "$viewer_pid" 2>/dev/null; then
    kill -9 "$viewer_pid" 2>/dev/null
    wait "$viewer_pid" 2>/dev/null
  fi
  rm -rf "$work"
  e2e_cleanup
}
trap picker_cleanup EXIT

for tool in xclip xwininfo convert display; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps.sh)"
done

start_program_scaled "$scale"
root=$(xwininfo -root | awk '/Window id/ { print $4 }')

screen_pixel() { "$probe" pixel "$root" "$1" "$2"; }

# Another program's window showing the picture.
convert -size 120x80 "xc:#$BLUE" -fill "#$PINK" -draw "rectangle 60,0 119,79" \
  -fill "#$STRIPE1" -draw "rectangle 30,0 30,79" -fill "#$STRIPE2" -draw "rectangle 31,0 31,79" \
  "$work/picture.png" || fail "cannot make the picture"
display -geometry +700+500 "$work/picture.png" >/dev/null 2>&1 &
viewer_pid=$!
timeout 10 xdotool search --sync --onlyvisible --name "picture.png" >/dev/null 2>&1 ||
  fail "the picture's window did not appear"
sleep 0.5

# Where the picture's pixels are on the screen: look along a row for the stripes.
row=540 stripe1_x="" stripe2_x=""
for ((x = 690; x < 840; x++)); do
  case $(screen_pixel "$x" "$row") in
    "$STRIPE1") stripe1_x=$x ;;
    "$STRIPE2") stripe2_x=$x ;;
  esac
done
[ -n "$stripe1_x" ] && [ $((stripe2_x)) -eq $((stripe1_x + 1)) ] ||
  fail "cannot find the picture's stripes on the screen (at ${stripe1_x:-?}, ${stripe2_x:-?})"
blue_point="$((stripe1_x - 15)) $row"
pink_point="$((stripe1_x + 45)) $row"
[ "$(screen_pixel $blue_point)" = "$BLUE" ] && [ "$(screen_pixel $pink_point)" = "$PINK" ] ||
  fail "the picture is not where the stripes say"
echo "picture: stripes at $stripe1_x and $stripe2_x on row $row"

# The main menu: tab "Colours", then "Screen picker".
click_in "$main_window" "${colours_tab[@]}"
click_in "$main_window" "${picker_button[@]}"
picker=$(wait_for_window 5 "$app_pid" "Screen colour picker") || fail "the picker did not open"
[ "$(mapped_windows | wc -l)" -eq 1 ] || fail "the main menu is still shown beside the picker"
read -r px py <<<"$(window_origin "$picker")"
echo "picker at $px,$py"

# Presses in the picker's zoom square, drags across the screen to a point and releases.
drag_to() {  # button, screen x, screen y
  local button=$1 x=$2 y=$3 i
  xdotool mousemove $((px + press_point[0] * scale)) $((py + press_point[1] * scale)) \
    mousedown "$button"
  for i in 1 2 3 4; do
    xdotool mousemove $((px + (x - px) * i / 5)) $((py + (y - py) * i / 5))
    sleep 0.05
  done
  xdotool mousemove "$x" "$y"
  sleep 0.3
  xdotool mouseup "$button"
  sleep 0.2
}
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
expect_copy() {  # copy button client x, client y, expected text, what
  click_in "$picker" "$1" "$2"
  local got
  got=$(await_output 5 "$3" clipboard)
  [ "$got" = "$3" ] || fail "$4: the clipboard holds '$got', expected '$3'"
  echo "$4: $got"
}

drag_to 1 $blue_point
expect_copy "${fore_copy[@]}" "$BLUE" "left drag onto the blue half"
# The swatch on the screen shows the pick too.
swatch=$(await_output 3 "$BLUE" screen_pixel $((px + fore_swatch[0] * scale)) $((py + fore_swatch[1] * scale)))
[ "$swatch" = "$BLUE" ] || fail "the foreground swatch shows $swatch, expected $BLUE"
# The actual-size view fills its frame with the sample: its far corner shows blue too.
view_corner=$(await_output 3 "$BLUE" screen_pixel $((px + actual_view_corner[0] * scale)) \
  $((py + actual_view_corner[1] * scale)))
[ "$view_corner" = "$BLUE" ] || fail "the actual-size view's far corner shows $view_corner, expected $BLUE"

drag_to 3 $pink_point
expect_copy "${back_copy[@]}" "$PINK" "right drag onto the pink half"
expect_copy "${fore_copy[@]}" "$BLUE" "the foreground kept after the right drag"

# Neighbouring screen pixels are told apart, also where one program pixel covers two.
drag_to 1 "$stripe1_x" "$row"
expect_copy "${fore_copy[@]}" "$STRIPE1" "left drag onto the first one-pixel stripe"
drag_to 1 "$stripe2_x" "$row"
expect_copy "${fore_copy[@]}" "$STRIPE2" "left drag onto the second one-pixel stripe"

# A drag that starts on the picker and ends on it picks the picker's own rainbow strip.
drag_to 1 $((px + strip_column_35[0] * scale)) $((py + strip_column_35[1] * scale))
expect_copy "${fore_copy[@]}" "FFFF00" "left drag onto the rainbow strip's column 35"

# "Quit" ends the program with status 0.
click_in "$picker" "${quit_button[@]}"
expect_clean_exit '"Quit"'
echo "PASS"
