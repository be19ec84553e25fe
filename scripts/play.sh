#!/bin/sh
# Installs what is missing, builds the game and starts it (it needs a display). JOBS sets how
# many jobs build at once (all cores by default).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "${JOBS:-$(nproc)}" --target tessaly
exec build/tessaly
