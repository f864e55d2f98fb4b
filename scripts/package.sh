#!/bin/bash
# Builds the Debian package build-deb/kremnedol_VERSION_ARCH.deb: a Release build with Debian's
# hardening flags, installed under /usr with the binaries in /usr/games, as Debian has games. Install it with
#   apt-get install ./build-deb/kremnedol_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DKREMNEDOL_TESTS=OFF -DKREMNEDOL_BENCH=OFF -DKREMNEDOL_FUZZ=OFF "$@" >/dev/null
cmake --build build-deb
cd build-deb
cpack -G DEB
