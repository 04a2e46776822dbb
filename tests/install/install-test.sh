#!/usr/bin/env bash
# Installs the build tree into a temporary prefix as a Debian games package lays it out and
# tries it as a player would: --help and --version without a display, then the installed game
# started twice by an ordinary user and twice by the one running the test (root in CI) from a
# home folder under a virtual X display, with no error box at the start (so the sounds were
# found) and "BildSpeichern" writing into that user's pictures folder, never below the prefix,
# and replacing no picture. Then the metainfo is checked, and the Debian package of the build
# tree with lintian where installed.
# Usage: install-test.sh BUILD_DIR VERSION [hardened|unhardened]; an unhardened build tree (a
# debug or sanitizer build) lacks the hardening flags, which lintian then does not hold against
# its package.
set -euo pipefail
build=$1
version=$2
hardening=${3:-hardened}
support=$(cd "$(dirname "$0")/../support" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install test: $*"; exit 1; }
# grep over a pipe that reads it to the end: grep -q stops at the first match, and a writer
# that is still writing then dies of SIGPIPE, which pipefail reports as a failure.
contains() { grep "$@" >/dev/null; }
# The ordinary user must reach the installed files and the home folder below this one.
chmod 755 "$work"
prefix=$work/usr
# The tool answers in German, as the checks below read it, whatever the system's language.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
cmake --install "$build" --prefix "$prefix" >/dev/null

game=$prefix/games/quorbel
tool=$prefix/games/quorbel-levels
desktop=$prefix/share/applications/quorbel.desktop
for f in "$game" "$tool" "$desktop" \
  "$prefix/share/metainfo/io.github.quorbel.Quorbel.metainfo.xml" \
  "$prefix/share/icons/hicolor/64x64/apps/quorbel.png" \
  "$prefix/share/man/man6/quorbel.6.gz" "$prefix/share/man/man6/quorbel-levels.6.gz" \
  "$prefix/share/man/de/man6/quorbel.6.gz" "$prefix/share/man/de/man6/quorbel-levels.6.gz" \
  "$prefix/share/doc/quorbel/copyright" "$prefix/share/doc/quorbel/changelog.gz"; do
  [ -e "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ "$(sed -n 's/^Exec=//p' "$desktop")" = "$game" ] || fail "the menu entry does not run $game"
# The manual pages in English where man looks first, in German under de/.
for page in quorbel quorbel-levels; do
  zcat "$prefix/share/man/man6/$page.6.gz" | contains -x '\.SH SYNOPSIS' ||
    fail "man6/$page.6 is not the English page"
  zcat "$prefix/share/man/de/man6/$page.6.gz" | contains -x '\.SH ÜBERSICHT' ||
    fail "de/man6/$page.6 is not the German page"
done
for sound in click jelly drip bite explo06 drone01; do
  [ -s "$prefix/share/quorbel/sounds/$sound.wav" ] || fail "sound not installed: $sound.wav"
done
# The collection that comes with the game: scrambled for the game, plain for the editor.
levels=$prefix/share/quorbel/levels
"$tool" check "$levels/Sternenreise.lvl" | contains ' in verschlüsselter Form' ||
  fail "no scrambled Sternenreise.lvl in share/quorbel/levels"
"$tool" check "$levels/Editor/Sternenreise.lvl" | contains 'unverschlüsselter Form' ||
  fail "no plain Sternenreise.lvl in share/quorbel/levels/Editor"

# The collections' folder, as both manual pages of the game name it, holds them, and the
# metainfo and the package description say how many levels come beside the nine built in.
for page in "$prefix/share/man/man6/quorbel.6.gz" "$prefix/share/man/de/man6/quorbel.6.gz"; do
  named=$(zcat "$page" | sed -n 's|^\.I \(/usr/share/[^ ]*\)$|\1|p' | grep '/levels/$' || true)
  [ "$named" = "/usr/${levels#"$prefix"/}/" ] ||
    fail "${page#"$prefix"/} names '$named', not the folder of the collections"
done
count=$("$tool" check "$levels/Sternenreise.lvl" | sed -n 's/^Zusammenfassung: \([0-9]*\) Level.*/\1/p')
[ "$count" = 30 ] || fail "Sternenreise.lvl holds $count levels, the texts say thirty"
grep -q 'thirty more' "$prefix/share/metainfo/io.github.quorbel.Quorbel.metainfo.xml" &&
  grep -q 'dreißig weitere' "$prefix/share/metainfo/io.github.quorbel.Quorbel.metainfo.xml" ||
  fail "the metainfo does not say that thirty more levels come with the game"

# What is compiled into the programs from other projects carries its notice: the copyright
# line of each header library, as Debian's own copyright file of it gives it, and its licence
# (BSD-3-clause asks for its notice in binary copies).
copyright=$prefix/share/doc/quorbel/copyright
for package in libcli11-dev nlohmann-json3-dev; do
  theirs=/usr/share/doc/$package/copyright
  [ -r "$theirs" ] || fail "$theirs is missing: is $package installed?"
  read -r notice < <(awk '/^Files: \*$/ { f = 1; next } f && sub(/^Copyright: */, "") { print; exit }' "$theirs")
  read -r license < <(awk '/^Files: \*$/ { f = 1; next } f && /^License: / { print $2; exit }' "$theirs")
  grep -qF "$notice" "$copyright" || fail "the copyright file lacks $package's notice: $notice"
  # A licence paragraph stands alone, after a blank line.
  awk -v paragraph="License: $license" 'previous == "" && $0 == paragraph { found = 1 }
    { previous = $0 } END { exit !found }' "$copyright" ||
    fail "the copyright file lacks the $license text"
done
grep -q '^ 2. Redistributions in binary form must reproduce the above copyright$' "$copyright" ||
  fail "the copyright file lacks the BSD-3-clause condition on binary copies"

# --help and --version answer on a terminal without any display.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${headless[@]}" "$game" --version)" = "Quorbel $version" ] || fail "quorbel --version"
"${headless[@]}" "$game" --help | contains -- '--version' || fail "quorbel --help"
[ "$("${headless[@]}" "$tool" --version)" = "quorbel-levels $version" ] ||
  fail "quorbel-levels --version"
case "$("$tool" play builtin 1 'R')" in
  '{"LevelNo":1,'*) ;;
  *) fail "installed quorbel-levels does not play" ;;
esac

# Starts the installed game from the folder HOME under the virtual display, as an ordinary user
# (`user`) or as the one running this test (`self`), saves one picture with "BildSpeichern" and
# ends it with SIGTERM. Prints the picture's path; returns 77 when no ordinary user can be had.
save_one_picture() {
  local who=$1 home=$2 window= status=0 w width
  mkdir -p "$home"
  if [ "$who" = user ]; then
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$support/run-as-user" "$home" "$game" \
      >"$work/game.log" 2>&1 &
  else
    (cd "$home" && HOME=$home SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec "$game") \
      >"$work/game.log" 2>&1 &
  fi
  game_pid=$!
  pids+=("$game_pid")
  # An error box (no sounds, no sound device) would stand alone before the game window shows.
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name '^Quorbel$' 2>/dev/null); do
      width=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
      [ "$width" = 640 ] && window=$w && break 2
      kill -0 "$game_pid" 2>/dev/null || break 2
      fail "a box of width $width stood before the game window (sounds not found?)"
    done
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" || status=$?
      # run-as-user's "skipped": no ordinary user can be had on this machine.
      [ "$status" -eq 77 ] || fail "the game ended early with $status: $(cat "$work/game.log")"
      return 77
    fi
    sleep 0.1
  done
  [ -n "$window" ] || fail "no game window appeared"

  # In the middle of the 1280 x 1024 screen, to a pixel or two (no window manager, no frame).
  eval "$(xdotool getwindowgeometry --shell "$window")"
  off_x=$((2 * X + WIDTH - 1280))
  off_y=$((2 * Y + HEIGHT - 1024))
  [ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ] ||
    fail "the game window stands at $X,$Y (${WIDTH}x$HEIGHT), not in the middle of the screen"

  # "BildSpeichern", the last entry of the menu bar, by the keyboard: Alt, Left, Return. There is
  # no window manager to give the window the focus.
  local before
  before=$(find "$home" -name '*.bmp' | wc -l)
  xdotool windowfocus --sync "$window"
  for key in alt Left Return; do
    xdotool key --window "$window" "$key"
    sleep 0.3
  done
  for _ in $(seq 50); do
    [ "$(find "$home" -name '*.bmp' -size +1k | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  kill -TERM "$game_pid"
  for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$game_pid" 2>/dev/null || fail "the installed game did not end on SIGTERM"
  [ "$(find "$home" -name '*.bmp' | wc -l)" -gt "$before" ] ||
    fail "no new picture: $(find "$home" | tr '\n' ' ')"
}

# Two runs of the installed game from one home folder: the second picture takes the next
# number, the first stays, and both lie in the user's pictures folder.
check_pictures() {
  local who=$1 home=$2 owner=$3 pictures=$2/Pictures/Quorbel first
  save_one_picture "$who" "$home" || return $?
  first=$(md5sum <"$pictures/Level1_0.bmp" 2>/dev/null) ||
    fail "no picture in the pictures folder: $(find "$home" | tr '\n' ' ')"
  save_one_picture "$who" "$home" || return $?
  [ -s "$pictures/Level1_1.bmp" ] || fail "the second run wrote no Level1_1.bmp: $(ls "$pictures")"
  [ "$(md5sum <"$pictures/Level1_0.bmp")" = "$first" ] || fail "the second run replaced Level1_0.bmp"
  [ "$(head -c 2 "$pictures/Level1_0.bmp")" = BM ] || fail "the picture is no bitmap"
  [ "$(stat -c %U "$pictures/Level1_0.bmp")" = "$owner" ] || fail "picture not $owner's"
  echo "install test: the game started by $owner from $home saved Level1_0.bmp and Level1_1.bmp in ${pictures#"$home"/}"
}

# The game under a virtual display, started from a home folder: as an ordinary user, and as the
# one running the test (root in CI), who may write into the installation prefix and still must
# not.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")
status=0
check_pictures user "$work/home" nobody || status=$?
if [ "$status" -eq 77 ]; then
  echo "install test: the game as an ordinary user is skipped: $(cat "$work/game.log")"
elif [ "$status" -ne 0 ]; then
  exit "$status"
fi
check_pictures self "$work/self-home" "$(id -un)"
written=$(find "$prefix" -name '*.bmp')
[ -z "$written" ] || fail "pictures written below the installation prefix: $written"

# With no sound server and a home folder the user may not write, the sound libraries SDL
# loads fail to make their folders there ("Failed to create secure directory ..."), also from
# SDL's device watch, which looks every five seconds: nothing of theirs reaches the terminal.
cat >"$work/read-only-home" <<'SCRIPT'
#!/usr/bin/env bash
chmod 555 "$HOME" && exec "$@"
SCRIPT
chmod 755 "$work/read-only-home"
mkdir -p "$work/read-only"
QT_QPA_PLATFORM=xcb "$support/run-as-user" "$work/read-only" "$work/read-only-home" "$game" \
  >"$work/sound.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
sleep 7
status=0
kill -TERM "$game_pid" 2>/dev/null || wait "$game_pid" || status=$?
wait "$game_pid" 2>/dev/null || true
chmod 755 "$work/read-only"
if [ "$status" -eq 77 ]; then
  echo "install test: the sound libraries' messages are not checked: $(cat "$work/sound.log")"
elif grep -E 'secure directory|ALSA lib|pulse' "$work/sound.log"; then
  fail "the sound libraries' messages reached the terminal: $(cat "$work/sound.log")"
fi

# The metainfo names the release of the newest changelog entry, on its date, and is valid
# AppStream where the validator is installed.
metainfo=$prefix/share/metainfo/io.github.quorbel.Quorbel.metainfo.xml
changelog=$(dirname "$0")/../../resources/debian/changelog
released=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$released\"/>" "$metainfo" ||
  fail "the metainfo does not name release $version of $released: $(grep '<release ' "$metainfo")"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "the metainfo is no valid AppStream: $(cat "$work/appstream.log")"
fi

# The Debian package of the same files, to Debian policy where lintian is installed.
if ! command -v lintian >/dev/null; then
  echo "install test: lintian is not installed; the package check is skipped"
  exit 0
fi
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/quorbel_*.deb)
dpkg-deb -f "$deb" Description | contains 'thirty more levels' ||
  fail "the package description does not say that thirty more levels come with the game"
dpkg-deb -f "$deb" Recommends | contains qt6-translations-l10n ||
  fail "the package does not recommend the German Qt texts"
! dpkg-deb -f "$deb" Depends | contains qt6-translations-l10n ||
  fail "the package requires the German Qt texts, which it only needs to recommend"
# Every tag lintian knows, down to the pedantic and experimental ones, as Debian's own checks
# run it; the German words its spelling lists take for typos are overridden in the package.
# lintian warns when run as root; as root with no ordinary user to be had it runs all the same.
lint=(lintian --pedantic -I -E "$deb")
status=0
"$support/run-as-user" "$work/lint" "${lint[@]}" >"$work/lintian.log" 2>&1 || status=$?
[ "$status" -ne 77 ] || { status=0; "${lint[@]}" >"$work/lintian.log" 2>&1 || status=$?; }
tags=$(grep -E '^[EWIPXCO]: ' "$work/lintian.log" || true)
[ "$hardening" = hardened ] || tags=$(grep -v ': hardening-' <<<"$tags" || true)
[ "$status" -eq 0 ] && [ -z "$tags" ] ||
  fail "lintian finds fault with $(basename "$deb"): $(cat "$work/lintian.log")"
echo "install test: lintian --pedantic -I -E reports nothing for $(basename "$deb")"
