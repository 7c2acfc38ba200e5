#!/usr/bin/env bash
# startup.sh BIN WORK SCHEMA: times StartupProbe.exe (lindqual.exe's start-up to its main window's
# first paint, on the demo database) and MinimalWindowProbe.exe (one empty Qt window to its first
# paint) under wine on an X display of its own, alternating, and prints the median of each and
# their ratio.
set -euo pipefail

bin=$(realpath "$1")
work=$(realpath -m "$2")
schema=$(realpath "$3")
runs=${RUNS:-15}

rm -rf "$work/run"
mkdir -p "$work/run"
# shellcheck source=../../cmake/wine-display.sh
. "$(dirname "$(realpath "$0")")/../../cmake/wine-display.sh" "$work/wine"

sqlite3 "$work/run/demo.sqlite" <"$schema"
printf '[ENGINE]\r\nLOCAL DATABASE = %s\r\n' "$(wine_path "$work/run/demo.sqlite")" >"$work/run/dbengine.ini"
DBENGINE_CONFIG=$(wine_path "$work/run/dbengine.ini")
export DBENGINE_CONFIG

# Milliseconds of one run of PROGRAM under wine, its wine server already up.
time_run() {
    local start end
    start=$(date +%s%N)
    wine_run "$bin/$1.exe" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

time_run MinimalWindowProbe >/dev/null # the prefix made and the server started
: >"$work/run/lindqual" && : >"$work/run/minimal"
for _ in $(seq "$runs"); do
    time_run StartupProbe >>"$work/run/lindqual"
    time_run MinimalWindowProbe >>"$work/run/minimal"
done
lindqual=$(median <"$work/run/lindqual")
minimal=$(median <"$work/run/minimal")
echo "lindqual.exe to its first paint: $lindqual ms (median of $runs)"
echo "an empty Qt window:              $minimal ms (median of $runs)"
awk -v a="$lindqual" -v b="$minimal" 'BEGIN { printf "ratio %.2f (aim: at most 1.15)\n", a / b }'
