#!/usr/bin/env bash
# Checks the Windows download under wine, in a wine prefix of its own as a user's machine:
#   - the zip unpacked into a scratch folder, both programs run from there;
#   - the installer run silently, both programs run from where it put them, lindqual-cli from a
#     console through the user's PATH, the Start menu entry there; the uninstaller run silently,
#     and nothing of them left: no file, no Start menu entry, no registry key, PATH as it was.
# lindqual.exe is started on an X display of its own and closed by driver.exe (tests/windows).
#
#   tools/check-windows-download.sh ZIP INSTALLER DRIVER WORK
set -euo pipefail

zip=$(realpath "$1")
installer=$(realpath "$2")
driver=$(realpath "$3")
work=$(realpath -m "$4")
root=$(dirname "$(dirname "$(realpath "$0")")")

log() { echo "check-windows-download: $*"; }
fail() {
    echo "check-windows-download: $*" >&2
    exit 1
}

# A user's machine afresh each time: what an earlier run left must not hide what this one leaves.
rm -rf "$work"
mkdir -p "$work/zip"
# shellcheck source=../cmake/wine-display.sh
. "$root/cmake/wine-display.sh" "$work/wine"
drive_c=$work/wine/drive_c

# answers_help COMMAND...: the command, run under wine, prints lindqual-cli's help.
answers_help() {
    local out
    out=$(wine_run "$@" --help) && grep -q lindqual-cli <<<"$out"
}

# both_run FOLDER: lindqual-cli.exe answers --help and lindqual.exe shows its main window and
# closes, each started from FOLDER, a Windows path.
both_run() {
    answers_help "$1\\lindqual-cli.exe" || fail "lindqual-cli.exe in $1 did not answer --help"
    (cd "$work" && wine_run "$driver" start "$1\\lindqual.exe") ||
        fail "lindqual.exe in $1 did not start"
}

(cd "$work/zip" && cmake -E tar xf "$zip")
folder=$work/zip/$(basename "$zip" .zip)
[ -f "$folder/lindqual.exe" ] || fail "no lindqual.exe at the top of the zip's folder"
both_run "$(wine_path "$folder")"
log "the zip's programs run from $(basename "$folder")"

snapshot() {
    (cd "$drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort)
    wine_run reg query 'HKCU\Environment' 2>/dev/null | tr -d '\r' | grep -v '^$' || true
    wine_run reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lindqual' 2>&1 |
        tr -d '\r' | grep -v '^$' || true
}
snapshot >"$work/before"

wine_run "$installer" /S
programs=$(find "$drive_c/users" -type d -path '*/AppData/Local/Programs/Lindqual' | head -n 1)
[ -n "$programs" ] && [ -f "$programs/lindqual.exe" ] ||
    fail "the installer put no lindqual.exe in the user's programs"
programs_path=${programs#"$drive_c"}
programs_path=C:${programs_path//\//\\}
find "$drive_c/users" -name Lindqual.lnk -path '*Start Menu/Programs/*' | grep -q . ||
    fail "no Start menu entry \"Lindqual\""
both_run "$programs_path"
# A console started afterwards finds lindqual-cli through the user's PATH.
answers_help cmd /c lindqual-cli || fail "lindqual-cli is not found from a console"
log "installed into $programs_path, both programs run, lindqual-cli on the user's PATH"

# The uninstaller copies itself away and runs from there: wait until it has removed the folder.
wine_run "$programs_path\\uninstall.exe" /S
for _ in $(seq 150); do
    [ -e "$programs" ] || break
    sleep 0.2
done
sleep 1
snapshot >"$work/after"
if ! diff -u "$work/before" "$work/after" >&2; then
    fail "the uninstaller left the lines marked + above (or removed those marked -)"
fi
log "uninstalled without a trace"
