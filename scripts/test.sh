#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in three configurations and smoke-runs the fuzz targets:
#   asan     the headless libraries under AddressSanitizer and UndefinedBehaviorSanitizer
#   tsan     the tests labelled "threads" under ThreadSanitizer
#   fuzz     the libFuzzer targets (clang), each run briefly from its seed corpus so that none rots
#   release  the whole suite, whose CTest summary ends the output; it includes the end-to-end steps (label e2e:
#            the real program under Xvfb, driven by xdotool against the emulator program)
# Each CTest run is followed by its ten slowest entries.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
configure() { # <dir> <cmake args...>
  local dir=$1; shift
  cmake -S . -B "build/$dir" -G Ninja "$@" >/dev/null
}

configure asan -DCMAKE_BUILD_TYPE=Debug -DVRQA_HEADLESS=ON -DVRQA_SANITIZE=address
cmake --build "build/asan"
scripts/ctest-timed.sh --test-dir build/asan --output-on-failure -j "$jobs"

# Only the programs with threaded tests are built here: the headless libraries' and the view's over a live link.
configure tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVRQA_HEADLESS=OFF -DVRQA_SANITIZE=thread
cmake --build "build/tsan" --target threads_tests
scripts/ctest-timed.sh --test-dir build/tsan --output-on-failure -j "$jobs" -L threads

cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 >/dev/null
cmake --build build/fuzz
scripts/fuzz-smoke.sh build/fuzz 40

configure release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "build/release"
scripts/ctest-timed.sh --test-dir build/release --output-on-failure -j "$jobs"
