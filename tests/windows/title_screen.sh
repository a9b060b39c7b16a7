#!/usr/bin/env bash
# The Windows build in a real X window under Wine, run from a folder whose name has a space and a
# letter beyond ASCII: the title screen shows, F1 asks the desktop to open the help beside the
# program, in a two-player match D walks the left boxer (keys are read by their place on the
# keyboard), Esc ends it with exit status 0, and the options file it leaves has Windows line ends.
# Usage: title_screen.sh FOLDER_WITH_TROMPEZULA_EXE SHOTS_FOLDER (Wine's WINEPREFIX, a prefix of
# its own, set up by the caller)
set -euo pipefail
folder=$(realpath "$1")
shots=$(realpath -m "$2")
work=$(mktemp -d)
mkdir -p "$shots"
source "$(dirname "$0")/../window/desktop.sh"
cleanup() {
  wineserver --kill 2>/dev/null || true
  stop_desktop
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  import -window root "$shots/wine-failure.png" 2>/dev/null || true
  exit 1
}

# Every Windows with a web browser opens .htm files with it; a Wine folder without Wine's own
# browser engine lacks the association. Wine hands the page on to the desktop, here a stub that
# records what it is asked to open.
wine reg add 'HKCR\.htm' /ve /d htmlfile /f >/dev/null
mkdir -p "$work/desktop"
printf '#!/bin/sh\necho "$1" >>"%s/opened"\n' "$work" >"$work/desktop/xdg-open"
chmod +x "$work/desktop/xdg-open"
export PATH="$work/desktop:$PATH" LC_ALL=C.UTF-8

# Wine's session keeps the display it started with: wait for a headless one to end first.
wineserver --wait
start_desktop

# The game runs from a copy of its folder, as a player's unpacked zip would.
mkdir -p "$work/Ana María"
cp -r "$folder" "$work/Ana María/Trompezula"
cd "$work/Ana María/Trompezula"
unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy wine trompezula.exe &
game=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --name '^Trompezula$' 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || fail "no window titled Trompezula"
sleep 2

# The colour of one pixel of the window, as ImageMagick prints it.
pixel() { import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}'; }

import -window "$window" "$shots/wine-title.png"
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q 'Geometry: 640x499' <<<"$geometry" || fail "window is not 640 by 480 under a menu bar"
menu=19
[[ $(pixel 60 $((menu + 240))) == "#000000" ]] || fail "left of the title picture is not black"
title_pixel=$(pixel 330 $((menu + 200)))
[[ "$title_pixel" != "#000000" ]] || fail "no title picture"

xdotool key --window "$window" F1
for _ in $(seq 100); do [[ -s "$work/opened" ]] && break; sleep 0.1; done
opened=$(cat "$work/opened" 2>/dev/null || true)
[[ $opened == "file://$work/Ana%20Mar%C3%ADa/Trompezula/ayuda.htm" ]] || fail "F1 opened '$opened', not the help"

# The ring, above the clock: in a two-player match only the players move the boxers.
ring() { import -window "$window" -crop "640x300+0+$menu" "$work/$1.png"; }
xdotool key --window "$window" F3
sleep 2
ring match_start
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool keydown d
sleep 1.5
xdotool keyup d
ring match_walked
[[ $(compare -metric AE "$work/match_start.png" "$work/match_walked.png" null: 2>&1 || true) != 0 ]] ||
  fail "D did not walk the left boxer"

xdotool key --window "$window" Escape
status=0
wait $game || status=$?
[[ $status -eq 0 ]] || fail "the game ended with status $status"

[[ -f OPC ]] || fail "no OPC written"
# Four numbers, each on a line of its own ended by CR LF, as Windows programs write text.
[[ $(grep -c $'^-\\?[0-9]\\+\r$' OPC) -eq 4 && $(wc -l <OPC) -eq 4 &&
   $(tail -c2 OPC | od -An -tx1 | tr -d ' \n') == 0d0a ]] || fail "OPC is not four lines ending in CR LF: $(od -c OPC)"
echo "title $title_pixel, F1 opened the help, D walked, closed with status 0, OPC of four lines ending in CR LF"
