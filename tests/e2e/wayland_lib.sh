# shellcheck shell=bash disable=SC2034  # sets variables for the test scripts
# Shared steps of the end-to-end tests on Wayland; sourced by each test script, called as
#   TEST.sh PROGRAM POINTER SOURCE_DIR ...
# where POINTER is the virtual-pointer client built beside the tests (wayland_pointer.cpp).
#
# A private headless desktop: a session bus, sway on the headless wlroots backend with
# software rendering and no input devices, PipeWire, and the desktop portal with its wlr
# backend (Screenshot, by running grim) and gtk backend (the frontend exports Screenshot only
# when some backend also gives it Access). The program and every tool of the test see only
# this desktop. On exit everything started here is ended and its folder removed.
#
# Exit status 77 skips the test, with the reason said, where this machine cannot run such a
# desktop at all (no user namespaces for sway, which refuses to run as root).
#
# The wlr backend writes every screenshot to the one path /tmp/out.png: tests that take
# portal screenshots hold a lock on it for their whole run (and CTest's RESOURCE_LOCK
# keeps them apart in one run), so no test reads another's picture.

program=$1 pointer=$2 source_dir=$3
test_name=$(basename "$0" .sh)
window_colour=A8CCF0
step_timeout=15   # seconds for each part of the desktop, and the program, to come up

session_dir=""
session_pids=()   # "name pid", oldest first
app_pid=""

skip() {
  echo "SKIP: $*"
  exit 77
}

# Reports the failure with a picture of the screen, the program's and the desktop's output,
# and ends the test.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$session_dir" ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
    grim "$PWD/${test_name}_failure.png" 2>/dev/null &&
      echo "screen at the failure: $PWD/${test_name}_failure.png" >&2
  fi
  if [ -n "$session_dir" ]; then
    local log
    for log in "$session_dir"/*.log; do
      [ -s "$log" ] || continue
      echo "--- $(basename "$log") ---" >&2
      tail -n 30 "$log" >&2
    done
  fi
  exit 1
}

wl_stop() {
  local entry name pid children="" i
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -9 "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  [ ${#session_pids[@]} -gt 0 ] || { [ -z "$session_dir" ] || rm -rf "$session_dir"; return; }
  # What the bus started on demand and the helpers sway started (swaybg) are their children.
  for entry in "${session_pids[@]}"; do
    read -r name pid <<<"$entry"
    case $name in dbus | sway) children+=" $(pgrep -P "$pid" | tr '\n' ' ')" ;; esac
  done
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
    read -r name pid <<<"${session_pids[$i]}"
    kill -TERM "$pid" 2>/dev/null
  done
  for pid in $children; do kill -TERM "$pid" 2>/dev/null; done
  for entry in "${session_pids[@]}" $children; do
    pid=${entry##* }
    for ((i = 0; i < 40; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  session_pids=()
  if mountpoint -q "$session_dir/runtime/doc" 2>/dev/null; then
    fusermount3 -u "$session_dir/runtime/doc" 2>/dev/null || umount -l "$session_dir/runtime/doc"
  fi
  rm -rf "$session_dir"
}
trap wl_stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

wait_until() {  # what, command...: polls the command until it succeeds
  local what=$1 i
  shift
  for ((i = 0; i < step_timeout * 20; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

start_in_session() {  # name, command...: runs in the background, logs to DIR/NAME.log
  local name=$1
  shift
  "$@" >"$session_dir/$name.log" 2>&1 &
  session_pids+=("$name $!")
}

bus_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
screenshot_exported() {
  dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
    /org/freedesktop/portal/desktop org.freedesktop.DBus.Introspectable.Introspect 2>/dev/null |
    grep -q 'interface name="org.freedesktop.portal.Screenshot"'
}

# Takes the machine's lock on the portal's screenshot file for the rest of the test.
hold_screenshot_lock() {
  exec {screenshot_lock_fd}>/tmp/.tessary-portal-screenshot.lock ||
    fail "cannot open the screenshot lock"
  flock -w 600 "$screenshot_lock_fd" || fail "another test held the screenshot lock for 10 minutes"
}

# Starts the desktop: wl_start OUTPUT [OUTPUT...], each output "WxH@SCALE:BACKGROUND", the
# background a colour (#RRGGBB) or a picture file, the outputs side by side from 0,0.
# Exports the session's environment; sets layout_size to the desktop's size in physical
# pixels ("WxH"), which the pointer client needs.
wl_start() {
  local tool
  for tool in sway swaybg swaymsg dbus-daemon dbus-send pipewire grim wl-paste jq convert compare \
    unshare flock /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-wlr \
    /usr/libexec/xdg-desktop-portal-gtk; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/install-deps.sh)"
  done
  [ -x "$program" ] || fail "no program at $program"
  [ -x "$pointer" ] || fail "no pointer client at $pointer"
  local sway=(sway)
  if [ "$(id -u)" = 0 ]; then
    unshare --user --map-user=1000 --map-group=1000 true 2>/dev/null ||
      skip "sway refuses to run as root, and this machine gives no user namespace to run it in (unshare --user failed)"
    sway=(unshare --user --map-user=1000 --map-group=1000 sway)
  fi

  session_dir=$(mktemp -d "${TMPDIR:-/tmp}/tessary-wayland.XXXXXX")
  mkdir -p "$session_dir/runtime" "$session_dir/home"
  chmod 0700 "$session_dir/runtime" "$session_dir/home"
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
  export XDG_RUNTIME_DIR=$session_dir/runtime HOME=$session_dir/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
  export XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
  export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=sway
  export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
  export WLR_HEADLESS_OUTPUTS=$#
  export QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland NO_AT_BRIDGE=1 GTK_A11Y=none

  local output n=0 x=0 width=0 height=0 size scale background w h
  {
    echo "xwayland disable"
    echo "default_border none"
    echo "default_floating_border none"
    echo "focus_follows_mouse no"
    for output in "$@"; do
      n=$((n + 1))
      size=${output%%@*} scale=${output#*@} scale=${scale%%:*} background=${output#*:}
      w=${size%x*} h=${size#*x}
      if [[ $background == '#'* ]]; then
        background="$background solid_color"
      else
        background="$background fill"
      fi
      echo "output HEADLESS-$n mode $size position $((x / scale)) 0 scale $scale bg $background"
      x=$((x + w)) width=$((width + w))
      [ "$h" -gt "$height" ] && height=$h
    done
  } >"$session_dir/sway.conf"
  layout_size=${width}x${height}

  start_in_session sway "${sway[@]}" -c "$session_dir/sway.conf"
  wait_until "the Wayland socket" compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]"
  local socket
  socket=$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -n 1)
  export WAYLAND_DISPLAY=${socket##*/}
  wait_until "sway's IPC socket" compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock"
  SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n 1)
  export SWAYSOCK
  wait_until "$# outputs" bash -c '[ "$(swaymsg -t get_outputs | jq "[.[] | select(.active)] | length")" = "$0" ]' "$#"

  # The bus comes after the compositor, so that what it starts on demand finds the display.
  start_in_session dbus dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$XDG_RUNTIME_DIR/bus"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  wait_until "the session bus" bus_has org.freedesktop.DBus
  # The wlr backend ends at once without PipeWire.
  start_in_session pipewire pipewire
  wait_until "PipeWire" test -S "$XDG_RUNTIME_DIR/pipewire-0"
  start_in_session portal-wlr /usr/libexec/xdg-desktop-portal-wlr
  wait_until "the portal's wlr backend" bus_has org.freedesktop.impl.portal.desktop.wlr
  start_in_session portal-gtk /usr/libexec/xdg-desktop-portal-gtk
  wait_until "the portal's gtk backend" bus_has org.freedesktop.impl.portal.desktop.gtk
  start_in_session portal /usr/libexec/xdg-desktop-portal
  wait_until "the portal" bus_has org.freedesktop.portal.Desktop
  wait_until "the portal's Screenshot interface" screenshot_exported
  echo "desktop up: $* ($layout_size physical pixels)"
}

# The program's windows on the desktop: one "x y width height title" line each, in points
# of the layout (physical pixels divided by the output's scale).
windows() {
  swaymsg -t get_tree | jq -r --arg pid "$app_pid" \
    '.. | objects | select(.pid? == ($pid | tonumber) and .visible == true)
     | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.fullscreen_mode) \(.name)"'
}
window_rect() {  # title: "x y width height" of the program's visible window so titled
  windows | awk -v t="$1" '{ x = $1; y = $2; w = $3; h = $4; $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, "") }
    $0 == t { print x, y, w, h; exit }'
}
wait_for_window() {  # title: waits until it is shown, then prints its rect
  local i rect
  for ((i = 0; i < step_timeout * 20; i++)); do
    rect=$(window_rect "$1")
    [ -n "$rect" ] && { echo "$rect"; return 0; }
    sleep 0.05
  done
  return 1
}
fullscreen_shown() { windows | awk '$5 == 1 { found = 1 } END { exit !found }'; }

# Starts the program and waits for the main menu; sets main_rect.
start_program() {
  app_log=$session_dir/program.log
  "$program" >"$app_log" 2>&1 &
  app_pid=$!
  main_rect=$(wait_for_window Tessary) || fail "no window titled Tessary within ${step_timeout}s"
  echo "main menu at $main_rect"
}

# The pointer: moves to physical desktop pixels, presses and releases buttons.
point() { "$pointer" "$layout_size" "$@" || fail "the pointer client failed: $*"; }

# A client point of a window (program pixels, as at scale 1) in physical desktop pixels.
client_point() {  # "x y w h" rect, scale, client x, client y
  local x y
  read -r x y _ <<<"$1"
  echo $(((x + $3) * $2)) $(((y + $4) * $2))
}
click_client() {  # rect, scale, client x, client y
  point move $(client_point "$@") click left
  sleep 0.3
}

# Ends the program with status 0 within a few seconds, or fails.
expect_clean_exit() {
  local i status
  for ((i = 0; i < 50; i++)); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "still running 5s after $1"
  wait "$app_pid"
  status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
  echo "ended by $1 with exit status 0"
}
