#!/usr/bin/env bash
# The built game where no display can be reached: it says so in one line on stderr and ends at
# once with status 1, leaving the options file as it was. SDL's drivers that show nothing run
# the game only when SDL_VIDEODRIVER names them.
set -uo pipefail
game=$(realpath "$1")
source "$(dirname "$0")/game_process.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() {
  echo "FAIL ($1): $2"
  failed=1
}

# A session's runtime folder, where Wayland looks for its socket (without one, libwayland prints
# a line of its own).
export XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
stored=$'3\r\n2\r\n1\r\n0\r\n'

# A display number no X server listens on.
free=5000
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]]; do free=$((free + 1)); done

# case NAME ENVIRONMENT...: the game in that environment (added to the one above).
no_display_cases=(
  "no DISPLAY"
  "empty DISPLAY|DISPLAY="
  "DISPLAY naming no server|DISPLAY=:$free"
  "X11 asked for, with no DISPLAY|SDL_VIDEODRIVER=x11"
  "a driver that does not exist|SDL_VIDEODRIVER=no-such-display"
)
for row in "${no_display_cases[@]}"; do
  name=${row%%|*}
  settings=()
  [[ $row == *"|"* ]] && read -r -a settings <<<"${row#*|}"
  printf '%s' "$stored" >OPC
  env "${settings[@]}" timeout 10 "$game" 2>err.txt
  status=$?
  cat err.txt
  if [[ $status == 124 ]]; then fail "$name" "still running after 10 s"; continue; fi
  [[ $status == 1 ]] || fail "$name" "ended with status $status, not 1"
  [[ $(wc -l <err.txt) == 1 ]] || fail "$name" "not one line on stderr"
  grep -q 'display' err.txt || fail "$name" "the line does not name the display"
  cmp -s OPC <(printf '%s' "$stored") || fail "$name" "the options file changed"
  [[ $(ls -A) == $'OPC\nerr.txt' ]] || fail "$name" "files left behind: $(ls -A | tr '\n' ' ')"
done

# Asked for by name, alone or in a list, the drivers that show nothing run the game, which closes
# as a window does when it is asked to end.
for driver in offscreen dummy x11,offscreen; do
  rm -f OPC
  SDL_VIDEODRIVER=$driver "$game" 2>err.txt &
  pid=$!
  if ! await_close_handler "$pid"; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    fail "SDL_VIDEODRIVER=$driver" "the game did not start, and ended with status $?: $(cat err.txt)"
    continue
  fi
  kill -TERM "$pid"
  wait "$pid"
  status=$?
  [[ $status == 0 ]] || fail "SDL_VIDEODRIVER=$driver" "ended with status $status after being asked to close"
  [[ -s err.txt ]] && fail "SDL_VIDEODRIVER=$driver" "printed: $(cat err.txt)"
  cmp -s OPC <(printf '1\r\n1\r\n0\r\n1\r\n') || fail "SDL_VIDEODRIVER=$driver" "no first run's options file"
done

[[ $failed == 0 ]] && echo "no display: one line, status 1, options kept; asked-for drivers run"
exit $failed
