#!/usr/bin/env bash
# Starts the built program. With a usable X display it simply runs there. Without one it
# runs on a virtual X server, saves a screenshot of the main menu to BUILD_DIR/screenshot.png
# and closes the program again.
#
# usage: scripts/run.sh [BUILD_DIR]     (default: build)
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-build}
program=$build_dir/tessary
[ -x "$program" ] || { echo "No program at $program: build it first (make build)" >&2; exit 1; }

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$program"
fi

# shellcheck source=scripts/xvfb.sh
source "$here/xvfb.sh"
screenshot=$(cd "$build_dir" && pwd)/screenshot.png
runtime_dir=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/tessary-runtime.XXXXXX")
  export XDG_RUNTIME_DIR=$runtime_dir
fi
app_pid=""
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  xvfb_stop
  if [ -n "$runtime_dir" ]; then
    rm -rf "$runtime_dir"
    runtime_dir=""
  fi
}
trap cleanup EXIT
# Signals end the script through its exit, so the program and the X server go with it.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

echo "No usable display: running the program on a virtual X server"
xvfb_start 80 || exit 1
"$program" &
app_pid=$!

if ! window=$(wait_for_window 20 "$app_pid" Tessary); then
  echo "The main menu did not appear within 20 seconds" >&2
  exit 1
fi
sleep 1  # the first paint reaches the screen

import -window "$window" "$screenshot" || { echo "Could not take the screenshot" >&2; exit 1; }

# End the program as the window's close box would.
probe=$build_dir/tests/e2e/x11_probe
if [ -x "$probe" ]; then
  "$probe" close "$window"
else
  kill "$app_pid" 2>/dev/null
fi
for ((i = 0; i < 50; i++)); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
cleanup
echo "Screenshot of the main menu: $screenshot"
