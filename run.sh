#!/usr/bin/env bash
# Installs what Lindqual needs, builds it, creates the demo database and starts the main window on
# it. The generated files go to build/run/demo/salida unless another directory is chosen.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DLINDQUAL_BENCH=OFF
cmake --build build/run -j "$(nproc)"

demo="$PWD/build/run/demo"
mkdir -p "$demo/salida"
rm -f "$demo/demo.sqlite"
sqlite3 "$demo/demo.sqlite" < demo/schema.sql
cat > "$demo/dbengine.ini" <<INI
; The demo's engine configuration: no Oracle alias, so the table list shows the local database.
[ENGINE]
LOCAL DATABASE = $demo/demo.sqlite
INI

cd "$demo/salida"
DBENGINE_CONFIG="${DBENGINE_CONFIG:-$demo/dbengine.ini}" exec "$OLDPWD/build/run/app/lindqual"
