#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and starts the installed programs headless:
# the game from the folder its menu entry names (where it must find sounds/), and the
# command-line tool on a built-in level.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/quorbel.desktop
metainfo=$prefix/share/metainfo/io.github.quorbel.Quorbel.metainfo.xml
for f in "$desktop" "$metainfo" "$prefix/share/icons/hicolor/64x64/apps/quorbel.png" "$prefix/bin/quorbel" "$prefix/bin/quorbel-levels"; do
  [ -e "$f" ] || { echo "not installed: ${f#"$prefix"/}"; exit 1; }
done
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
path_line=$(sed -n 's/^Path=//p' "$desktop")
# The entry names the configured prefix; the test installed elsewhere, so map it there.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
game=$prefix${exec_line#"$configured"}
data=$prefix${path_line#"$configured"}
for sound in click jelly drip bite explo06 drone01; do
  [ -s "$data/sounds/$sound.wav" ] || { echo "sound missing beside the menu entry's folder: sounds/$sound.wav"; exit 1; }
done

# The game has no way to quit by itself; it passes when it is still running after a few
# seconds and ends cleanly on SIGTERM.
status=0
(cd "$data" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout -s TERM 4 "$game") || status=$?
[ "$status" -eq 124 ] || { echo "installed game ended early with status $status"; exit 1; }

out=$("$prefix/bin/quorbel-levels" play builtin 1 'R')
case "$out" in
  '{"LevelNo":1,'*) ;;
  *) echo "installed quorbel-levels printed: $out"; exit 1 ;;
esac
echo "installed into a temporary prefix; game ran from $path_line; quorbel-levels answered"
