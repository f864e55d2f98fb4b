#!/bin/bash
# Validates the desktop entry, the AppStream metadata and the manual pages; skips (77) when the
# validators are not installed.
# usage: validate.sh DIST_DIR
set -euo pipefail
dist="$1"
for tool in desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
desktop-file-validate "$dist"/*.desktop
appstreamcli validate --no-net "$dist"/*.metainfo.xml
for page in "$dist"/man/*.6 "$dist"/man/ru/*.6; do
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done
echo "valid"
