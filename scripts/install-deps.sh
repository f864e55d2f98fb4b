#!/bin/bash
# Installs the Debian 12 packages that building, testing and playing need. Safe to run again.
set -euo pipefail
packages=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-translations-l10n libsdl2-mixer-dev timgm6mb-soundfont
    libjpeg62-turbo-dev libxcb1-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    clang clang-format libclang-rt-14-dev desktop-file-utils appstream xvfb xauth xdotool imagemagick x11-apps)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
fi
