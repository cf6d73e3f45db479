#!/usr/bin/env bash
# A hint shown over a window and gone again loses nothing the user chose or typed. On a
# real X server the test rests the pointer on a button until its hint appears, as a user
# does, and then clicks the button or moves on:
#   - special characters map: © selected, its copy button copies "&#169;";
#   - 24-bit colours: F0F0F0 typed into the background's hex value box, "Browser" snaps
#     that value (to FFFFFF), not the stored black;
#   - HTML colour names: a list scrolled to browse stays where the user scrolled it.
#
# usage: hint_test.sh PROGRAM PROBE SOURCE_DIR
set -uo pipefail
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

for tool in xclip import compare; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps.sh)"
done

# Client points on the main menu.
colours_tab=(134 78)
assorted_tab=(257 78)
second_row_button=(74 152)   # "24 Bit Colours" on Colours, "Special chars." on Assorted
third_row_button=(74 188)    # "HTML Colours"
# Client points on the special characters map.
copyright_cell=(145 120)
value_copy=(92 62)
copyright_frame_corner=(135 110)
special_free=(60 240)
# Client points on the 24-bit colours window.
back_hex_value=(212 230)
back_browser=(286 164)
back_copy=(257 230)
menu_button=(285 347)
colours_free=(40 420)
# Client points on the HTML colour names window.
fore_list=(80 40)
fore_hex_copy=(287 36)
names_free=(612 418)
menu_from_names=(270 248)

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-hint-e2e.XXXXXX")
hint_cleanup() {
  rm -rf "$work"
  e2e_cleanup
}
trap hint_cleanup EXIT

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# Waits until the program maps a given number of windows.
wait_for_windows() {
  local count=$1 i
  for ((i = 0; i < 50; i++)); do
    [ "$(mapped_windows | wc -l)" -eq "$count" ] && return 0
    sleep 0.1
  done
  return 1
}

# Rests the pointer on a control of a window until its hint appears, reads it, then moves
# on to the window's free surface, where the hint goes and uncovers the window.
read_hint() {  # window, control x, y, free surface x, y
  local window=$1 before
  before=$(mapped_windows | wc -l)
  xdotool mousemove --sync --window "$window" "$2" "$3"
  wait_for_windows $((before + 1)) || fail "no hint appeared over $2,$3 within 5s"
  sleep 1
  xdotool mousemove --sync --window "$window" "$4" "$5"
  wait_for_windows "$before" || fail "the hint over $2,$3 did not go"
  sleep 0.5
}

open_window() {  # tab, button, title: sets opened to the window's id
  click_at "$main_window" "${1%,*}" "${1#*,}"
  click_at "$main_window" "${2%,*}" "${2#*,}"
  opened=$(wait_for_window 5 "$app_pid" "$3") || fail "\"$3\" did not open"
  sleep 0.3
}

start_program

# 1. The special characters map.
open_window "${assorted_tab[0]},${assorted_tab[1]}" "${second_row_button[0]},${second_row_button[1]}" \
  "Special characters map"
special=$opened
click_at "$special" "${copyright_cell[@]}"
read_hint "$special" "${value_copy[@]}" "${special_free[@]}"
click_at "$special" "${value_copy[@]}"
corner=$(await_output 3 FF0000 "$probe" pixel "$special" "${copyright_frame_corner[@]}")
[ "$corner" = "FF0000" ] || fail "the frame around © is gone after the hint ($corner)"
got=$(await_output 5 "&#169;" clipboard)
[ "$got" = "&#169;" ] || fail "the copy after the hint put '$got' on the clipboard, expected '&#169;'"
echo "special characters: © stays selected under a hint and copies $got"
click_at "$special" 64 268   # "Main menu"
wait_for_window 5 "$app_pid" Tessary >/dev/null || fail "no main menu"

# 2. The 24-bit colours window.
open_window "${colours_tab[0]},${colours_tab[1]}" "${second_row_button[0]},${second_row_button[1]}" \
  "24 bit Colours - 16,777,216 colours"
colours=$opened
click_at "$colours" "${back_hex_value[@]}"
xdotool key ctrl+a type F0F0F0
read_hint "$colours" "${back_browser[@]}" "${colours_free[@]}"
click_at "$colours" "${back_browser[@]}"
sleep 0.3
click_at "$colours" "${back_copy[@]}"
got=$(await_output 5 FFFFFF clipboard)
[ "$got" = "FFFFFF" ] || fail "\"Browser\" after the hint gave '$got', expected FFFFFF (F0F0F0 snapped)"
echo "24-bit colours: the typed F0F0F0 survived the hint and snapped to $got"
click_at "$colours" "${menu_button[@]}"
wait_for_window 5 "$app_pid" Tessary >/dev/null || fail "no main menu"

# 3. The HTML colour names window.
open_window "${colours_tab[0]},${colours_tab[1]}" "${third_row_button[0]},${third_row_button[1]}" \
  "HTML colour names"
names=$opened
click_at "$names" "${names_free[@]}"   # the window becomes the active one
xdotool mousemove --sync --window "$names" "${fore_list[@]}" click --repeat 6 --delay 50 5
# The list has scrolled when two looks in a row agree.
import -window "$names" -crop 121x70+20+7 +repage "$work/scrolled.png" || fail "no screenshot"
for ((i = 0; i < 20; i++)); do
  sleep 0.3
  import -window "$names" -crop 121x70+20+7 +repage "$work/again.png" || fail "no screenshot"
  [ "$(compare -metric AE "$work/scrolled.png" "$work/again.png" null: 2>&1)" = "0" ] && break
  mv "$work/again.png" "$work/scrolled.png"
done
read_hint "$names" "${fore_hex_copy[@]}" "${names_free[@]}"
import -window "$names" -crop 121x70+20+7 +repage "$work/after.png" || fail "no screenshot"
differing=$(compare -metric AE "$work/scrolled.png" "$work/after.png" null: 2>&1)
[ "$differing" = "0" ] || fail "the scrolled list moved after the hint ($differing pixels differ)"
echo "HTML colour names: the scrolled list stays put under a hint"

click_at "$names" "${menu_from_names[@]}"
main=$(wait_for_window 5 "$app_pid" Tessary) || fail "no main menu"
"$probe" close "$main" || fail "could not send the close request"
expect_clean_exit "the close box"
echo "PASS"
