#!/usr/bin/env bash
# Starts the real program on its own virtual X server and checks it from outside: exactly
# one window is mapped, the main menu titled "Tessary", its free surface shows the window
# colour, and closing it with the close box ends the process with status 0.
#
# usage: main_menu_test.sh PROGRAM PROBE SOURCE_DIR
set -uo pipefail
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

client_size=514x398   # the main menu's outer 522 x 425 less the frame

start_program

mapfile -t windows < <(mapped_windows)
printf 'mapped: %s\n' "${windows[@]}"
[ "${#windows[@]}" -eq 1 ] || fail "expected exactly one mapped window, found ${#windows[@]}"
read -r id size title <<<"${windows[0]}"
[ "$title" = "Tessary" ] || fail "the mapped window is titled '$title', not 'Tessary'"
[ $((id)) -eq $((main_window)) ] || fail "the mapped window $id is not the one found by title"
[ "$size" = "$client_size" ] || fail "client area is $size, expected $client_size"

# Points of free surface: right of the title, the strip right of the tab pages and the
# margin below them. The first paint may still be on its way, so look again for a moment.
points=("300 20" "505 4" "505 30" "4 393" "257 395" "509 393")
for _ in $(seq 1 20); do
  colour_ok=yes
  for point in "${points[@]}"; do
    read -r x y <<<"$point"
    got=$("$probe" pixel "$main_window" "$x" "$y") || fail "cannot read pixel $x,$y"
    if [ "$got" != "$window_colour" ]; then
      colour_ok=""
      last="pixel $x,$y is $got, expected $window_colour"
      break
    fi
  done
  [ -n "$colour_ok" ] && break
  sleep 0.25
done
[ -n "$colour_ok" ] || fail "$last"
echo "window colour $window_colour at ${#points[@]} points"

"$probe" close "$main_window" || fail "could not send the close request"
expect_clean_exit "the close box"
echo "PASS"
