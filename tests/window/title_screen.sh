#!/usr/bin/env bash
# The built game in a real X window: the title screen shows, F7 shows the about screen, and
# Esc ends the program with exit status 0.
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"
trap 'stop_desktop; rm -rf "$work"' EXIT
start_desktop

cd "$work"
unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: "$game" &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Trompezula$' 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no window titled Trompezula"; exit 1; }
sleep 1

# The colour of one pixel of the window, as ImageMagick prints it.
pixel() { import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}'; }

geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q 'Geometry: 640x499' <<<"$geometry" || { echo "window is not 640 by 480 under a menu bar"; exit 1; }

import -window "$window" "$work/title.png"
menu=19
[[ $(pixel 60 $((menu + 240))) == "#000000" ]] || { echo "left of the title picture is not black"; exit 1; }
title_pixel=$(pixel 330 $((menu + 200)))
[[ "$title_pixel" != "#000000" ]] || { echo "no title picture"; exit 1; }

xdotool key --window "$window" F7
sleep 0.5
about_pixel=$(pixel 330 $((menu + 200)))
[[ "$about_pixel" != "$title_pixel" ]] || { echo "F7 did not show the about screen"; exit 1; }
[[ $(pixel 520 $((menu + 240))) == "#000000" ]] || { echo "right of the about picture is not black"; exit 1; }

xdotool key --window "$window" Escape
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid
echo "title $title_pixel, about $about_pixel, closed with status 0"
