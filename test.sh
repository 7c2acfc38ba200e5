#!/usr/bin/env bash
# Installs what Lindqual needs, builds it and runs every test, in four stages:
#   linux     the build as it ships and its tests
#   sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   windows   the Windows cross build and its tests under wine
#   package   the Debian package, built and checked
# `./test.sh` runs them all in that order (as CI does); `./test.sh sanitize windows` only those.
# Warnings are errors in every stage.
set -euo pipefail
cd "$(dirname "$0")"

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(linux sanitize windows package)
for stage in "${stages[@]}"; do
    case $stage in
        linux | sanitize | windows | package) ;;
        *)
            echo "usage: $0 [linux|sanitize|windows|package]..." >&2
            exit 2
            ;;
    esac
done

jobs=$(nproc)
for stage in "${stages[@]}"; do
    echo "== $stage" >&2
    case $stage in
        linux)
            tools/install-deps.sh
            cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINDQUAL_WERROR=ON
            cmake --build build/test -j "$jobs"
            ctest --test-dir build/test --output-on-failure
            ;;
        sanitize)
            tools/install-deps.sh
            cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLINDQUAL_WERROR=ON \
                -DLINDQUAL_SANITIZE=ON -DLINDQUAL_BENCH=OFF
            cmake --build build/sanitize -j "$jobs"
            UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build/sanitize --output-on-failure
            ;;
        windows) tools/test-windows.sh ;;
        package)
            tools/install-deps.sh
            tools/check-package.sh
            ;;
    esac
done
