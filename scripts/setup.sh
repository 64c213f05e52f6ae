#!/usr/bin/env bash
# Installs what building, running and testing Brenvalto need on Debian 12.
set -euo pipefail

pacchetti=(
  cmake ninja-build g++ clang lld libclang-rt-14-dev pkg-config python3
  qt6-base-dev qt6-translations-l10n libgl-dev libfontconfig-dev libxcb1-dev libpulse-dev
  libgif-dev espeak-ng
  fonts-comic-neue fonts-liberation2
  libbenchmark-dev
  xvfb xauth
  pulseaudio pulseaudio-utils
)

mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done

if [ "${#mancanti[@]}" -gt 0 ]; then
  echo "Installing: ${mancanti[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi
