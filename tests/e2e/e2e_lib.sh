# shellcheck shell=bash disable=SC2034  # sets variables for the test scripts
# Shared steps of the end-to-end tests; sourced by each test script, which is called as
#   TEST.sh PROGRAM PROBE SOURCE_DIR
# Sets program, probe and app_pid; on exit the program and the X server are always ended.

program=$1 probe=$2 source_dir=$3
test_name=$(basename "$0" .sh)
# shellcheck source=scripts/xvfb.sh
source "$source_dir/scripts/xvfb.sh"

window_colour=A8CCF0
start_timeout=20   # seconds for the program to show its window
exit_timeout=5     # seconds for it to end once asked to

app_pid=""
app_log=$(mktemp "${TMPDIR:-/tmp}/tessary-e2e.XXXXXX")
# A runtime folder of the test's own, so that Qt neither complains nor shares one.
runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/tessary-e2e-runtime.XXXXXX")
export XDG_RUNTIME_DIR=$runtime_dir

e2e_cleanup() {
  local pid
  for pid in "$app_pid" "$wm_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill -9 "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  xvfb_stop
  rm -f "$app_log"
  rm -rf "$runtime_dir"
}
trap e2e_cleanup EXIT
# Signals end the script through its exit, so the program and the X server go with it.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Reports the failure with a screenshot and the program's output, and ends the test.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -window root "$PWD/${test_name}_failure.png" 2>/dev/null &&
      echo "screen at the failure: $PWD/${test_name}_failure.png" >&2
  fi
  if [ -s "$app_log" ]; then
    echo "--- program output ---" >&2
    cat "$app_log" >&2
  fi
  exit 1
}

# Starts Xvfb and the program, and waits until the main menu is visible; sets main_window
# to its id. Given a launcher (a command and its arguments), runs the program through it;
# the launcher must exec the program, so that the process id stays the program's. With
# window_manager=openbox set before, openbox manages the windows.
main_window=""
window_manager=${window_manager:-}
wm_pid=""
start_program() {
  local tool
  for tool in xdotool xdpyinfo $window_manager; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps.sh)"
  done
  [ -x "$program" ] || fail "no program at $program"
  [ -x "$probe" ] || fail "no probe at $probe"
  xvfb_start 90 || fail "could not start Xvfb"
  echo "Xvfb on $DISPLAY"
  [ -z "$window_manager" ] || start_window_manager
  "$@" "$program" >"$app_log" 2>&1 &
  app_pid=$!
  main_window=$(wait_for_window "$start_timeout" "$app_pid" Tessary) ||
    fail "no visible window titled Tessary within ${start_timeout}s"
  echo "main menu is window $main_window"
}

# Starts the window manager and waits until it has taken the screen.
start_window_manager() {
  "$window_manager" >/dev/null 2>&1 &
  wm_pid=$!
  local i
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || fail "$window_manager ended at its start"
    sleep 0.1
  done
  ((i < 100)) || fail "$window_manager did not take the screen within 10s"
  echo "$window_manager manages the windows"
}

# The screen position of a window's frame (its top-left corner with the window manager's
# decoration), as "x y".
frame_origin() {
  local window=$1 x y extents left=0 top=0
  read -r x y < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  if [ -n "$extents" ]; then
    IFS=', ' read -r left _ top _ <<<"$extents"
  fi
  echo "$((x - left)) $((y - top))"
}

# The mapped top-level windows of the program, one "<id> <w>x<h> <title>" line each.
mapped_windows() {
  "$probe" windows "$app_pid"
}

# Starts the program as start_program does, at a scale factor (QT_SCALE_FACTOR) that the
# test's own tools do not inherit.
start_program_scaled() {
  export QT_SCALE_FACTOR=$1
  start_program
  unset QT_SCALE_FACTOR
  echo "scale factor $1"
}

# The screen position of a window's client origin: "x y".
window_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'
}

# The next three take client points in the program's pixels; at a scale factor (the test's
# $scale, 1 if unset) each is a block of screen pixels.
# The screen point of a client point of a window: "x y".
screen_point() {  # window, client x, client y
  local ox oy
  read -r ox oy <<<"$(window_origin "$1")"
  echo $((ox + $2 * ${scale:-1})) $((oy + $3 * ${scale:-1}))
}
# Clicks at a client point of a window by moving the real pointer there, then pauses for
# $click_pause seconds (0.3 if unset).
click_in() {  # window, client x, client y
  xdotool mousemove $(screen_point "$@") click 1
  sleep "${click_pause:-0.3}"
}
# The colour of a client pixel, read from the middle of its block of screen pixels.
client_pixel() {  # window, client x, client y
  local s=${scale:-1}
  "$probe" pixel "$1" $(($2 * s + s / 2)) $(($3 * s + s / 2))
}

# Clicks at a client point of a window.
click_at() {
  local window=$1 x=$2 y=$3
  xdotool mousemove --sync --window "$window" "$x" "$y" click 1 ||
    fail "could not click at $x,$y"
}

# Prints what a command prints once it prints the expected text, or what it printed last
# when the seconds run out: a busy machine may take a while to handle a click.
#   got=$(await_output SECONDS EXPECTED COMMAND [ARGS...])
await_output() {
  local end=$((SECONDS + $1)) expected=$2 got=""
  shift 2
  while :; do
    got=$("$@")
    [ "$got" = "$expected" ] || ((SECONDS >= end)) && break
    sleep 0.1
  done
  printf '%s\n' "$got"
}

# Waits for the program to end and checks its exit status is 0.
expect_clean_exit() {
  local how=$1 i status
  for ((i = 0; i < exit_timeout * 10; i++)); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "still running ${exit_timeout}s after $how"
  wait "$app_pid"
  status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $how"
  echo "ended by $how with exit status 0"
}
