#!/usr/bin/env bash
# Checks the Windows download under wine, in a wine prefix of its own as a user's machine:
#   - the icon, the version information and the manifest read back from the programs and the
#     installer (icoutils' wrestool);
#   - the zip unpacked into a scratch folder, both programs run from there, its LEEME.txt and its
#     example configuration, which, copied as it comes, lists the local tables;
#   - the installer run silently, both programs run from where it put them, lindqual-cli from a
#     console through the user's PATH, the Start menu entry there, starting in Documents; the
#     uninstaller run silently, and nothing of them left: no file, no Start menu entry, no
#     registry key, PATH as it was;
#   - the installer again through its pages in Spanish, the desktop shortcut asked for and
#     Lindqual run from its last page; the uninstaller through its pages; nothing left again.
# lindqual.exe and the installer's pages are on an X display of their own, driven by driver.exe
# (tests/windows); PICTURES, when given, receives a picture of each page.
#
#   tools/check-windows-download.sh ZIP INSTALLER DRIVER WORK [PICTURES]
set -euo pipefail

zip=$(realpath "$1")
installer=$(realpath "$2")
driver=$(realpath "$3")
work=$(realpath -m "$4")
pictures=${5:+$(realpath -m "$5")}
root=$(dirname "$(dirname "$(realpath "$0")")")
version=$(basename "$zip" .zip)
version=${version#lindqual-}
version=${version%-windows-x64}

log() { echo "check-windows-download: $*"; }
fail() {
    echo "check-windows-download: $*" >&2
    exit 1
}

# A user's machine afresh each time: what an earlier run left must not hide what this one leaves.
rm -rf "$work"
mkdir -p "$work/zip" "$work/home"
# Wine links the user's Desktop and Documents to the host's home: the prefix gets folders of its
# own instead, so that what the installer puts there stays in it and is seen by the snapshots.
export HOME=$work/home
# shellcheck source=../cmake/wine-display.sh
. "$root/cmake/wine-display.sh" "$work/wine"
drive_c=$work/wine/drive_c
for link in "$drive_c"/users/*/Desktop "$drive_c"/users/*/Documents; do
    if [ -L "$link" ]; then
        rm "$link"
        mkdir "$link"
    fi
done
documents=$(find "$drive_c/users" -maxdepth 2 -name Documents -not -path '*/Public/*' | head -n 1)
# c_path PATH: a path inside the prefix's drive C: as its programs name it.
c_path() {
    local inside=${1#"$drive_c"}
    printf 'C:%s' "${inside//\//\\}"
}

# resources FILE: FILE carries an icon and a version information naming Lindqual at this
# version; a program also its manifest, which declares it aware of long paths.
resources() {
    local list strings
    list=$(wrestool -l "$1") || fail "cannot read the resources of $1"
    grep -q -- '--type=14 ' <<<"$list" || fail "$(basename "$1") has no icon"
    strings=$(wrestool -x --raw --type=16 "$1" | iconv -f UTF-16LE -t UTF-8 -c |
        tr -c '[:print:]' '\n' | grep -v '^$')
    grep -A1 -x ProductName <<<"$strings" | grep -qx Lindqual &&
        grep -A1 -x ProductVersion <<<"$strings" | grep -qx "$version" ||
        fail "$(basename "$1") has no version information naming Lindqual $version"
    if [ "${2:-}" = program ]; then
        wrestool -x --raw --type=24 "$1" | grep -q '<longPathAware[^>]*>true<' ||
            fail "$(basename "$1") has no manifest declaring long paths"
    fi
}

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
resources "$folder/lindqual.exe" program
resources "$folder/lindqual-cli.exe" program
resources "$installer"
log "icon, version $version and manifest read back from both programs and the installer"
[ -z "$pictures" ] || mkdir -p "$pictures"
both_run "$(wine_path "$folder")"
log "the zip's programs run from $(basename "$folder")"
head -c 3 "$folder/LEEME.txt" | cmp -s - <(printf '\xef\xbb\xbf') && grep -q 'oci.dll' "$folder/LEEME.txt" ||
    fail "no LEEME.txt in UTF-8 with its mark in the zip"
! grep -q '/home/\|libclntsh\|LD_LIBRARY_PATH' "$folder/dbengine.ini" ||
    fail "the zip's dbengine.ini is the Linux example"

# The example copied as it comes, where the engine reads it, and a local database in Documents,
# where the shortcuts start: lindqual-cli run from there lists its tables.
appdata=$(find "$drive_c/users" -maxdepth 3 -type d -path '*/AppData/Roaming' | head -n 1)
mkdir -p "$appdata/dbengine"
cp "$folder/dbengine.ini" "$appdata/dbengine/dbengine.ini"
sqlite3 "$documents/local.sqlite" <"$root/demo/schema.sql"
# cli_lists_local_tables COMMAND...: lindqual-cli, run as COMMAND from Documents, writes the
# local tables' files.
cli_lists_local_tables() {
    (cd "$documents" && LINDQUAL_PASSWORD=tiger wine_run "$@" generar --todas --usuario SCOTT \
        --archivo-plano 'C:\datos\{tabla}.txt' \
        --directorio "$(c_path "$documents/cargas")" --crear-directorio >"$work/generated") ||
        fail "$* could not generate the local tables with the example configuration"
    grep -q '\.bat' "$work/generated" || fail "no table listed with the example configuration"
}
cli_lists_local_tables "$(wine_path "$folder")\\lindqual-cli.exe"
log "the zip's example configuration, copied as it comes, lists the local tables"

spanish() { LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 wine_run "$@"; }
# For the README, the two steps outside Lindqual: the configuration in Notepad, and a generated
# .bat run in a console, with a stand-in loader on PATH that only takes its arguments.
if [ -n "$pictures" ]; then
    spanish notepad "$(wine_path "$appdata/dbengine/dbengine.ini")" &
    spanish "$driver" window dbengine.ini "$(wine_path "$pictures/bloc-de-notas.png")"
    wait $!
    table=$(sed -n 's/.*\\\([^\\]*\)\.bat\r\?$/\1/p' "$work/generated" | head -n 1)
    cargas=$documents/cargas
    cp "$(dirname "$driver")/standin_loader.exe" "$cargas/sqlldr.exe"
    spanish cmd /c start "Carga de $table" /d "$(c_path "$cargas")" cmd /k &
    spanish "$driver" window "Carga de $table" "$(wine_path "$pictures/consola-bat.png")" "$table.bat"
    wait $! || true
    [ -s "$cargas/arguments.txt" ] || fail "the .bat run in the console did not reach the loader"
    rm "$cargas/sqlldr.exe" "$cargas/arguments.txt"
fi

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
programs_path=$(c_path "$programs")
menu=$(find "$drive_c/users" -name Lindqual.lnk -path '*Start Menu/Programs/*' | head -n 1)
[ -n "$menu" ] || fail "no Start menu entry \"Lindqual\""
wine_run "$driver" shortcut "$(wine_path "$menu")" || fail "the Start menu entry is wrong"
both_run "$programs_path"
# A console started afterwards finds lindqual-cli through the user's PATH.
answers_help cmd /c lindqual-cli || fail "lindqual-cli is not found from a console"
log "installed into $programs_path, both programs run, lindqual-cli on the user's PATH"

# uninstalled WHAT: the uninstaller copies itself away and runs from there; once it has removed the
# folder, the prefix is as it was before the install.
uninstalled() {
    for _ in $(seq 150); do
        [ -e "$programs" ] || break
        sleep 0.2
    done
    sleep 1
    snapshot >"$work/after"
    if ! diff -u "$work/before" "$work/after" >&2; then
        fail "$1 left the lines marked + above (or removed those marked -)"
    fi
}
wine_run "$programs_path\\uninstall.exe" /S
uninstalled "the silent uninstaller"
log "uninstalled without a trace"

# Through the pages, as a Spanish user: the desktop shortcut asked for, Lindqual run from the
# last page (in Documents, where it finds the local database), then the uninstaller's pages.
spanish "$driver" install "$(wine_path "$installer")" ${pictures:+"$(wine_path "$pictures")"} ||
    fail "the installer's pages did not go through"
desktop=$(find "$drive_c/users" -maxdepth 3 -name Lindqual.lnk -path '*/Desktop/*' | head -n 1)
[ -n "$desktop" ] || fail "no desktop shortcut though the last page asked for one"
wine_run "$driver" shortcut "$(wine_path "$desktop")" || fail "the desktop shortcut is wrong"
wine_run "$driver" shortcut "$(wine_path "$menu")" || fail "the Start menu entry is wrong"
cli_lists_local_tables cmd /c lindqual-cli
log "installed through its pages in Spanish, with the desktop shortcut, and Lindqual run from the last"
spanish "$driver" uninstall "$programs_path\\uninstall.exe" ${pictures:+"$(wine_path "$pictures")"} ||
    fail "the uninstaller's pages did not go through"
uninstalled "the uninstaller's pages"
log "uninstalled through its pages without a trace"
