#!/usr/bin/env bash
# The quick colour on the real program: the main menu's "Quick Colour" opens the colour
# dialog, pure blue chosen there and confirmed puts "$0000FF" on the real X clipboard, and
# the page's "Quit" button ends the program with status 0.
#
# usage: quick_colour_test.sh PROGRAM PROBE SOURCE_DIR
set -uo pipefail
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

command -v xclip >/dev/null || fail "xclip is not installed (run scripts/install-deps.sh)"

# Client points on the main menu.
colours_tab=(134 78)
quick_colour_button=(74 116)
colours_quit_button=(447 334)
# Client points on the colour dialog: the pure blue cell of the basic colours, and OK.
blue_cell=(25 90)
ok_button=(385 382)

expected="\$0000FF"

start_program
click_at "$main_window" "${colours_tab[@]}"
click_at "$main_window" "${quick_colour_button[@]}"

dialog=""
for _ in $(seq 1 40); do
  while read -r id _; do
    if [ $((id)) -ne $((main_window)) ]; then
      dialog=$id
      break
    fi
  done < <(mapped_windows)
  [ -n "$dialog" ] && break
  sleep 0.25
done
[ -n "$dialog" ] || fail "the colour dialog did not open"
echo "colour dialog is window $dialog"
sleep 0.3  # let the dialog lay itself out before it is clicked

click_at "$dialog" "${blue_cell[@]}"
click_at "$dialog" "${ok_button[@]}"

clip=""
for _ in $(seq 1 20); do
  clip=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) && [ "$clip" = "$expected" ] && break
  sleep 0.25
done
[ "$clip" = "$expected" ] || fail "clipboard holds '$clip', expected $expected"
echo "clipboard holds $clip"

mapfile -t windows < <(mapped_windows)
[ "${#windows[@]}" -eq 1 ] || fail "the dialog is still open: ${windows[*]}"

click_at "$main_window" "${colours_quit_button[@]}"
expect_clean_exit "the Quit button"
echo "PASS"
