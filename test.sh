#!/usr/bin/env bash
# Installs what Lindqual needs, builds it and runs every test: once as it ships, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, once cross-built for Windows under wine; then
# builds the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLINDQUAL_SANITIZE=ON -DLINDQUAL_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure
tools/test-windows.sh
tools/check-package.sh
