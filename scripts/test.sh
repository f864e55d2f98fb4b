#!/bin/bash
# Installs what is missing, checks the format, builds with sanitizers and warnings as errors, and
# runs every test and the benchmark smoke, then the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKREMNEDOL_SANITIZE=ON \
    -DKREMNEDOL_WERROR=ON >/dev/null
cmake --build build-test
(cd build-test && ctest --output-on-failure -j2)
if [ -f tests/fuzz/run.sh ]; then bash tests/fuzz/run.sh "${FUZZ_SECONDS:-30}"; fi
