#!/usr/bin/env bash
# The real lindqual.exe under wine, on an X display of its own (Xvfb) inside wine's virtual
# desktop, driven from outside by driver.exe (Driver.cpp beside this file).
#
#   lindqual-exe.sh check BIN WORK            a local database of two tables; the main window
#       shows, "Generar" with nothing chosen says the flat file is invalid, and a full generation
#       for each table writes both files, byte for byte those of the Windows profile
#   lindqual-exe.sh pictures BIN WORK DOCS    the demo database; the main window and its two
#       dialogs as DOCS/*-windows.png
#
# BIN holds lindqual.exe, driver.exe and their run-time; WORK is scratch, kept for the next run's
# wine prefix.
set -euo pipefail

mode=$1
bin=$(realpath "$2")
work=$(realpath -m "$3")
here=$(dirname "$(realpath "$0")")
root=$(dirname "$(dirname "$here")")

fail() {
    echo "lindqual-exe: $*" >&2
    exit 1
}

rm -rf "$work/run"
mkdir -p "$work/run/salida"
run=$work/run
# shellcheck source=../../cmake/wine-display.sh
. "$root/cmake/wine-display.sh" "$work/wine"

driver() {
    (cd "$run/salida" && wine_run "$bin/driver.exe" "$@")
}

case $mode in
check)
    sqlite3 "$run/local.sqlite" \
        "CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, INGRESO DATETIME);
         CREATE TABLE CLIENTES (ID INTEGER, ALTA DATE);"
    printf '[ENGINE]\r\nLOCAL DATABASE = %s\r\n' "$(wine_path "$run/local.sqlite")" >"$run/dbengine.ini"
    printf '1;Ana;01 02 2024\r\n' >"$run/datos.txt"
    plano=$(wine_path "$run/datos.txt")
    DBENGINE_CONFIG=$(wine_path "$run/dbengine.ini") \
        driver check "$(wine_path "$bin/lindqual.exe")" "$plano"

    # compare NAME: the written file NAME against the expected bytes on standard input.
    compare() {
        cat >"$run/expected"
        cmp "$run/expected" "$run/salida/$1" || {
            echo "--- expected $1:" >&2
            od -c "$run/expected" >&2
            echo "--- written:" >&2
            od -c "$run/salida/$1" >&2
            exit 1
        }
    }
    header() {
        printf 'LOAD DATA\r\nINFILE "%s"\r\nINTO TABLE %s APPEND\r\n' "$plano" "$1"
        printf 'FIELDS TERMINATED BY ";"\r\nOPTIONALLY ENCLOSED BY \x27"\x27\r\n(\r\n'
    }
    {
        header EMPLEADOS
        printf '        CODIGO,\r\n        NOMBRE,\r\n        INGRESO   DATE "DD MM YYYY"  )\r\n'
    } | compare EMPLEADOS.ctl
    {
        header CLIENTES
        printf '        ID,\r\n        ALTA   DATE "DD MM YYYY"  )\r\n'
    } | compare CLIENTES.ctl
    for table in EMPLEADOS CLIENTES; do
        printf '@sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=%s.ctl log=%s.log\r\n' \
            "$table" "$table" | compare "$table.bat"
    done
    echo "both tables' files as the Windows profile writes them"
    ;;
pictures)
    docs=$(realpath "$4")
    sqlite3 "$run/demo.sqlite" <"$root/demo/schema.sql"
    printf '[ENGINE]\r\nLOCAL DATABASE = %s\r\n' "$(wine_path "$run/demo.sqlite")" >"$run/dbengine.ini"
    DBENGINE_CONFIG=$(wine_path "$run/dbengine.ini") \
        driver pictures "$(wine_path "$bin/lindqual.exe")" "$(wine_path "$run")"
    cp "$run"/*-windows.png "$docs"/
    ;;
*)
    fail "usage: lindqual-exe.sh check|pictures BIN WORK [DOCS]"
    ;;
esac
