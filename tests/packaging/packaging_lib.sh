# shellcheck shell=bash
# Shared steps of the install and package tests; sourced by each test script, called as
#   TEST.sh BUILD_DIR PROBE SOURCE_DIR
# Sets build_dir, probe, source_dir and work (a temporary folder removed on exit), and brings
# in the end-to-end tests' helpers.

build_dir=$(cd "$1" && pwd) probe=$2 source_dir=$(cd "$3" && pwd)
# shellcheck source=tests/e2e/e2e_lib.sh
source "$source_dir/tests/e2e/e2e_lib.sh" "" "$probe" "$source_dir"

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-packaging.XXXXXX")
packaging_cleanup() {
  e2e_cleanup
  rm -rf "$work"
}
trap packaging_cleanup EXIT

# The sizes of the icon compiled into the program for its windows.
window_icon_sizes=(16 24 32 48 64)

# The prefix of a command that runs another in a mount namespace of its own, where the system
# allows one; empty where it does not.
mount_namespace=()
if unshare --mount --propagation private true 2>/dev/null; then
  mount_namespace=(unshare --mount --propagation private --)
elif unshare --user --map-root-user --mount --propagation private true 2>/dev/null; then
  mount_namespace=(unshare --user --map-root-user --mount --propagation private --)
fi

# A launcher for start_program: run_hidden FOLDER HIDDEN... PROGRAM starts PROGRAM in FOLDER
# with every HIDDEN folder covered by an empty one, as though the build and the sources were
# gone. Every step execs the next, so the process id stays the program's.
run_hidden() {
  local folder=$1 program=${!#}
  local hidden=("${@:2:$#-2}")
  if [ ${#mount_namespace[@]} -eq 0 ]; then
    echo "No mount namespace here: the program still sees ${hidden[*]}" >&2
    cd "$folder" && exec "$program"
  fi
  exec "${mount_namespace[@]}" bash -c '
    folder=$1 program=$2
    shift 2
    for dir in "$@"; do
      # A folder inside one covered before it is out of sight already.
      [ -d "$dir" ] || continue
      mount -t tmpfs -o ro,size=4k tessary-hidden "$dir" || exit 1
    done
    cd "$folder" && exec "$program"' run_hidden "$folder" "$program" "${hidden[@]}"
}

# One line for each picture in a window's _NET_WM_ICON: "<w>x<h> <top-left> <bottom-right>",
# the colours at the middle of the icon's corner tiles as RRGGBB ("translucent" where the
# pixel is not opaque).
window_icons() {
  xprop -len 16777216 -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*=//' | tr ',' '\n' | awk '
    function rgb(v) {
      if (int(v / 16777216) != 255) return "translucent"
      return sprintf("%02X%02X%02X", int(v / 65536) % 256, int(v / 256) % 256, v % 256)
    }
    NF == 0 { next }
    !w { w = $1; next }
    !h { h = $1; i = 0; a = int(3 * w / 16); b = int(13 * w / 16); next }
    {
      if (i == a * w + a) top = rgb($1)
      if (i == b * w + b) bottom = rgb($1)
      if (++i == w * h) { print w "x" h, top, bottom; w = h = 0 }
    }'
}

# Fails unless the window shows the application icon at each of its sizes.
check_window_icon() {
  local window=$1 what=$2 size expected got
  expected=$(for size in "${window_icon_sizes[@]}"; do echo "${size}x${size} FF3333 33CCCC"; done)
  got=$(window_icons "$window" | sort -n)
  [ "$got" = "$expected" ] ||
    fail "$what does not show the application icon; its _NET_WM_ICON holds:
${got:-nothing}"
  echo "$what shows the application icon at ${window_icon_sizes[*]} pixels"
}

# With the program started: the main menu and a tool window show the application icon, and
# closing the tool window ends the program cleanly.
check_started_program() {
  local windows id title
  check_window_icon "$main_window" "the main menu"
  click_at "$main_window" 134 78   # the "Colours" tab
  click_at "$main_window" 74 188   # its "HTML Colours" button
  for _ in $(seq 1 40); do
    mapfile -t windows < <(mapped_windows)
    if [ "${#windows[@]}" -eq 1 ]; then
      read -r id _ title <<<"${windows[0]}"
      [ $((id)) -ne $((main_window)) ] && break
    fi
    id=""
    sleep 0.25
  done
  [ -n "$id" ] || fail "the HTML colours window did not replace the main menu: ${windows[*]}"
  check_window_icon "$id" "the window \"$title\""
  "$probe" close "$id" || fail "could not send the close request"
  expect_clean_exit "the close box"
}
