#!/bin/bash
# Autoplay throughput on one core, from a release build: bench/autoplay.sh [SEEDS] [DAYS].
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKREMNEDOL_TESTS=OFF >/dev/null
cmake --build build-bench --target autoplay_bench >/dev/null
taskset -c 0 build-bench/bench/autoplay_bench "${1:-20}" "${2:-1000}"
