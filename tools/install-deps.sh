#!/usr/bin/env bash
# Installs the Debian packages Lindqual builds and tests with. Safe to run again: it only calls
# apt-get when something is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libsqlite3-dev sqlite3
    libbsd-dev
    libgtest-dev libbenchmark-dev xvfb
    locales fonts-dejavu-core fonts-liberation2
    librsvg2-bin
    dpkg-dev
    desktop-file-utils
    appstream
    lintian
    file
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The date formatter's test of Spanish names needs the first locale; the tests that the SQLite
# types and the configuration's sections read alike in Turkish, whose capital of "i" is no ASCII
# letter in its single-byte character set, the second.
wanted=("es_ES.UTF-8 UTF-8:es_ES\\.utf-\\?8" "tr_TR ISO-8859-9:tr_TR\\.iso88599")
generate=false
for entry in "${wanted[@]}"; do
    line=${entry%%:*}
    if ! locale -a 2>/dev/null | grep -qi "^${entry#*:}\$"; then
        as_root sed -i "s/^# *\($line\)\$/\1/" /etc/locale.gen
        grep -q "^$line\$" /etc/locale.gen || echo "$line" | as_root tee -a /etc/locale.gen >/dev/null
        generate=true
    fi
done
if $generate; then
    as_root locale-gen >/dev/null
fi
