#!/usr/bin/env bash
# Under a window manager (openbox) each window opens where the window it replaces was, the
# same top-left corner of the frame, moved just enough to stay on the screen; the screen
# colour picker keeps its own place, (200, 108).
#
# usage: placement_test.sh PROGRAM PROBE SOURCE_DIR
set -uo pipefail
window_manager=openbox
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

command -v xprop >/dev/null || fail "xprop is not installed (run scripts/install-deps.sh)"

screen_size=(1280 1024)
# Client points.
colours_tab=(134 78)
all_colours_button=(74 152)
names_button_on_all=(285 263)
picker_button_on_names=(238 318)
bit24_button_on_picker=(55 86)
menu_button_on_all=(285 347)
picker_button_on_all=(285 319)
picker_place="200 108"

all_title="24 bit Colours - 16,777,216 colours"

# The frame's top-left corner once the window manager has finished moving it: two looks in
# a row agree.
settled_origin() {  # window
  local now last="" i
  for ((i = 0; i < 20; i++)); do
    now=$(frame_origin "$1")
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.3
  done
  echo "$now"
}

# Waits for the window titled so to be mapped and placed; sets shown to its id and
# place to its frame's top-left corner.
expect_window() {  # title
  shown=$(wait_for_window 5 "$app_pid" "$1") || fail "\"$1\" did not open"
  sleep 0.5  # the window manager places and decorates it
  place=$(frame_origin "$shown")
  echo "\"$1\" opened at $place"
}

expect_place() {  # title, expected "x y", why
  expect_window "$1"
  place=$(await_output 3 "$2" frame_origin "$shown")
  [ "$place" = "$2" ] || fail "\"$1\" opened at $place, expected $2 ($3)"
}

start_program

xdotool windowmove "$main_window" 137 111
sleep 0.5
menu_place=$(settled_origin "$main_window")
echo "main menu moved to $menu_place"

click_at "$main_window" "${colours_tab[@]}"
click_at "$main_window" "${all_colours_button[@]}"
expect_place "$all_title" "$menu_place" "where the main menu was"

click_at "$shown" "${names_button_on_all[@]}"
expect_place "HTML colour names" "$menu_place" "where the 24-bit window was"

click_at "$shown" "${picker_button_on_names[@]}"
expect_place "Screen colour picker" "$picker_place" "the picker's own place"

click_at "$shown" "${bit24_button_on_picker[@]}"
expect_place "$all_title" "$picker_place" "where the picker was"

click_at "$shown" "${menu_button_on_all[@]}"
expect_place Tessary "$picker_place" "where the 24-bit window was"

# Near the screen's lower right corner the larger 24-bit window moves in just enough.
xdotool windowmove "$shown" 900 700
sleep 0.5
read -r mx my <<<"$(settled_origin "$shown")"
click_at "$shown" "${colours_tab[@]}"
click_at "$shown" "${all_colours_button[@]}"
expect_window "$all_title"
place=$(settled_origin "$shown")
read -r ax ay <<<"$place"
frame_w=$(($(xwininfo -id "$shown" | awk '/Width/ { print $2 }') + 0))
extents=$(xprop -id "$shown" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
IFS=', ' read -r left right top bottom <<<"$extents"
fw=$((frame_w + left + right))
fh=$(($(xwininfo -id "$shown" | awk '/Height/ { print $2 }') + top + bottom))
want_x=$((mx < screen_size[0] - fw ? mx : screen_size[0] - fw))
want_y=$((my < screen_size[1] - fh ? my : screen_size[1] - fh))
[ "$ax $ay" = "$want_x $want_y" ] ||
  fail "the 24-bit window opened at $ax $ay from a menu at $mx $my; expected $want_x $want_y, on the screen"
echo "kept on the screen: $ax $ay ($fw x $fh) from $mx $my"

# Shown once before, the picker still opens at its own place.
click_at "$shown" "${picker_button_on_all[@]}"
expect_place "Screen colour picker" "$picker_place" "the picker's own place, again"

"$probe" close "$shown" || fail "could not send the close request"
expect_clean_exit "the close box"
echo "PASS"
