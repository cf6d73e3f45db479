#!/usr/bin/env bash
# Makes the screenshot that the AppStream metadata shows: the program photographs its own
# main menu on a virtual X server (scripts/run.sh), at scale factor 2 so that it stays sharp
# on high-resolution screens. Run it after the main menu changes, and commit the result.
#
# usage: packaging/make-screenshot.sh [BUILD_DIR]     (default: build)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-build}
env -u DISPLAY -u WAYLAND_DISPLAY QT_SCALE_FACTOR=2 bash "$here/../scripts/run.sh" "$build_dir"
cp "$build_dir/screenshot.png" "$here/screenshots/main-menu.png"
echo "Updated $here/screenshots/main-menu.png"
