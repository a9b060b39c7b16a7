#!/usr/bin/env bash
# The built game in a real X window: a match ends, its result stays on the screen while the window
# stays alive, and the window manager's close ends the program at once (options saved) rather
# than after the five seconds of the result.
# Usage: result_hold.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"
clean_up_on_exit
start_desktop
fail() { echo "FAILED: $*"; exit 1; }

cd "$work"
# A computer of absurd strength (as a hand-edited options file may ask) knocks the player out
# with its first punch, some seven seconds into the match.
printf '1\r\n100\r\n0\r\n1\r\n' >OPC
unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: "$game" &
pid=$!
wait_for_game_window || fail "no window titled Trompezula"
sleep 1
import -window "$window" "$work/title.png"
xdotool key --window "$window" F2

# The result is the first still picture after the match began: during play the computer walks
# and the clock's colon blinks every second, so two shots in a row never match.
still=0
previous=""
for i in $(seq 200); do
  sleep 0.3
  import -window "$window" "$work/shot$i.png"
  if [[ -n "$previous" ]] && [[ $(compare -metric AE "$previous" "$work/shot$i.png" null: 2>&1 || true) == 0 ]]; then
    still=$((still + 1))
    [[ $still -ge 1 ]] && break
  else
    still=0
  fi
  previous="$work/shot$i.png"
done
[[ $still -ge 1 ]] || fail "the match never came to a still result"
[[ $(compare -metric AE "$work/title.png" "$previous" null: 2>&1 || true) != 0 ]] || fail "the title came back at once"
kill -0 "$pid" 2>/dev/null || fail "the game ended on its own"

# Some of the result's five seconds have gone; the window manager closes the window.
closed_at=$(date +%s%N)
wmctrl -i -c "$window"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
kill -0 "$pid" 2>/dev/null && fail "the game still runs after the window was closed"
took=$((($(date +%s%N) - closed_at) / 1000000))
wait "$pid" || fail "the game did not end with status 0"
[[ $took -lt 1500 ]] || fail "the close took $took ms: it waited for the result to end"
[[ $(tr -d '\r' <OPC | paste -sd' ') == "1 100 0 1" ]] || fail "the options were not saved: $(cat -v OPC)"
echo "result held, closed by the window manager in $took ms, options saved"
