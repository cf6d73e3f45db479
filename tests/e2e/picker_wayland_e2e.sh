#!/usr/bin/env bash
# The screen colour picker on a Wayland desktop, where no program may read the screen
# itself: a press in the picker takes one picture of the desktop through the portal and
# holds it still over the screen; the pointer goes to a pixel of it, and a click there picks
# with that click's button. The copied colour texts are read back from the real clipboard
# with wl-paste: the desktop's background, the picker's own window colour, and two one-pixel
# stripes side by side, told apart also at an output scale of 2, where a program pixel
# covers two screen pixels. While the pointer is over the still picture, the copy of the
# picker shown on it follows. The time from the press to the still picture on the screen is
# printed. Given a second output, it stands right of the first in another colour, and the
# still picture covers both: pixels either side of the border between them are picked.
#
# usage: picker_wayland_e2e.sh PROGRAM POINTER SOURCE_DIR WIDTHxHEIGHT SCALE [WIDTHxHEIGHT]
set -uo pipefail
size=${4:-1920x1080} scale=${5:-1} second=${6:-}
# shellcheck source=tests/e2e/wayland_lib.sh
source "$(dirname "$0")/wayland_lib.sh"

BACKGROUND=3366CC STRIPE1=21C47E STRIPE2=E0B010 SECOND_BACKGROUND=CC6633
width=${size%x*} height=${size#*x}
# Client points, in the program's pixels.
colours_tab=(134 78)
picker_button=(74 260)
press_point=(30 30)       # in the zoom square
window_point=(30 80)      # free surface between the actual-size view and "24 bit "
fore_copy=(117 51)
back_copy=(186 51)
fore_swatch=(89 51)
quit_button=(20 110)
mirror_margin=8           # where the copy of the picker is shown on the still picture

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-picker-wayland.XXXXXX")
trap 'wl_stop; rm -rf "$work"' EXIT

hold_screenshot_lock
# The background: one colour, with two one-pixel stripes in its lower right quarter.
stripe_x=$((width * 3 / 4)) stripe_y=$((height * 3 / 4))
convert -size "$size" "xc:#$BACKGROUND" \
  -fill "#$STRIPE1" -draw "rectangle $stripe_x,$((stripe_y - 40)) $stripe_x,$((stripe_y + 40))" \
  -fill "#$STRIPE2" -draw "rectangle $((stripe_x + 1)),$((stripe_y - 40)) $((stripe_x + 1)),$((stripe_y + 40))" \
  "$work/background.png" || fail "cannot make the background"
wl_start "$size@$scale:$work/background.png" ${second:+"$second@1:#$SECOND_BACKGROUND"}

screen_pixel() {  # physical x, y: the colour the desktop shows there
  grim "$work/screen.png" || fail "grim cannot read the screen"
  convert "$work/screen.png" -alpha off -format "%[hex:p{$1,$2}]" info:
}
[ "$(screen_pixel $stripe_x $stripe_y)$(screen_pixel $((stripe_x + 1)) $stripe_y)" = "$STRIPE1$STRIPE2" ] ||
  fail "the desktop does not show the background's stripes where they were drawn"

start_program
click_client "$main_rect" "$scale" "${colours_tab[@]}"
click_client "$main_rect" "$scale" "${picker_button[@]}"
picker=$(wait_for_window "Screen colour picker") || fail "the picker did not open"
[ -z "$(window_rect Tessary)" ] || fail "the main menu is still shown beside the picker"
echo "picker at $picker"

# Presses and releases a button in the picker, waits for the still picture, moves to a
# physical point of it and clicks there with the same button.
pick() {  # button, physical x, physical y
  local button=$1 x=$2 y=$3 pressed shown i
  point move $(client_point "$picker" "$scale" "${press_point[@]}")
  pressed=$(point stamp press "$button" release "$button")
  for ((i = 0; i < 200; i++)); do
    fullscreen_shown && break
    sleep 0.01
  done
  shown=$(date +%s%3N)
  ((i < 200)) || fail "no still picture of the screen after the press"
  echo "press to still picture: $((shown - pressed)) ms (at most; polled)"
  point move "$x" "$y"
  sleep 0.3
  last_screen_swatch=$(screen_pixel $(((mirror_margin + fore_swatch[0]) * scale)) \
    $(((mirror_margin + fore_swatch[1]) * scale)))
  point click "$button"
  for ((i = 0; i < 100; i++)); do
    fullscreen_shown || break
    sleep 0.05
  done
  ((i < 100)) || fail "the still picture stayed after the click"
}
expect_copy() {  # copy button client x, y, expected text, what
  click_client "$picker" "$scale" "$1" "$2"
  local got
  got=$(timeout 5 wl-paste -n 2>/dev/null)
  [ "$got" = "$3" ] || fail "$4: the clipboard holds '$got', expected '$3'"
  echo "$4: $got"
}

pick left $((width / 8)) $((height - 100))
[ "$last_screen_swatch" = "$BACKGROUND" ] ||
  fail "the picker's copy on the still picture shows $last_screen_swatch in its foreground swatch, expected $BACKGROUND"
expect_copy "${fore_copy[@]}" "$BACKGROUND" "left click on the background"

pick right $(client_point "$picker" "$scale" "${window_point[@]}")
expect_copy "${back_copy[@]}" "$window_colour" "right click on the picker's own window"
expect_copy "${fore_copy[@]}" "$BACKGROUND" "the foreground kept after the right click"

pick left "$stripe_x" "$stripe_y"
expect_copy "${fore_copy[@]}" "$STRIPE1" "left click on the first one-pixel stripe"
pick left $((stripe_x + 1)) "$stripe_y"
expect_copy "${fore_copy[@]}" "$STRIPE2" "left click on the second one-pixel stripe"

if [ -n "$second" ]; then
  pick left "$width" 10
  expect_copy "${fore_copy[@]}" "$SECOND_BACKGROUND" "left click on the second output's first column"
  pick right $((width - 1)) 10
  expect_copy "${back_copy[@]}" "$BACKGROUND" "right click on the first output's last column"
fi

click_client "$picker" "$scale" "${quit_button[@]}"
expect_clean_exit '"Quit"'
echo "PASS"
