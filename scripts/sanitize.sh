#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ and
# runs the whole suite under them, once per test under CTest and once as one shuffled process.
# Leaks that belong to the libraries below us (fontconfig, SDL, the Mesa driver) are suppressed
# by scripts/sanitize/lsan.supp; every other report fails the run.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
# The build's own generators run sanitized as well, so the options hold from here on.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/sanitize/ubsan.supp"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "${JOBS:-$(nproc)}"

# The Mesa driver and its EGL loader are loaded and unloaded at run time; preloaded (after the
# sanitizer runtime, which must come first) their frames still resolve when the leak report is
# written, so the suppressions can match them.
preload=$(${CXX:-c++} -print-file-name=libasan.so)
for lib in dri/swrast_dri.so libEGL_mesa.so.0; do
    for dir in /usr/lib/x86_64-linux-gnu /usr/lib/*-linux-gnu* /usr/lib; do
        if [ -e "$dir/$lib" ]; then
            preload="$preload $dir/$lib"
            break
        fi
    done
done

# Drawn before the preload: the plain tools would run under the leak checker too.
seed=$(( $(date +%s) % 99999 + 1 ))
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export LD_PRELOAD="$preload"
ctest --test-dir build-sanitize --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 900
echo "The whole binary as one process under the sanitizers, shuffled with seed $seed:"
(cd build-sanitize/tests && ./tessaly_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1)
