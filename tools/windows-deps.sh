#!/usr/bin/env bash
# Builds the Windows libraries that Lindqual's cross build links, with cmake/mingw-w64-x86_64.cmake:
#   - GoogleTest from Debian's googletest sources (/usr/src/googletest), without GoogleMock,
#     which no test uses;
#   - SQLite from Debian's source package of sqlite3 (the version installed on the machine),
#     fetched with a scratch apt configuration of its own, and its amalgamation compiled;
#   - Qt Core, Gui, Widgets and Test, shared, with the windows, offscreen and windowsvista
#     plugins, from Debian's source package of qt6-base (the version of the host's Qt, whose tools
#     serve the cross build), Debian's patches applied; what the program does not use is left out.
# Each library is installed into a cache outside the build tree,
# ${XDG_CACHE_HOME:-$HOME/.cache}/lindqual/windows-deps/NAME-KEY, KEY standing for the library's
# Debian version, the cross compiler and the recipe (the toolchain file and the functions that
# build it), so that a machine builds each once; scratch files go to DIR.
#
# It installs the Debian packages it needs when they are missing: the Windows pass runs as root on
# a clean checkout in CI, and its packages (the cross compiler, wine, NSIS, Xvfb, fonts) are not
# the Linux build's, which tools/install-deps.sh installs.
#
#   tools/windows-deps.sh [DIR]      DIR defaults to build/windows-deps
#
# Prints the prefixes to pass as LINDQUAL_WINDOWS_PREFIX (a CMake list) on stdout; progress and
# timings go to stderr.
set -euo pipefail

self=$(realpath "$0")
root=$(dirname "$(dirname "$self")")
out=$(realpath -m "${1:-$root/build/windows-deps}")
work=$out/work
cache=${XDG_CACHE_HOME:-$HOME/.cache}/lindqual/windows-deps
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# CMAKE_BUILD_PARALLEL_LEVEL, CMake's own, limits the jobs of every build here.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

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
source_version() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true; }

# apt and dpkg wait for a lock held by another apt run instead of failing at once.
apt_wait=(-o DPkg::Lock::Timeout=600)

install_missing() {
    local packages=(
        cmake ninja-build build-essential
        g++-mingw-w64-x86-64-posix wine64 fonts-wine xvfb
        libgtest-dev googletest
        dpkg-dev xz-utils tcl
        qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
        nsis sqlite3 librsvg2-bin icoutils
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

# cached NAME VERSION FUNCTION...: the cache folder of library NAME at Debian version VERSION,
# built by the named functions of this script with the machine's cross compiler.
cached() {
    local name=$1 version=$2
    shift 2
    local key
    key=$({
        printf '%s\n' "$name $version" "mingw $(installed_version g++-mingw-w64-x86-64-posix)"
        cat "$toolchain"
        declare -f "$@"
    } | sha256sum | cut -c1-16)
    echo "$cache/$name-${version//:/-}-$key"
}

# provide NAME VERSION BUILDER [FUNCTION...]: prints the library's installed prefix, running
# BUILDER VERSION PREFIX first when the cache lacks it. A prefix counts once its build finished;
# runs at the same time wait for each other's build of the same library.
provide() {
    local name=$1 version=$2 builder=$3 dir
    dir=$(cached "$@")
    mkdir -p "$cache"
    (
        flock 9
        if [ -f "$dir/.complete" ]; then
            log "$name $version from $dir"
            exit 0
        fi
        local start=$SECONDS
        rm -rf "$dir"
        "$builder" "$version" "$dir"
        touch "$dir/.complete"
        log "$name $version built in $((SECONDS - start)) s into $dir"
    ) 9>"$dir.lock" >&2 || exit 1
    echo "$dir"
}

# cross_build NAME SOURCE PREFIX [CMAKE OPTIONS...]: configures, builds and installs into PREFIX.
cross_build() {
    local name=$1 source=$2 prefix=$3 dir=$work/$1-build
    shift 3
    rm -rf "$dir"
    run "$name-configure" cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DLINDQUAL_WINDOWS_PREFIX="$prefix" "$@"
    run "$name-build" cmake --build "$dir"
    run "$name-install" cmake --install "$dir"
}

build_googletest() {
    cross_build googletest /usr/src/googletest "$2" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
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

# fetch_source PACKAGE VERSION [ANY_VERSION]: downloads Debian's source package PACKAGE at VERSION with a scratch
# apt configuration under the build tree, the system's own left as it is; when the mirror no
# longer has that version, the newest, unless ANY_VERSION is "exact". A download already there is
# reused. Prints the .dsc file.
fetch_source() {
    local package=$1 version=$2 any=${3:-newest} dl=$work/$1-source apt=$work/apt
    if [ -f "$dl/${package}_${version#*:}.dsc" ]; then
        echo "$dl/${package}_${version#*:}.dsc"
        return
    fi
    rm -rf "$dl" "$dl.partial"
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
        if ! apt-get "${scratch[@]}" source --download-only --only-source \
            "$package=$version" >"$work/$package-source.log" 2>&1; then
            if [ "$any" = exact ]; then
                log "$package $version is not on the mirror (log: $work/$package-source.log)"
                exit 1
            fi
            log "$package $version is no longer on the mirror; taking the newest"
            run "$package-source" apt-get "${scratch[@]}" source --download-only --only-source "$package"
        fi
    )
    mv "$dl.partial" "$dl"
    echo "$dl/${package}"_*.dsc
}

build_sqlite() {
    local dsc dir=$work/sqlite3
    dsc=$(fetch_source sqlite3 "$1")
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
    cross_build sqlite3 "$dir/amalgamation" "$2" -DSQLITE_OPTIONS="$options" -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG"
}

# Qt for Windows, built with the host's Qt tools (moc, rcc, uic) of the same version. Left out:
# the modules the program does not use, OpenGL (and its choice at run time, which the windows
# platform would otherwise build without OpenGL and fail on), Vulkan, Direct2D, ICU, JPEG, zstd;
# zlib, libpng, PCRE2, HarfBuzz and FreeType (for the offscreen plugin) are Qt's bundled ones.
# Debian's source lacks src/3rdparty/wintab, hence no tablet events; DirectWrite 3 needs
# Direct2D's headers in qwindows.dll's link, which mingw's are not enough for.
build_qt() {
    local dsc dir=$work/qt6-base
    dsc=$(fetch_source qt6-base "$1" exact)
    rm -rf "$dir"
    mkdir -p "$dir"
    run qt-unpack dpkg-source -x "$dsc" "$dir/src"
    local features=(
        sql network dbus xml printsupport concurrent opengl dynamicgl vulkan direct2d directwrite3
        icu jpeg zstd tabletevent pkg_config system_zlib system_png system_pcre2 system_harfbuzz
        system_freetype
    )
    local options=() f
    for f in "${features[@]}"; do options+=("-DFEATURE_$f=OFF"); done
    cross_build qt "$dir/src" "$2" -DBUILD_SHARED_LIBS=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_freetype=ON "${options[@]}"
}

start=$SECONDS
install_missing
mkdir -p "$work"
googletest=$(provide googletest "$(installed_version googletest)" build_googletest cross_build run)
sqlite=$(provide sqlite3 "$(source_version libsqlite3-0)" build_sqlite cross_build run)
qt=$(provide qt6-base "$(source_version libqt6core6)" build_qt cross_build run)
log "done in $((SECONDS - start)) s"
echo "$googletest;$sqlite;$qt"
