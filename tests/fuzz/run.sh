#!/bin/bash
# Builds the libFuzzer harnesses in build-fuzz/ and runs each for SECONDS (default 30).
# Prints one line per fuzzer; exits non-zero when a fuzzer finds a crash, leak or hang.
# Corpora grow across runs in build-fuzz/fuzz-runs/corpus/; crashing inputs land in
# build-fuzz/fuzz-runs/artifacts/ and reproduce with: build-fuzz/fuzzers/NAME ARTIFACT
set -euo pipefail
seconds="${1:-30}"
cd "$(dirname "$0")/../.."
root="$PWD"
build="$root/build-fuzz"
runs="$build/fuzz-runs"
mkdir -p "$runs/logs"

if ! CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKREMNEDOL_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$runs/logs/configure.log" 2>&1; then
    cat "$runs/logs/configure.log" >&2
    exit 1
fi
if ! cmake --build build-fuzz --parallel 2 >"$runs/logs/build.log" 2>&1; then
    tail -n 60 "$runs/logs/build.log" >&2
    exit 1
fi

# The harnesses write their scratch files under TMPDIR; memory is faster than disk for that.
scratch_base="$build"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch_base=/dev/shm; fi
scratch="$(mktemp -d "$scratch_base/kremnedol-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

shopt -s nullglob
fuzzers=("$build"/fuzzers/fuzz_*)
if [ ${#fuzzers[@]} -eq 0 ]; then
    echo "no fuzzers were built" >&2
    exit 1
fi

failed=0
for fuzzer in "${fuzzers[@]}"; do
    name="$(basename "$fuzzer")"
    corpus="$runs/corpus/$name"
    artifacts="$runs/artifacts/$name"
    log="$runs/logs/$name.log"
    mkdir -p "$corpus" "$artifacts"
    if [ -d "tests/fuzz/corpus/$name" ]; then cp -r "tests/fuzz/corpus/$name/." "$corpus/"; fi
    if [ -x "$build/fuzzers/seeds/$name" ]; then "$build/fuzzers/seeds/$name" "$corpus"; fi

    status=0
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" </dev/null >"$log" 2>&1 || status=$?
    executed="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    inputs="$(find "$corpus" -type f | wc -l)"
    if [ "$status" -eq 0 ]; then
        echo "$name: ok, ${executed:-?} runs in ${seconds} s, corpus of $inputs inputs"
    else
        echo "$name: FAILED (exit $status), log $log"
        grep -E 'ERROR|SUMMARY|Test unit written to' "$log" | head -n 10 || true
        failed=1
    fi
done
exit "$failed"
