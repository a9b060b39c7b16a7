#!/usr/bin/env bash
# The game started with stderr closed, in a real X window, with an options file it cannot read so
# that it has a line to say at start-up: the line must go nowhere, not into the X connection that
# would otherwise take stderr's number (the game then hangs before its window shows). The window
# shows, and the game ends with status 0 when asked to close.
#   closed_streams.sh path/to/trompezula
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"
clean_up_on_exit
export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled:
unset SDL_VIDEODRIVER
start_desktop

cd "$work" || exit 1
mkdir OPC
"$game" 2>&- &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Trompezula$' 2>/dev/null | head -n1 || true)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "FAIL: no window within 10 s"; exit 1; }
kill -TERM "$pid"
wait "$pid"
status=$?
pid=""
[[ $status == 0 ]] || { echo "FAIL: ended with status $status"; exit 1; }
echo "closed stderr: the window shows and the game closes"
