#!/usr/bin/env bash
# Builds the Debian package and checks what it installs: the desktop entry and the AppStream
# metadata validate, lintian finds no error, every icon size is there, and the installed program
# starts offscreen on the demo database.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/package
rm -f "$build"/lindqual_*.deb
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DLINDQUAL_BENCH=OFF \
    -DLINDQUAL_PACKAGE=ON -DLINDQUAL_WERROR=ON
cmake --build "$build" -j "$(nproc)" --target package
deb=$(echo "$build"/lindqual_*.deb)
echo "Package: $deb, $(stat -c %s "$deb") bytes"

# Qt's dialogs are Spanish only with Qt's translations, which the package must bring along.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n || {
    echo "The package does not recommend qt6-translations-l10n" >&2
    exit 1
}

# lintian warns, without failing, about being run as root.
lintian --fail-on error "$deb"

scratch=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
root="$scratch/root"
dpkg -x "$deb" "$root"

desktop-file-validate "$root/usr/share/applications/lindqual.desktop"
# The tree check validates the metainfo and also that the desktop entry it launches is installed.
appstreamcli validate-tree --no-net "$root"
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/lindqual.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || {
        echo "Icon $icon is not a $size x $size PNG" >&2
        exit 1
    }
done

sqlite3 "$scratch/demo.sqlite" <demo/schema.sql
cat >"$scratch/dbengine.ini" <<INI
[ENGINE]
LOCAL DATABASE = $scratch/demo.sqlite
INI
mkdir -m 700 "$scratch/home" "$scratch/runtime"
(cd "$scratch" && HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen DBENGINE_CONFIG="$scratch/dbengine.ini" \
    exec "$root/usr/bin/lindqual") 2>"$scratch/stderr" &
pid=$!

# The main window lists the local database's tables when it is first shown, and the engine keeps
# the file open until the program ends: the demo database open means the program has started and
# shown its window.
opened=false
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    if readlink /proc/"$pid"/fd/* 2>/dev/null | grep -qxF "$scratch/demo.sqlite"; then
        opened=true
        break
    fi
    sleep 0.1
done
if ! $opened; then
    echo "The installed program did not open the demo database" >&2
    cat "$scratch/stderr" >&2
    exit 1
fi

# SIGTERM is the only request to end that the program can receive here; it must end by that
# signal (status 143), not by a crash of its own, and say nothing on its way.
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
if [ "$status" -ne 143 ] || [ -s "$scratch/stderr" ]; then
    echo "The installed program ended with status $status" >&2
    cat "$scratch/stderr" >&2
    exit 1
fi
echo "Package checks passed"
