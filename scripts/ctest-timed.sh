#!/usr/bin/env bash
# Runs CTest with the given arguments, then lists its ten slowest entries, whether or not all passed: an entry
# creeping towards its limit shows before it fails. Exits with CTest's status.
#   scripts/ctest-timed.sh <ctest arguments...>
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest "$@" | tee "$log"
status=${PIPESTATUS[0]}
echo "Ten slowest entries:"
# "  12/409 Test  #87: Suite.Test ........   Passed   12.34 sec", or "...***Timeout 120.01 sec"
sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' "$log" |
  sort -rn | head -n 10 | awk '{ printf "  %8.2f s  %s\n", $1, $2 }'
exit "$status"
