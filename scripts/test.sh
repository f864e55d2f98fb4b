#!/bin/bash
# Installs what is missing, builds with sanitizers and runs every test, the benchmark smoke and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKREMNEDOL_SANITIZE=ON >/dev/null
cmake --build build-test
if [ -f tests/fuzz/run.sh ]; then bash tests/fuzz/run.sh "${FUZZ_SECONDS:-30}"; fi
cd build-test
ctest --output-on-failure -j2
