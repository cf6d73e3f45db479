# shellcheck shell=bash
# Helpers for running the program on a virtual X server; sourced by scripts/run.sh and the
# end-to-end tests. Nothing here runs on its own.
#
#   xvfb_start [first-display]   starts Xvfb on the first free display number from
#                                first-display (default 90) upward and exports DISPLAY;
#                                its screen is XVFB_SCREEN (default 1280x1024x24)
#   xvfb_stop                    stops it again (also safe when none was started)
#   wait_for_window TIMEOUT PID TITLE
#                                prints the id of the first visible window of PID titled
#                                exactly TITLE, or fails after TIMEOUT seconds
#
# A display number is reserved with flock on /tmp/.tessary-xvfb-N.lock, held until this
# shell and its children end, so parallel test runs never pick the same number; the X
# server's own lock file and socket rule out displays used by anyone else.

XVFB_PID=""
XVFB_LOCK_FD=""

_xvfb_taken() {
  local n=$1
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]
}

xvfb_start() {
  local first=${1:-90} n log
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed (package xvfb)" >&2; return 1; }
  for ((n = first; n < first + 100; n++)); do
    _xvfb_taken "$n" && continue
    exec {XVFB_LOCK_FD}>"/tmp/.tessary-xvfb-$n.lock" || continue
    if ! flock -n "$XVFB_LOCK_FD"; then
      exec {XVFB_LOCK_FD}>&-
      continue
    fi
    if _xvfb_taken "$n"; then
      exec {XVFB_LOCK_FD}>&-
      continue
    fi
    log=$(mktemp "${TMPDIR:-/tmp}/tessary-xvfb-$n.XXXXXX")
    Xvfb ":$n" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >"$log" 2>&1 &
    XVFB_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
      if ! kill -0 "$XVFB_PID" 2>/dev/null; then
        break  # lost a race for this number with someone else's server: try the next
      fi
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        rm -f "$log"
        return 0
      fi
      sleep 0.1
    done
    if kill -0 "$XVFB_PID" 2>/dev/null; then
      echo "Xvfb :$n did not become ready; its log:" >&2
      cat "$log" >&2
      kill "$XVFB_PID" 2>/dev/null
      wait "$XVFB_PID" 2>/dev/null
      XVFB_PID=""
      rm -f "$log"
      exec {XVFB_LOCK_FD}>&-
      return 1
    fi
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
    rm -f "$log"
    exec {XVFB_LOCK_FD}>&-
  done
  echo "No free X display number from :$first to :$((first + 99))" >&2
  return 1
}

xvfb_stop() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  fi
  if [ -n "$XVFB_LOCK_FD" ]; then
    exec {XVFB_LOCK_FD}>&-
    XVFB_LOCK_FD=""
  fi
}

wait_for_window() {
  local timeout=$1 pid=$2 title=$3
  # --all: the window must be the process's and carry the title; --sync waits for it.
  timeout "$timeout" xdotool search --sync --all --onlyvisible --pid "$pid" \
    --name "^${title}\$" 2>/dev/null | head -n 1 | grep .
}
