#!/usr/bin/env bash
# Installs what is missing, builds the program (the program only, no tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "run.sh: building the program in build/release (the first build takes a while; see the README)" >&2
cmake --build build/release --target vrqa730
exec build/release/src/app/vrqa730 "$@"
