#!/bin/sh
# Installs what is missing, builds everything and runs the whole test suite headless: once under
# CTest (a process per test), once as a single process in shuffled order, so no test leans on
# state another left behind, then every benchmark once in one process, briefly, then the fuzz
# build of the readers of saves. JOBS sets how many jobs build and test at once (all cores by
# default).
#
# A failed build stops at once: there is nothing to run. A failed stage does not: every stage runs
# and reports, and the script ends by naming each one that failed.
set -eu
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

failed=""
# stage NAME COMMAND...: runs the command, whatever became of the stages before it.
stage() {
  name=$1
  shift
  echo "== $name"
  if "$@"; then echo "== $name: passed"; else
    echo "== $name: FAILED"
    failed="$failed
  - $name"
  fi
}
# The stages' functions run where `set -e` is off (inside `if`): each checks its own steps.

ctest_stage() {
  ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300
}

shuffled_stage() {
  seed=$(( $(date +%s) % 99999 + 1 ))
  echo "The whole binary as one process, shuffled with seed $seed:"
  # From the tests' build folder, as under CTest, so the pictures the tests save land there too.
  (cd build/tests && ./tessaly_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1) || {
    echo "Rerun that order from build/tests with --gtest_shuffle --gtest_random_seed=$seed"
    return 1
  }
}

# Every benchmark once, in one process and briefly: for a crash, a name two benchmarks share or
# one that refused to report (it lost what it measures), not for the figures.
bench_stage() {
  echo "The whole benchmark list as one process, briefly:"
  names=$(build/bench/tessaly_bench --benchmark_list_tests) || return 1
  shared=$(echo "$names" | sort | uniq -d)
  if [ -n "$shared" ]; then echo "Benchmarks that share a name: $shared"; return 1; fi
  bench_log=build/bench/brief-run.log
  bench_rc=0
  (cd build/bench && TESSALY_BENCH_BRIEF=1 timeout 600 ./tessaly_bench --benchmark_min_time=0.01) >"$bench_log" 2>&1 ||
    bench_rc=$?
  if [ "$bench_rc" -ne 0 ]; then
    tail -n 20 "$bench_log"
    echo "The benchmark run died (status $bench_rc) after the last line above; all of it is in $bench_log"
    return 1
  fi
  # The library exits 0 after a benchmark's SkipWithError: its line says so.
  if grep "ERROR OCCURRED" "$bench_log"; then
    echo "A benchmark above refused to report; all of the run is in $bench_log"
    return 1
  fi
  echo "$(echo "$names" | wc -l) benchmarks ran to their end; their figures are in $bench_log"
}

# The roads the game reads from outside against damaged copies of real saves: the raw world file,
# the stored world through the inflate steps, the player record and the settings record. Each runs
# in a clang build of its own with libFuzzer, briefly and from a fixed seed; any crash, hang or
# leak fails the suite. A world file is larger than libFuzzer's default input cap, which would cut
# each input after its header: the cap is the largest seed with room to grow, and lengths are not
# ramped up from small. A record reads many times faster than a world: it gets more runs.
corpus=build-fuzz/corpus
fuzz() {  # target, corpus folder, runs
  log=build-fuzz/$1.log
  largest=$(for f in "$corpus/$2"/*; do wc -c <"$f"; done | sort -n | tail -n 1)
  echo "Fuzzing $1:"
  target_rc=0
  build-fuzz/fuzz/"$1" -seed=1 -runs="$3" -max_total_time=30 -timeout=10 -rss_limit_mb=4096 \
    -max_len=$((largest + 65536)) -len_control=0 -print_final_stats=1 "$corpus/$2" >"$log" 2>&1 || target_rc=$?
  tail -n 12 "$log"
  echo "Coverage reached by $1: $(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2) edges"
  [ "$target_rc" -eq 0 ] || { echo "$1 failed (status $target_rc); all of it is in $log"; return 1; }
}
fuzz_stage() {
  rm -rf "$corpus" && build-fuzz/fuzz/save_corpus "$corpus" || return 1
  # The default planet, which a new game reads through the same inflate steps.
  cp build/assets/planet/PLANET.bin "$corpus/deflated-world/default-planet" || return 1
  fuzz_rc=0
  fuzz world_load_fuzz world 3000 || fuzz_rc=1
  fuzz deflated_world_fuzz deflated-world 3000 || fuzz_rc=1
  fuzz player_record_fuzz player 6000 || fuzz_rc=1
  fuzz settings_record_fuzz settings 60000 || fuzz_rc=1
  return "$fuzz_rc"
}

# The failed stages so far, named, and the status to end with.
report() {
  if [ -z "$failed" ]; then echo "Every stage passed."; return 0; fi
  echo "Stages that failed:$failed"
  return 1
}

stage "CTest" ctest_stage
stage "the shuffled run of the whole binary" shuffled_stage
stage "the brief benchmark run" bench_stage
# The fuzz targets have a build of their own; if it fails, they have nothing to run.
if ! { CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_FUZZ=ON >/dev/null &&
  cmake --build build-fuzz --parallel "$jobs"; }; then
  failed="$failed
  - the fuzz build (its targets did not run)"
  report || true
  exit 1
fi
stage "the fuzz run of the save readers" fuzz_stage
report
