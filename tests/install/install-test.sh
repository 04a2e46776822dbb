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
# The menu entry names the programs and the data under the prefix installed into.
game=$(sed -n 's/^Exec=//p' "$desktop")
data=$(sed -n 's/^Path=//p' "$desktop")
[ "$game" = "$prefix/bin/quorbel" ] || { echo "menu entry runs $game"; exit 1; }
[ "$data" = "$prefix/share/quorbel" ] || { echo "menu entry starts in $data"; exit 1; }
for sound in click jelly drip bite explo06 drone01; do
  [ -s "$data/sounds/$sound.wav" ] || { echo "sound missing beside the menu entry's folder: sounds/$sound.wav"; exit 1; }
done

# The game has no way to quit by itself; it passes when it is still running after a few
# seconds and ends cleanly on SIGTERM.
status=0
(cd "$data" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout -k 3 -s TERM 4 "$game") || status=$?
[ "$status" -ne 137 ] || { echo "installed game did not end on SIGTERM"; exit 1; }
[ "$status" -eq 124 ] || { echo "installed game ended early with status $status"; exit 1; }

out=$("$prefix/bin/quorbel-levels" play builtin 1 'R')
case "$out" in
  '{"LevelNo":1,'*) ;;
  *) echo "installed quorbel-levels printed: $out"; exit 1 ;;
esac
echo "installed into a temporary prefix; game ran from $data; quorbel-levels answered"
