#!/usr/bin/env bash
# Builds the Windows libraries that Lindqual's cross build links, with cmake/mingw-w64-x86_64.cmake,
# into a prefix under the build tree:
#   - GoogleTest and GoogleMock from Debian's googletest sources (/usr/src/googletest);
#   - SQLite from Debian's source package of sqlite3 (the version installed on the machine),
#     fetched with a scratch apt configuration of its own, and its amalgamation compiled.
# Installs the Debian packages it needs when they are missing. A library is rebuilt only when its
# Debian version, the cross compiler, the toolchain file or this script changes.
#
#   tools/windows-deps.sh [DIR]      DIR defaults to build/windows-deps
#
# Prints the prefix to pass as LINDQUAL_WINDOWS_PREFIX (DIR/prefix) on stdout; progress and
# timings go to stderr.
set -euo pipefail

self=$(realpath "$0")
root=$(dirname "$(dirname "$self")")
out=$(realpath -m "${1:-$root/build/windows-deps}")
prefix=$out/prefix
work=$out/work
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)

log() { echo "windows-deps: $*" >&2; }
# run NAME COMMAND...: the command's output goes to work/NAME.log, shown when it fails.
run() {
    local name=$1
    shift
    if ! "$@" >"$work/$name.log" 2>&1; then
        log "failed: $* (log: $work/$name.log)"
        tail -n 40 "$work/$name.log" >&2
        exit 1
    fi
}
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
installed_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }

# apt and dpkg wait for a lock held by another apt run instead of failing at once.
apt_wait=(-o DPkg::Lock::Timeout=600)

install_missing() {
    local packages=(
        cmake ninja-build build-essential
        g++-mingw-w64-x86-64-posix wine64
        libgtest-dev googletest
        dpkg-dev xz-utils tcl
    )
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    log "installing ${missing[*]}"
    local tries=1
    until as_root apt-get "${apt_wait[@]}" update -qq; do
        [ "$tries" -lt 5 ] || exit 1
        tries=$((tries + 1))
        log "apt-get update failed (another apt run holding its lock?), retrying in 20 s"
        sleep 20
    done
    # Recommends left out: wine's would bring 32-bit wine, fonts and desktop integration.
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# The key a library's build is valid for; it is stored beside the installed files.
key_of() {
    printf '%s\n' "$@" "mingw $(installed_version g++-mingw-w64-x86-64-posix)" \
        "recipe $(cat "$toolchain" "$self" | sha256sum | cut -d' ' -f1)"
}
is_current() { [ -f "$prefix/.$1.key" ] && [ "$(cat "$prefix/.$1.key")" = "$2" ]; }
mark_current() { printf '%s\n' "$2" >"$prefix/.$1.key.tmp" && mv "$prefix/.$1.key.tmp" "$prefix/.$1.key"; }

# cross_build NAME SOURCE [CMAKE OPTIONS...]: configures, builds and installs into the prefix.
cross_build() {
    local name=$1 source=$2 dir=$work/$1-build
    shift 2
    rm -rf "$dir"
    run "$name-configure" cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DLINDQUAL_WINDOWS_PREFIX="$prefix" "$@"
    run "$name-build" cmake --build "$dir" -j "$jobs"
    run "$name-install" cmake --install "$dir"
}

build_googletest() {
    local key
    key=$(key_of "googletest $(installed_version googletest)")
    if is_current googletest "$key"; then
        log "googletest up to date"
        return
    fi
    local start=$SECONDS
    cross_build googletest /usr/src/googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
    mark_current googletest "$key"
    log "googletest built in $((SECONDS - start)) s"
}

# deb-src lines for the machine's own suites (its codename and codename-updates, -security, ...)
# from the system's apt sources, one-line and deb822 files alike; other repositories are left out.
debian_source_lines() {
    local codename
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}")
    {
        local f
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$f" ] || continue
            awk '
                /^[ \t]*(deb|deb-src)[ \t]/ {
                    sub(/#.*/, ""); signed = ""; i = 2
                    if ($2 ~ /^\[/) {
                        for (; i <= NF; i++) {
                            if ($i ~ /^\[?signed-by=/) { signed = $i; sub(/^\[?signed-by=/, "", signed); sub(/\]$/, "", signed) }
                            if ($i ~ /\]$/) break
                        }
                        i++
                    }
                    comps = ""
                    for (c = i + 2; c <= NF; c++) comps = comps (comps == "" ? "" : " ") $c
                    print $i "\t" $(i + 1) "\t" comps "\t" signed
                }' "$f"
        done
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk '
                function flush(  n, m, i, j, U, S) {
                    if (types ~ /(^|[ \t])deb(-src)?([ \t]|$)/ && tolower(enabled) != "no") {
                        n = split(uris, U, " "); m = split(suites, S, " ")
                        for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
                            print U[i] "\t" S[j] "\t" comps "\t" (signed ~ /^\// ? signed : "")
                    }
                    types = uris = suites = comps = signed = enabled = ""
                }
                /^#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^[ \t]/ { next }
                {
                    k = tolower(substr($0, 1, index($0, ":") - 1)); v = substr($0, index($0, ":") + 1)
                    gsub(/^[ \t]+|[ \t]+$/, "", v)
                    if (k == "types") types = v; else if (k == "uris") uris = v
                    else if (k == "suites") suites = v; else if (k == "components") comps = v
                    else if (k == "signed-by") signed = v; else if (k == "enabled") enabled = v
                }
                END { flush() }' "$f"
        done
    } | awk -F'\t' -v cn="$codename" '$2 == cn || index($2, cn "-") == 1' | sort -u |
        while IFS=$'\t' read -r uri suite comps signed; do
            if [ -n "$signed" ]; then
                echo "deb-src [signed-by=$signed] $uri $suite $comps"
            else
                echo "deb-src $uri $suite $comps"
            fi
        done
}

# Downloads Debian's source package of sqlite3 (version $1, or the newest when empty) into $2
# with a scratch apt configuration under the build tree; the system's own is left as it is. A
# download already there is reused. Prints the .dsc file.
fetch_sqlite_source() {
    local version=$1 dl=$2 apt=$work/apt
    if [ -n "$version" ] && [ -f "$dl/sqlite3_${version#*:}.dsc" ]; then
        echo "$dl/sqlite3_${version#*:}.dsc"
        return
    fi
    rm -rf "$dl" "$dl.partial" "$apt/sources.list.d"
    mkdir -p "$dl.partial" "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    debian_source_lines >"$apt/sources.list"
    if [ ! -s "$apt/sources.list" ]; then
        log "no Debian suite found in the apt sources of this machine"
        exit 1
    fi
    local scratch=(
        -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Acquire::Languages=none
    )
    # As root, apt hands downloads to its _apt user, who cannot write under the build tree.
    [ "$(id -u)" -eq 0 ] && scratch+=(-o APT::Sandbox::User=root)
    run apt-update apt-get "${scratch[@]}" update
    (
        cd "$dl.partial"
        if [ -z "$version" ] || ! apt-get "${scratch[@]}" source --download-only --only-source \
            "sqlite3=$version" >"$work/apt-source.log" 2>&1; then
            [ -n "$version" ] && log "sqlite3 $version is no longer on the mirror; taking the newest"
            run apt-source apt-get "${scratch[@]}" source --download-only --only-source sqlite3
        fi
    )
    mv "$dl.partial" "$dl"
    echo "$dl"/sqlite3_*.dsc
}

build_sqlite() {
    # The Linux build links the installed libsqlite3; Windows gets the same Debian version.
    local version key
    version=$(dpkg-query -W -f='${source:Version}' libsqlite3-0 2>/dev/null || true)
    key=$(key_of "sqlite3 ${version:-newest}")
    if [ -n "$version" ] && is_current sqlite3 "$key"; then
        log "sqlite3 $version up to date"
        return
    fi
    local start=$SECONDS dsc dir=$work/sqlite3
    dsc=$(fetch_sqlite_source "$version" "$work/sqlite3-source")
    version=$(sed -n 's/^Version: //p' "$dsc")
    key=$(key_of "sqlite3 $version")
    log "sqlite3 $version fetched in $((SECONDS - start)) s"
    rm -rf "$dir"
    mkdir -p "$dir"
    run sqlite3-unpack dpkg-source -x "$dsc" "$dir/src"
    local src=$dir/src

    # The compile-time options Debian builds its libsqlite3 with, so that both hosts behave alike.
    local options
    options=$({
        sed -n '/^export CFLAGS *+=/,/[^\\]$/p' "$src/debian/rules" |
            grep -o -- '-DSQLITE_[A-Za-z0-9_]*\(=[^ \\]*\)\?' | sed 's/^-D//'
        grep -o -- '--enable-fts[0-9]' "$src/debian/rules" | sed 's/^--enable-fts/SQLITE_ENABLE_FTS/'
    } | sort -u | paste -sd';')
    if [ -z "$options" ]; then
        log "no SQLITE_ options found in $src/debian/rules"
        exit 1
    fi
    local defines
    defines=$(echo "$options" | tr ';' '\n' | sed 's/^/-D/' | paste -sd' ')

    # The amalgamation is generated by the tree's own tools, built for the host, with the same
    # options (the parser and the keyword table depend on some); the plain makefile does it
    # without the autoconf run, which takes several times as long.
    mkdir -p "$dir/amalgamation"
    (
        cd "$dir/amalgamation"
        if [ -f "$src/Makefile.linux-gcc" ]; then
            run sqlite3-amalgamation make -f "$src/Makefile.linux-gcc" TOP="$src" OPTS="$defines" -j "$jobs" sqlite3.c
        else
            run sqlite3-configure "$src/configure" --disable-tcl
            run sqlite3-amalgamation make OPTS="$defines" -j "$jobs" sqlite3.c
        fi
    )
    cat >"$dir/amalgamation/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(sqlite3 C)
add_library(sqlite3 STATIC sqlite3.c)
target_compile_definitions(sqlite3 PRIVATE ${SQLITE_OPTIONS})
install(TARGETS sqlite3 ARCHIVE DESTINATION lib)
install(FILES sqlite3.h sqlite3ext.h DESTINATION include)
EOF
    # -O1 compiles in half the time of -O2; no test measures SQLite's speed.
    cross_build sqlite3 "$dir/amalgamation" -DSQLITE_OPTIONS="$options" -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG"
    mark_current sqlite3 "$key"
    log "sqlite3 $version built in $((SECONDS - start)) s"
}

start=$SECONDS
install_missing
mkdir -p "$prefix" "$work"
build_googletest
build_sqlite
log "done in $((SECONDS - start)) s"
echo "$prefix"
