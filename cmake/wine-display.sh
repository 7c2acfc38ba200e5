# Sourced by the scripts that show Windows programs' windows under wine:
#   . cmake/wine-display.sh PREFIX
# starts an X display of their own (Xvfb, 1024 x 768), names it to cmake/wine-run.sh for the wine
# prefix PREFIX, puts every window of that prefix in one virtual desktop, framed by wine as
# Windows frames them, and on the script's exit ends the prefix's wine server and the display.
# wine_run PROGRAM [ARGS...] runs a program there; wine_path PATH is PATH as wine's programs name
# it (drive Z: is the host's root).

wine_display_prefix=$(realpath -m "$1")
wine_display_runner=$(dirname "${BASH_SOURCE[0]}")/wine-run.sh
wine_display_log=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$wine_display_log.display" 2>"$wine_display_log" &
wine_display_xvfb=$!
wine_display_end() {
    WINEPREFIX=$wine_display_prefix "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -k 2>/dev/null || true
    kill "$wine_display_xvfb" 2>/dev/null || true
    wait "$wine_display_xvfb" 2>/dev/null || true
    rm -f "$wine_display_log" "$wine_display_log.display"
}
trap wine_display_end EXIT
for _ in $(seq 100); do
    [ -s "$wine_display_log.display" ] && break
    sleep 0.1
done
if [ ! -s "$wine_display_log.display" ]; then
    echo "wine-display: Xvfb did not start:" >&2
    cat "$wine_display_log" >&2
    exit 1
fi
export WINE_RUN_DISPLAY=:$(cat "$wine_display_log.display")

wine_run() { "$wine_display_runner" "$wine_display_prefix" "$@"; }
wine_path() { printf 'Z:%s' "${1//\//\\}"; }
wine_run reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
wine_run reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null
