#!/usr/bin/env bash
# The installed game, played through in a real X window under a window manager: the title, the
# demo starting by itself, a match driven from the keyboard, pause, the network box, full screen,
# help, English, and the options file that remembers it for the next start.
# Usage: played_through.sh BUILD_DIR SHOTS_DIR
set -euo pipefail
build=$1
shots=$2
work=$(mktemp -d)
rm -rf "$shots"
mkdir -p "$shots"
source "$(dirname "$0")/desktop.sh"
cleanup() {
  kill "${game:-}" 2>/dev/null || true
  stop_desktop
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null

# A stub desktop that records what it is asked to open.
mkdir -p "$work/stub"
cat >"$work/stub/xdg-open" <<STUB
#!/bin/sh
echo "\$1" >>"$work/opened"
STUB
chmod +x "$work/stub/xdg-open"
export PATH="$work/stub:$PATH" XDG_DATA_HOME="$work/data" HOME="$work/home"
export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled:
unset SDL_VIDEODRIVER

start_desktop

start_game() {
  "$work/prefix/bin/trompezula" &
  game=$!
  wait_for_game_window || fail "no window titled Trompezula"
  sleep 1
}
shot() { import -window "$window" "$shots/$1.png"; }
# The game's other top-level windows (its message box), as the window manager lists them.
other_windows() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
    [[ $((id)) != "$window" ]] && echo $((id))
  done
  return 0
}
# Whether two screenshots differ inside the ring (x 72..574, y 30..354 of the picture, under the
# 19-pixel menu bar).
ring_differs() {
  local n
  n=$(compare -metric AE -crop 503x325+72+49 "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true)
  [[ "${n%% *}" != 0 ]]
}
tap() { xdotool key --window "$window" "$1"; sleep "${2:-0.5}"; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; sleep 0.3; }

start_game
[[ -f "$work/data/trompezula/OPC" ]] || fail "the first start wrote no options file in the data folder"
[[ -f "$work/data/trompezula/ayuda.htm" ]] || fail "the launcher placed no help in the data folder"
shot title
shot title_again
ring_differs title title_again && fail "the title screen is not still"

echo "waiting for the demo to start by itself"
sleep 30
shot demo_1
sleep 1
shot demo_2
ring_differs title demo_1 || fail "the demo did not start after 30 seconds"
ring_differs demo_1 demo_2 || fail "the boxers do not move in the demo"

tap F2 1
shot match_start
hold Right 1.0
hold Down 0.8
shot match_moved
ring_differs match_start match_moved || fail "the arrow keys did not move the left boxer"
hold q 0.3
shot punched
ring_differs match_moved punched || fail "Q showed no punch"

tap p 0.3
shot paused_1
sleep 1
shot paused_2
ring_differs paused_1 paused_2 && fail "the pause did not hold the picture"
tap p 1
shot resumed
ring_differs paused_2 resumed || fail "P did not resume the match"

tap F4 1
box=$(other_windows | head -n1)
[[ -n "$box" ]] || fail "F4 showed no message box"
import -window "$box" "$shots/ja.png"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key --window "$box" Return
sleep 1
[[ -z "$(other_windows)" ]] || fail "OK did not close the box"
xdotool windowactivate --sync "$window" 2>/dev/null || true

tap F5 1.5
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1024x768' || fail "F5 did not fill the screen"
shot full_screen
tap F1 1
tap F5 1.5
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 640x499' || fail "F5 did not come back to the window"
grep -q 'ayuda.htm' "$work/opened" 2>/dev/null || fail "F1 did not ask the desktop to open ayuda.htm"

# Options > Idioma - Language > English, with the mouse on the menu bar.
xdotool mousemove --window "$window" 85 9 click 1
sleep 0.5
xdotool mousemove --window "$window" 110 67
sleep 0.6
xdotool mousemove --window "$window" 260 67
sleep 0.3
xdotool mousemove --window "$window" 260 84 click 1
sleep 0.5
shot english
tap Escape 0.5
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || fail "the game did not end with status 0"
[[ $(sed -n 4p "$work/data/trompezula/OPC" | tr -d '\r') == 0 ]] || fail "the options file does not say English"

start_game
shot second_start
[[ $(compare -metric AE -crop 640x19+0+0 "$shots/title.png" "$shots/second_start.png" null: 2>&1 || true) != 0 ]] ||
  fail "the second start does not show the English menu"
tap Escape 0.5
wait "$game"
echo "played through: title, demo, match, pause, network box, full screen, help, English"
