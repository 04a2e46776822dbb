#!/usr/bin/env bash
# Keys reach the game after every dialog, under a real window manager: the game runs under a
# virtual X display with openbox, and xdotool types as a player does (to whatever window has
# the focus). After the help window, "Über", a message box, the password dialog and the file
# dialog are closed, the next arrow key must move Quorbel (the playfield changes) and Escape
# must start the level again (the playfield is as at the start).
# Usage: keys-after-dialogs.sh GAME. Exit 77 (skipped) without Xvfb, openbox, xdotool, xprop or
# ImageMagick's import.
set -euo pipefail
game=$1
for tool in Xvfb openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "keys after dialogs: skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "keys after dialogs: $*"
  [ -z "${QUORBEL_SHOT:-}" ] || import -window root "$QUORBEL_SHOT" || true
  exit 1
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
  fail "openbox did not start: $(cat "$work/openbox.log")"

# Started from a folder without sounds, so that the start shows its error box ("File not
# found.") before the game window: the first box of all, closed with Return.
mkdir -p "$work/home"
(cd "$work/home" && HOME=$work/home SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec "$game") \
  >"$work/game.log" 2>&1 &
pids+=($!)
game_pid=$!
# The window named Quorbel that is WIDTH pixels wide, or nothing after five seconds.
find_window() {
  local w
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name '^Quorbel$' 2>/dev/null); do
      if [ "$1" = box ] && [ "$(width_of "$w")" != 640 ] || [ "$(width_of "$w")" = "$1" ]; then
        echo "$w"
        return 0
      fi
    done
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
    sleep 0.1
  done
}
width_of() {
  xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}
box=$(find_window box)
[ -n "$box" ] || fail "no error box at the start"
for _ in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ] && break; sleep 0.1; done
xdotool key Return
window=$(find_window 640)
[ -n "$window" ] || fail "no game window appeared"

# The playfield: the 640 x 384 pixels above the strip of 20 walls and the status bar.
height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
playfield() {
  import -window "$window" -crop "640x384+0+$((height - 405))" +repage rgb:- | md5sum
}
# Waits until the playfield is (`same`) or is not (`other`) the picture SHOT.
wait_for() {
  local want=$1 shot=$2
  for _ in $(seq 40); do
    local now
    now=$(playfield)
    if [ "$want" = same ] && [ "$now" = "$shot" ]; then return 0; fi
    if [ "$want" = other ] && [ "$now" != "$shot" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}
keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.5
  done
}
start=$(playfield)
wait_for same "$start" || fail "the playfield does not stand still at the start"

# After the dialog that the keys CLOSE...: Down moves Quorbel, Escape lays the level again.
after() {
  local what=$1
  shift
  keys "$@"
  # The dialog is gone: nothing stands over the playfield any more.
  wait_for same "$start" || fail "after $what the playfield is not shown as at the start"
  xdotool key Down
  wait_for other "$start" || fail "after $what the arrow key did not reach the game"
  xdotool key Escape
  wait_for same "$start" || fail "after $what Escape did not reach the game"
  echo "keys after dialogs: the keys reach the game after $what"
}

printf 'kein Level\r\n' >"$work/kaputt.lvl"
after "the start's error box"
after "the help window, closed with Escape" alt+h Return Escape
after "the help window, closed by the window manager" alt+h Return alt+F4
after "„Über“" alt+h Down Return Return
# Escape does not close the password dialog (no button cancels); its close box does.
after "the password dialog, closed by the window manager" alt+l x alt+F4
after "the password dialog with a wrong password" alt+l ctrl+a x y Return
after "the file dialog, cancelled" alt+d l Escape
# A file that holds no levels: the file dialog, then the message box that refuses it.
keys alt+d l
xdotool type --delay 20 "$work/kaputt.lvl"
after "the message box of a refused file" Return Return

# The same with the editor open beside the game: a closed dialog hands the keys back to the
# game, not to the editor, which the window manager saw active last.
keys alt Left Left Return
editor=
for _ in $(seq 50); do
  editor=$(xdotool getactivewindow 2>/dev/null || true)
  [ -n "$editor" ] && [ "$editor" != "$window" ] && break
  sleep 0.1
done
[ "$editor" != "$window" ] || fail "the editor did not open"
xdotool windowactivate --sync "$window"
after "the help window, with the editor open" alt+h Return Escape
after "„Über“, with the editor open" alt+h Down Return Return
after "the password dialog, with the editor open" alt+l ctrl+a x y Return
after "the file dialog, with the editor open" alt+d l Escape
# A change in the editor, then the game closed: the editor's question, answered "Abbrechen"
# (Escape), keeps the program open, and the keys go to the game again.
xdotool windowactivate --sync "$editor"
xdotool mousemove --window "$editor" 120 160 click 1
sleep 0.3
xdotool windowactivate --sync "$window"
after "the editor's question on closing, cancelled" alt+F4 Escape
kill -0 "$game_pid" || fail "the game ended: $(cat "$work/game.log")"
