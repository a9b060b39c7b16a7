#!/usr/bin/env bash
# The built game in a real X window on a desktop without a GPU (Xvfb): it loads no OpenGL, and
# after a demo whose frames reach the window in parts and a menu opened over the picture and
# closed, the about screen shows exactly as it does on a fresh start.
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"
clean_up_on_exit
start_desktop

cd "$work"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
HOME="$work" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: "$game" &
pid=$!
wait_for_game_window
sleep 1

pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}'; }
tap() { xdotool key --window "$window" "$1"; sleep 0.5; }

tap F7
import -window "$window" "$work/about_fresh.png"

tap F6
sleep 2
# Juego, opened over the left of the ring, where the picture is black, then closed by a click on
# the ring.
xdotool mousemove --window "$window" 25 9 click 1
sleep 0.5
import -window "$window" "$work/menu_open.png"
[[ $(pixel "$work/menu_open.png" 20 45) != "#000000" ]] || { echo "the menu did not open over the picture"; exit 1; }
xdotool mousemove --window "$window" 400 300 click 1
sleep 1
tap F7
import -window "$window" "$work/about_after_demo.png"

differing=$(compare -metric AE "$work/about_fresh.png" "$work/about_after_demo.png" null: 2>&1 || true)
[[ "$differing" == 0 ]] || { echo "after the demo and the menu, $differing pixels differ from the fresh about screen"; exit 1; }

# An OpenGL context brings GL's dispatch libraries; the GL and EGL drivers that the sanitizers'
# leak check preloads do not.
if grep -E 'libGL\.so|libGLX|libEGL\.so' "/proc/$pid/maps" >/dev/null; then
  echo "OpenGL is loaded:"
  grep -oE '[^ ]*(libGL\.so|libGLX|libEGL\.so)[^ ]*' "/proc/$pid/maps" | sort -u
  exit 1
fi

tap Escape
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"
echo "no OpenGL; the about screen after a demo and a menu is the fresh one, pixel for pixel"
