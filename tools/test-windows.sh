#!/usr/bin/env bash
# The Windows pass: the whole program cross-built for 64-bit Windows with mingw-w64, every test
# suite run under wine, the windows' suites on Qt's offscreen platform, the real lindqual.exe on an
# X display of its own; then the download, a zip and an installer, built and checked under wine.
# Qt, GoogleTest and SQLite for Windows are built from Debian's sources the first time
# (tools/windows-deps.sh), then taken from the cache.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(tools/windows-deps.sh build/windows-deps)
# The host's rcc compresses with zstd, which the Windows Qt is built without.
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DLINDQUAL_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_AUTORCC_OPTIONS=--no-zstd -DLINDQUAL_GUI=ON -DLINDQUAL_BENCH=OFF -DLINDQUAL_PACKAGE=ON \
    -DLINDQUAL_WERROR=ON
cmake --build build/windows
# The offscreen platform draws with the fonts of this folder: wine's own, "MS Sans Serif" among
# them, as a Windows host has it.
QT_QPA_FONTDIR='Z:\usr\share\wine\fonts' ctest --test-dir build/windows --output-on-failure
cmake --build build/windows --target windows-download-check
# The start-up against an empty window of the same Qt, printed for the log of every run: a
# figure to read, not a test, since wine's times on a shared machine vary.
cmake --build build/windows --target bench-windows-startup ||
    echo "test-windows: the start-up benchmark did not run to its end (a figure, not a test)" >&2
