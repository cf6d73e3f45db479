#!/usr/bin/env bash
# Links the icon files of this folder into two resource-only modules: a PE32 program
# (modules32.exe) and a PE32+ library (modules64.dll), with the groups of modules.rc.
# Needs Debian's binutils-mingw-w64-i686 and binutils-mingw-w64-x86-64; run
# make_icons.py first.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
i686-w64-mingw32-windres --preprocessor=cpp modules.rc -O coff -o "$tmp/r32.o"
i686-w64-mingw32-ld -e 0 --subsystem windows -o modules32.exe "$tmp/r32.o"
x86_64-w64-mingw32-windres --preprocessor=cpp modules.rc -O coff -o "$tmp/r64.o"
x86_64-w64-mingw32-ld --dll -e 0 --subsystem windows -o modules64.dll "$tmp/r64.o"
