#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need.
# Only missing packages are installed, so a second run costs a few milliseconds.
# Runs apt-get as root, or through sudo otherwise; needs no terminal (CI has none).
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ make pkg-config
  qt6-base-dev libgl-dev libx11-dev
  libjpeg62-turbo-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing (clang, libFuzzer and the sanitizer runtimes) and the format check
  clang libclang-rt-dev clang-format
  # the virtual X server, a window manager, and the tools that drive and photograph the program
  xvfb xauth xdotool xclip x11-utils imagemagick openbox
  # a headless Wayland desktop for the screen picker and screen copy there: sway with its
  # background helper, a session bus, PipeWire, the desktop portal with its wlr backend (which
  # takes screenshots with grim) and gtk backend; Qt's Wayland platform, the clipboard tools,
  # jq for sway's window tree, and what the tests' virtual-pointer client is built with
  sway swaybg dbus-daemon dbus-bin pipewire grim slurp
  xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk
  qt6-wayland wl-clipboard jq libwayland-dev libwayland-bin util-linux
  # headless Chromium, which checks the HTML the program writes
  chromium
  # the JPEG library's own cjpeg and djpeg: oracles of the codec tests and peers of its benchmark
  libjpeg-turbo-progs
  # a real browser for the tests of the HTML pages the program writes
  chromium
  # oracles of the icon tests: icoutils' wrestool and icotool, gdk-pixbuf's thumbnailer
  icoutils libgdk-pixbuf2.0-bin
  # fonts the window texts are mapped to
  fonts-dejavu-core fonts-liberation2
  # the Debian package and the checks of the desktop files, the icon and the package
  dpkg-dev file desktop-file-utils appstream lintian librsvg2-bin
)

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "Not a Debian system: install the equivalents of these packages yourself:" >&2
  echo "  ${packages[*]}" >&2
  exit 0
fi

# One query for all: a package that is not installed prints nothing or another status.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '$NF == "installed" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

apt=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" </dev/null
