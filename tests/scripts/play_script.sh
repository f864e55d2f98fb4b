#!/bin/bash
# Plays one script in a fresh program folder and compares what the runner printed with the
# script's .expected file: standard output, then standard error, then "exit: N" unless N is 0.
# The first line "# args: ..." replaces the usual arguments "--seed 1 --name Тестер"; files it
# names lie beside the script.
# KREMNEDOL_UPDATE_SCRIPTS=1 writes the output into the .expected file instead (read the diff!).
set -euo pipefail
sim=$1
script=$2
texts=$3
expected=${script%.script}.expected

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$texts"/* "$folder"/

args=(--seed 1 --name Тестер)
first=$(head -n 1 "$script")
if [[ $first == "# args: "* ]]; then
    read -r -a args <<< "${first#"# args: "}"
fi

status=0
cd "$(dirname "$script")"
"$sim" "${args[@]}" --dir "$folder" --script "$script" > "$folder/out" 2> "$folder/err" || status=$?
cat "$folder/err" >> "$folder/out"
if [ "$status" -ne 0 ]; then echo "exit: $status" >> "$folder/out"; fi

if [ "${KREMNEDOL_UPDATE_SCRIPTS:-}" = 1 ]; then
    cp "$folder/out" "$expected"
    exit 0
fi
diff -u "$expected" "$folder/out"
