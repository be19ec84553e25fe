#!/bin/sh
# Installs what is missing, builds everything and runs the whole test suite headless: once under
# CTest (a process per test), once as a single process in shuffled order, so no test leans on
# state another left behind.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
seed=$(( $(date +%s) % 99999 + 1 ))
echo "The whole binary as one process, shuffled with seed $seed:"
build/tests/tessaly_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
