#!/usr/bin/env bash
# Installs the build tree into a temporary prefix as a Debian games package lays it out and
# tries it as a player would: --help and --version without a display, then the installed game
# started by an ordinary user from a home folder under a virtual X display, with no error box
# at the start (so the sounds were found) and "BildSpeichern" writing into the user's pictures
# folder. Then the Debian package of the build tree is checked with lintian where installed.
# Usage: install-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
support=$(cd "$(dirname "$0")/../support" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install test: $*"; exit 1; }
# The ordinary user must reach the installed files and the home folder below this one.
chmod 755 "$work"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

game=$prefix/games/quorbel
tool=$prefix/games/quorbel-levels
desktop=$prefix/share/applications/quorbel.desktop
for f in "$game" "$tool" "$desktop" \
  "$prefix/share/metainfo/io.github.quorbel.Quorbel.metainfo.xml" \
  "$prefix/share/icons/hicolor/64x64/apps/quorbel.png" \
  "$prefix/share/man/man6/quorbel.6.gz" "$prefix/share/man/man6/quorbel-levels.6.gz" \
  "$prefix/share/doc/quorbel/copyright" "$prefix/share/doc/quorbel/changelog.gz"; do
  [ -e "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ "$(sed -n 's/^Exec=//p' "$desktop")" = "$game" ] || fail "the menu entry does not run $game"
for sound in click jelly drip bite explo06 drone01; do
  [ -s "$prefix/share/quorbel/sounds/$sound.wav" ] || fail "sound not installed: $sound.wav"
done
# The collection that comes with the game: scrambled for the game, plain for the editor.
levels=$prefix/share/quorbel/levels
"$tool" check "$levels/Sternenreise.lvl" | grep -q ' in verschlüsselter Form' ||
  fail "no scrambled Sternenreise.lvl in share/quorbel/levels"
"$tool" check "$levels/Editor/Sternenreise.lvl" | grep -q 'unverschlüsselter Form' ||
  fail "no plain Sternenreise.lvl in share/quorbel/levels/Editor"

# --help and --version answer on a terminal without any display.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${headless[@]}" "$game" --version)" = "Quorbel $version" ] || fail "quorbel --version"
"${headless[@]}" "$game" --help | grep -q -- '--version' || fail "quorbel --help"
[ "$("${headless[@]}" "$tool" --version)" = "quorbel-levels $version" ] ||
  fail "quorbel-levels --version"
case "$("$tool" play builtin 1 'R')" in
  '{"LevelNo":1,'*) ;;
  *) fail "installed quorbel-levels does not play" ;;
esac

# With the game window shown: its place, "BildSpeichern" and the end on SIGTERM.
play_as_user() {
  # In the middle of the 1280 x 1024 screen, to a pixel or two (no window manager, no frame).
  eval "$(xdotool getwindowgeometry --shell "$window")"
  off_x=$((2 * X + WIDTH - 1280))
  off_y=$((2 * Y + HEIGHT - 1024))
  [ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ] ||
    fail "the game window stands at $X,$Y (${WIDTH}x$HEIGHT), not in the middle of the screen"

  # "BildSpeichern", the last entry of the menu bar, by the keyboard: Alt, Left, Return. There is
  # no window manager to give the window the focus.
  xdotool windowfocus --sync "$window"
  for key in alt Left Return; do
    xdotool key --window "$window" "$key"
    sleep 0.3
  done
  picture=$home/Pictures/Quorbel/Level1_0.bmp
  for _ in $(seq 50); do [ -s "$picture" ] && break; sleep 0.1; done
  [ -s "$picture" ] || fail "no picture in the pictures folder: $(find "$home" | tr '\n' ' ')"
  [ "$(head -c 2 "$picture")" = BM ] || fail "the picture is no bitmap"
  [ "$(stat -c %U "$picture")" = nobody ] || [ "$(id -u)" -ne 0 ] || fail "picture not the user's"

  kill -TERM "$game_pid"
  for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$game_pid" 2>/dev/null || fail "the installed game did not end on SIGTERM"
  echo "install test: game started by $(stat -c %U "$picture") from $home; picture saved as ${picture#"$home"/}"
}

# The game as an ordinary user, started from the home folder under a virtual display.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")
home=$work/home
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$support/run-as-user" "$home" "$game" \
  >"$work/game.log" 2>&1 &
pids+=($!)
game_pid=$!

# An error box (no sounds, no sound device) would stand alone before the game window shows.
window=
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --name '^Quorbel$' 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ "$width" = 640 ] && window=$w && break 2
    kill -0 "$game_pid" 2>/dev/null || break 2
    fail "a box of width $width stood before the game window (sounds not found?)"
  done
  if ! kill -0 "$game_pid" 2>/dev/null; then
    status=0
    wait "$game_pid" || status=$?
    # run-as-user's "skipped": no ordinary user can be had on this machine.
    [ "$status" -eq 77 ] || fail "the game ended early with $status: $(cat "$work/game.log")"
    echo "install test: the game as an ordinary user is skipped: $(cat "$work/game.log")"
    break
  fi
  sleep 0.1
done
if [ -n "$window" ]; then
  play_as_user
elif kill -0 "$game_pid" 2>/dev/null; then
  fail "no game window appeared"
fi

# The Debian package of the same files, to Debian policy where lintian is installed.
if ! command -v lintian >/dev/null; then
  echo "install test: lintian is not installed; the package check is skipped"
  exit 0
fi
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/quorbel_*.deb)
dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n || fail "the package lacks the German Qt texts"
# lintian warns when run as root; as root with no ordinary user to be had it runs all the same.
lint=(lintian --fail-on error,warning "$deb")
status=0
"$support/run-as-user" "$work/lint" "${lint[@]}" || status=$?
[ "$status" -ne 77 ] || { status=0; "${lint[@]}" || status=$?; }
[ "$status" -eq 0 ] || fail "lintian finds fault with $(basename "$deb")"
echo "install test: lintian passes $(basename "$deb")"
