#!/usr/bin/env bash
# Start-up of the real program under a private X server (Xvfb): the seconds from launch to the first painted
# window, and the program's resident memory once it has connected to the device emulator and read the device.
# Prints one line per run and the medians. Speed is measured here, never asserted by a test.
#
#   bench/startup/startup.sh [BUILD_DIR] [RUNS]      (default build/release, 7 runs)
#
# "Painted" is the first moment a point of the view's background shows its colour instead of the server's black;
# screens are polled about every 20-40 ms, which bounds the resolution.
set -euo pipefail
build=${1:-build/release}
runs=${2:-7}
program=$build/src/app/vrqa730
emulator=$build/tools/device_emulator/vrqa_device_emulator
for tool in Xvfb xdotool import; do command -v $tool >/dev/null || { echo "needs $tool (scripts/setup.sh)"; exit 2; }; done
[ -x "$program" ] && [ -x "$emulator" ] || { echo "build $program and $emulator first"; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

exec 3<> "$work/displayfd" # Xvfb writes its display number here once it serves
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp -noreset >"$work/xvfb.out" 2>&1 &
pids+=($!)
for ((i = 0; i < 200; i++)); do [ -s "$work/displayfd" ] && break; sleep 0.05; done
[ -s "$work/displayfd" ] || { cat "$work/xvfb.out"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/displayfd")

"$emulator" --port 0 --log "$work/frames.log" >"$work/emulator.out" 2>&1 &
pids+=($!)
until grep -q "device emulator on" "$work/emulator.out"; do sleep 0.05; done
address=$(sed -n 's/^device emulator on //p' "$work/emulator.out")

now() { date +%s.%N; }
background_shown() { # <window id>: a point inside the view no longer black
  local pixel
  pixel=$(import -window "$1" -crop 1x1+600+400 txt:- 2>/dev/null | tail -1)
  [[ -n $pixel && $pixel != *"#000000"* ]]
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/paint" ; : >"$work/rss"
home=$work/home; mkdir -p "$home"
for ((run = 0; run <= runs; run++)); do # run 0 writes the settings a user's later starts find, and is not counted
  reads=$(grep -c "^ *[0-9.]* dev>pc data slot=0 type=4 ch=11 " "$work/frames.log" || true)
  start=$(now)
  HOME=$home XDG_CONFIG_HOME=$home/.config LANG=C.UTF-8 QT_QPA_PLATFORM=xcb VRQA730_DEVICE_ADDRESS=$address \
    "$program" >"$work/program.out" 2>&1 &
  pid=$!
  window=
  until [ -n "$window" ]; do window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true); done
  until background_shown "$window"; do :; done
  painted=$(echo "$(now) - $start" | bc)
  # Connected and read: the emulator has served the full read up to the last output.
  state=connected
  for ((i = 0; ; i++)); do
    [ "$(grep -c "^ *[0-9.]* dev>pc data slot=0 type=4 ch=11 " "$work/frames.log")" -gt "$reads" ] && break
    [ $i -lt 400 ] || { state="not connected"; break; }
    sleep 0.05
  done
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  printf 'run %d: first paint %.3f s, resident %d MiB (%s)\n' "$run" "$painted" $((rss / 1024)) "$state"
  [ "$run" -eq 0 ] && continue
  echo "$painted" >>"$work/paint"; echo "$rss" >>"$work/rss"
done
printf 'median: first paint %.3f s, resident %d MiB (%d runs)\n' "$(median <"$work/paint")" \
  $(($(median <"$work/rss" | cut -d. -f1) / 1024)) "$runs"
