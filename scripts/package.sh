#!/bin/bash
# Builds the Debian package build-deb/kremnedol_VERSION_ARCH.deb: a Release build with Debian's
# hardening flags, installed under /usr, the binaries stripped. Install it with
#   apt-get install ./build-deb/kremnedol_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DKREMNEDOL_TESTS=OFF -DKREMNEDOL_BENCH=OFF -DKREMNEDOL_FUZZ=OFF "$@" >/dev/null
cmake --build build-deb
cd build-deb
cpack -G DEB
