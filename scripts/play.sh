#!/bin/bash
# Installs what is missing, builds the game and the headless runner (no tests, no benchmarks) and
# starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKREMNEDOL_TESTS=OFF -DKREMNEDOL_BENCH=OFF \
    -DKREMNEDOL_FUZZ=OFF >/dev/null
cmake --build build --target kremnedol kremnedol-sim kremnedol_assets
exec build/kremnedol "$@"
