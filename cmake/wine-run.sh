#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM [ARGS...]
# Runs a Windows program under wine64 in the wine prefix PREFIX, made on first use without any
# window or download prompt, and exits with the program's status. Wine's own chatter is off;
# the program's output is untouched.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 PREFIX PROGRAM [ARGS...]" >&2
    exit 2
fi
WINEPREFIX=$(realpath -m "$1")
export WINEPREFIX
shift
export WINEDEBUG=-all
# No Mono or Gecko installer, no menu entries or file associations for the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
# Wine keeps the host's QT_* variables from Windows programs, as meant for the host's own Qt, and
# passes WINEQT_* on as QT_*: those set for the program here reach it that way.
for name in $(compgen -e); do
    case $name in QT_*) export "WINE$name=${!name}" ;; esac
done
# Programs run without a display, unless one is named for them in WINE_RUN_DISPLAY.
unset WAYLAND_DISPLAY
if [ -n "${WINE_RUN_DISPLAY:-}" ]; then
    export DISPLAY=$WINE_RUN_DISPLAY
else
    unset DISPLAY
fi

find_tool() {
    command -v "$1" 2>/dev/null || { [ -x "/usr/lib/wine/$2" ] && echo "/usr/lib/wine/$2"; } || {
        echo "$0: $1 not found (install wine64)" >&2
        exit 127
    }
}
wine=$(find_tool wine64 wine64)
wineserver=$(find_tool wineserver wineserver64)

# Tests run in parallel may all find the prefix missing; one of them makes it.
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.initialised" ]; then
    rm -rf "$WINEPREFIX"
    if ! "$wine" wineboot -i </dev/null >"$WINEPREFIX.log" 2>&1; then
        echo "$0: could not make the wine prefix $WINEPREFIX (see $WINEPREFIX.log)" >&2
        exit 1
    fi
    "$wineserver" -w
    # Wine's own fonts (fonts-wine: MS Sans Serif, Tahoma, Marlett for the caption buttons, ...)
    # where Windows keeps its fonts; wine does not look for them elsewhere.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/.initialised"
fi
# One server and one set of wine's own services for a run of programs: started afresh for each
# program they cost seconds. They are started here, away from the program's output, because
# whatever holds that output open (a service inherits it) keeps CTest waiting for the test.
# The server stays 30 s after the last program; starting it fails when one is already running.
if "$wineserver" -p30 </dev/null >/dev/null 2>&1; then
    "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1
fi
flock -u 9
exec 9>&-

exec "$wine" "$@"
