#!/bin/bash
# Installs the build into a scratch prefix and checks that every part is where the installed game
# looks for it, and that the installed runner finds its encoder library there.
# usage: install_and_run.sh BUILD_DIR
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

fail() { echo "$1" >&2; exit 1; }
data="$root/usr/share/kremnedol"
for file in usr/bin/kremnedol usr/bin/kremnedol-sim \
    usr/share/kremnedol/main.jpg usr/share/kremnedol/icon.png usr/share/kremnedol/readme.txt \
    usr/share/kremnedol/m.wav usr/share/kremnedol/click.wav \
    usr/share/applications/io.github.kremnedol.Kremnedol.desktop \
    usr/share/metainfo/io.github.kremnedol.Kremnedol.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/kremnedol.png usr/share/icons/hicolor/256x256/apps/kremnedol.png \
    usr/share/man/man6/kremnedol.6.gz usr/share/man/man6/kremnedol-sim.6.gz \
    usr/share/man/ru/man6/kremnedol.6.gz usr/share/man/ru/man6/kremnedol-sim.6.gz \
    usr/share/doc/kremnedol/copyright usr/share/doc/kremnedol/changelog.gz; do
    test -f "$root/$file" || fail "not installed: $file"
done
modules="$(find "$root/usr/lib" -name 'libcsf.so' -printf '%h')"
[ -n "$modules" ] || fail "the encoder library is not installed"
for module in libkremnedol_light_sound.so libkremnedol_mixer_sound.so libkremnedol_journal_plots.so \
    libkremnedol_balance_plots.so; do
    test -f "$modules/$module" || fail "not installed beside the encoder library: $module"
done
# The encoder library is found from the installed binary's own place, not from the build.
work="$(mktemp -d -p "$root")"
(cd "$work" && LD_LIBRARY_PATH= "$root/usr/bin/kremnedol-sim" --seed 1 --name Vasya --hours 2 --dir .) \
    >"$root/sim.log" 2>&1 || { cat "$root/sim.log" >&2; fail "the installed runner does not run"; }
found="$(ldd "$root/usr/bin/kremnedol" | sed -n 's/^\s*libcsf.so => \(\S*\) .*/\1/p')"
[ -n "$found" ] && [ "$(realpath "$found")" = "$(realpath "$modules/libcsf.so")" ] ||
    fail "the installed game does not find its encoder library: $(ldd "$root/usr/bin/kremnedol" | grep csf)"
echo "installed"
