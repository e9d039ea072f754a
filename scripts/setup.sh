#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Does nothing when all of them are present; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-translations-l10n libgl-dev
  libhidapi-dev libudev-dev libcjson-dev libopencc-dev libxlsxwriter-dev libzip-dev
  fonts-liberation2 fonts-wqy-microhei fontconfig
  iputils-ping poppler-utils
  xvfb xdotool imagemagick libxcb1-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
run_as_root apt-get update -qq
run_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
