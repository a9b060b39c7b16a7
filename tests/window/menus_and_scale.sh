#!/usr/bin/env bash
# The built game in a real X window: its menus hold the keyboard (Esc closes one level and the
# game runs on; F10 and a lone Alt open the bar), a match waits while a menu is open, the caption
# says when the game is paused, and a larger window shows the picture at twice its size, centred
# on black. On a 2160-line desktop the window opens at three times its size.
# Usage: menus_and_scale.sh GAME SHOTS_FOLDER
set -euo pipefail
game=$1
shots=$2
work=$(mktemp -d)
mkdir -p "$shots"
source "$(dirname "$0")/desktop.sh"
trap 'kill "${pid:-}" 2>/dev/null || true; stop_desktop; cp "$work"/*.png "$shots"/ 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

start_game() {
  SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: "$game" &
  pid=$!
  wait_for_game_window || fail "no window titled Trompezula"
  sleep 1
}
# The colour of one pixel of the window, as ImageMagick prints it.
pixel() { import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}'; }
shot() { import -window "$window" "$1"; }
same() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }
# The clock and both healths, below the ring.
scoreboard() { import -window "$window" -crop 640x90+0+$((menu + 385)) "$1"; }
key() { xdotool key --window "$window" "$@"; sleep 0.3; }
lit="#3378D7"
menu=19

cd "$work"
unset SDL_VIDEODRIVER
start_desktop 1600x1200
start_game
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 640x499"* ]] || fail "not 640 by 480 under its bar on a 1200-line desktop"

# F10 lights the bar's first menu; Esc lets go; a lone Alt does the same.
key F10
[[ $(pixel 8 5) == "$lit" ]] || fail "F10 did not light the bar"
key Escape
[[ $(pixel 8 5) != "$lit" ]] || fail "Esc did not let go of the bar"
kill -0 "$pid" 2>/dev/null || fail "Esc on the bar ended the game"
key alt
[[ $(pixel 8 5) == "$lit" ]] || fail "a lone Alt did not light the bar"
key Escape

# A match waits behind an open menu; Esc closes the menu one level at a time and it goes on.
key F2
sleep 2
xdotool mousemove --window "$window" 30 8 click 1
sleep 0.5
shot "$shots/menu-open.png"
scoreboard "$work/frozen1.png"
sleep 2.5
scoreboard "$work/frozen2.png"
same "$work/frozen1.png" "$work/frozen2.png" || fail "the clock ran on behind the open menu"
key Right Right
shot "$shots/submenu-open.png"
key Escape
key Escape
kill -0 "$pid" 2>/dev/null || fail "Esc with a menu open ended the game"
[[ $(pixel 60 2) == "$lit" ]] || fail "after two Escs the bar should still be lit on its second menu"
key Escape
moved=0
for _ in $(seq 20); do
  sleep 0.5
  scoreboard "$work/running.png"
  same "$work/frozen1.png" "$work/running.png" || { moved=1; break; }
done
[[ $moved == 1 ]] || fail "the match did not go on once the menu closed"

# P pauses, and the caption says so.
key p
[[ $(xdotool getwindowname "$window") == "Trompezula - pausa" ]] || fail "caption while paused: $(xdotool getwindowname "$window")"
key p
[[ $(xdotool getwindowname "$window") == "Trompezula" ]] || fail "caption after the pause: $(xdotool getwindowname "$window")"

# Back to the title, then a window twice as large: the same picture, doubled, centred on black.
key F7
key F7
shot "$work/small.png"
xdotool windowsize --sync "$window" 1400 1040
sleep 1
shot "$shots/twice.png"
bar=$((2 * menu))
top=$((bar + (1040 - bar - 960) / 2))
left=$(((1400 - 1280) / 2))
[[ $(pixel $((left - 5)) 500) == "#000000" ]] || fail "no black left of the doubled picture"
for point in "330 200" "200 300" "450 420"; do
  read -r x y <<<"$point"
  small=$(convert "$work/small.png" -crop "1x1+$x+$((menu + y))" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}')
  for dx in 0 1; do
    [[ $(pixel $((left + 2 * x + dx)) $((top + 2 * y + dx))) == "$small" ]] ||
      fail "picture pixel ($x, $y) is not doubled at ($((left + 2 * x + dx)), $((top + 2 * y + dx)))"
  done
done
key F10
[[ $(pixel 16 10) == "$lit" ]] || fail "the bar is not drawn at twice its size"
key Escape
key Escape
wait "$pid" || fail "the game did not end with status 0"
stop_desktop

# A high-resolution desktop: the window opens three times as large.
start_desktop 3840x2160
start_game
geometry=$(xdotool getwindowgeometry "$window")
[[ $geometry == *"Geometry: 1920x1497"* ]] || fail "on a 2160-line desktop: $geometry"
key F10 Down
shot "$shots/three-times.png"
key Escape Escape Escape
wait "$pid" || fail "the game did not end with status 0"
echo "menus held the keyboard and the match, the pause showed, the window scaled by 2 and opened at 3"
