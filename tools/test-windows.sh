#!/usr/bin/env bash
# The Windows pass: the layers that need no Qt cross-built for 64-bit Windows with mingw-w64 and
# their tests run under wine. GoogleTest and SQLite for Windows are built from Debian's sources
# the first time (tools/windows-deps.sh), then reused.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(tools/windows-deps.sh build/windows-deps)
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DLINDQUAL_WINDOWS_PREFIX="$prefix" \
    -DLINDQUAL_GUI=OFF -DLINDQUAL_BENCH=OFF -DLINDQUAL_WERROR=ON
cmake --build build/windows -j "$(nproc)"
ctest --test-dir build/windows --output-on-failure
