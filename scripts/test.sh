#!/bin/sh
# Installs what is missing, builds everything and runs the whole test suite headless: once under
# CTest (a process per test), once as a single process in shuffled order, so no test leans on
# state another left behind, then the fuzz build of the world reader. JOBS sets how many jobs
# build and test at once (all cores by default).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "${JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300
seed=$(( $(date +%s) % 99999 + 1 ))
echo "The whole binary as one process, shuffled with seed $seed:"
# From the tests' build folder, as under CTest, so the pictures the tests save land there too.
(cd build/tests && ./tessaly_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1)

# The world reader against damaged files: a clang build of its own with libFuzzer, run briefly
# from a fixed seed over a few saved worlds. Any crash, hang or leak fails the suite. Every world
# file is larger than libFuzzer's default input cap, which would cut each input after its header:
# the cap is the largest seed with room to grow, and lengths are not ramped up from small.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}"
corpus=build-fuzz/world-corpus
rm -rf "$corpus" && build-fuzz/fuzz/world_corpus "$corpus"
echo "Fuzzing the world reader:"
log=build-fuzz/world-fuzz.log
largest=$(for f in "$corpus"/*; do wc -c <"$f"; done | sort -n | tail -n 1)
rc=0
build-fuzz/fuzz/world_load_fuzz -seed=1 -runs=3000 -max_total_time=30 -timeout=10 -rss_limit_mb=4096 \
  -max_len=$((largest + 65536)) -len_control=0 -print_final_stats=1 "$corpus" >"$log" 2>&1 || rc=$?
tail -n 12 "$log"
echo "Coverage reached: $(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2) edges"
exit "$rc"
