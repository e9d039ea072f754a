#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (<build>/*_fuzz) for a short while, from its checked-in seeds
# (tests/fuzz/corpus/<target>) where it has them.
#   scripts/fuzz-smoke.sh <fuzz build folder> <seconds per target>
# New inputs go to <build>/corpus/<target>, crash files to <build>/crashes/; the seeds stay as checked in.
# Fails when a target with seeds was not built, or a target finds a crash, a leak or a broken rule; then it shows
# the end of that target's log.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2

status=0
for seeds in tests/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  if [ ! -x "$build/$target" ]; then
    echo "fuzz $target: has seeds but was not built ($build/$target)"
    status=1
  fi
done

mkdir -p "$build/crashes"
for binary in "$build"/*_fuzz; do
  [ -x "$binary" ] || continue
  target=$(basename "$binary")
  corpora=("$build/corpus/$target")
  [ -d "tests/fuzz/corpus/$target" ] && corpora+=("tests/fuzz/corpus/$target")
  mkdir -p "$build/corpus/$target"
  log="$build/$target.log"
  if "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
      "${corpora[@]}" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    echo "fuzz $target: ${runs:-?} runs in $seconds s, nothing found"
  else
    echo "fuzz $target: FAILED; the end of $log:"
    tail -n 60 "$log"
    status=1
  fi
done
exit $status
