#!/usr/bin/env bash
# Starts the real program on its own virtual X server and checks it from outside: exactly
# one window is mapped, the main menu titled "Tessary", its free surface shows the window
# colour, and closing it with the close box ends the process with status 0.
#
# usage: main_menu_test.sh PROGRAM PROBE SOURCE_DIR
set -uo pipefail

program=$1 probe=$2 source_dir=$3
source "$source_dir/scripts/xvfb.sh"

window_colour=A8CCF0
client_size=514x398   # the main menu's outer 522 x 425 less the frame
start_timeout=20      # seconds for the program to show its window
exit_timeout=5        # seconds for it to end after the close box

app_pid=""
app_log=$(mktemp "${TMPDIR:-/tmp}/tessary-e2e.XXXXXX")

cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -9 "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  xvfb_stop
  rm -f "$app_log"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -window root "$PWD/main_menu_failure.png" 2>/dev/null &&
      echo "screen at the failure: $PWD/main_menu_failure.png" >&2
  fi
  if [ -s "$app_log" ]; then
    echo "--- program output ---" >&2
    cat "$app_log" >&2
  fi
  exit 1
}

for tool in xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps.sh)"
done
[ -x "$program" ] || fail "no program at $program"
[ -x "$probe" ] || fail "no probe at $probe"

xvfb_start 90 || fail "could not start Xvfb"
echo "Xvfb on $DISPLAY"

"$program" >"$app_log" 2>&1 &
app_pid=$!

window=$(wait_for_window "$start_timeout" "$app_pid" Tessary) ||
  fail "no visible window titled Tessary within ${start_timeout}s"
echo "main menu is window $window"

mapfile -t windows < <("$probe" windows "$app_pid")
printf 'mapped: %s\n' "${windows[@]}"
[ "${#windows[@]}" -eq 1 ] || fail "expected exactly one mapped window, found ${#windows[@]}"
read -r id size title <<<"${windows[0]}"
[ "$title" = "Tessary" ] || fail "the mapped window is titled '$title', not 'Tessary'"
[ $((id)) -eq $((window)) ] || fail "the mapped window $id is not the one found by title"
[ "$size" = "$client_size" ] || fail "client area is $size, expected $client_size"

# Points of free surface: the strip to the right of the title and the bottom margin below
# the tab pages. The first paint may still be on its way, so look again for a moment.
points=("505 4" "505 30" "4 393" "257 395" "509 393")
for attempt in $(seq 1 20); do
  colour_ok=yes
  for point in "${points[@]}"; do
    read -r x y <<<"$point"
    got=$("$probe" pixel "$window" "$x" "$y") || fail "cannot read pixel $x,$y"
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

"$probe" close "$window" || fail "could not send the close request"
for ((i = 0; i < exit_timeout * 10; i++)); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "still running ${exit_timeout}s after the close box"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "closed by the close box, exit status 0"
echo "PASS"
