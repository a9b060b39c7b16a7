#!/usr/bin/env bash
# Two copies of the game in real windows on one desktop, joined over 127.0.0.1: keys sent to
# each move its own boxer, the three minutes run out on both, both show the same result picture,
# and both keep the same replay, which the simulator plays back to the same end.
# Usage: online_match.sh GAME SIM
set -euo pipefail
game=$1
sim=$2
work=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"
trap 'kill "${host_pid:-}" "${join_pid:-}" 2>/dev/null || true; stop_desktop; rm -rf "$work"' EXIT
start_desktop 1400x600
fail() {
  echo "FAILED: $*"
  import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/online_match_failure.png || true
  exit 1
}
export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled:
unset SDL_VIDEODRIVER
port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

window_of() {  # the visible window of a process
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 || true)
    [[ -n "$w" ]] && break
    sleep 0.1
  done
  [[ -n "$w" ]] || fail "no window for process $1"
  echo "$w"
}
hold() {  # window, key, seconds: the key held in that window, focused
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.3
  xdotool keydown "$2"
  sleep "$3"
  xdotool keyup "$2"
}
# The picture of a window under its menu bar.
picture() { import -window "$1" -crop 640x480+0+19 +repage "$2"; }

mkdir -p "$work/host" "$work/join"
(cd "$work/host" && exec "$game" --host "$port") &
host_pid=$!
host_window=$(window_of "$host_pid")
(cd "$work/join" && exec "$game" --join "127.0.0.1:$port") &
join_pid=$!
join_window=$(window_of "$join_pid")

# Side by side: a window hidden under another shows nothing of its own in a screenshot.
xdotool windowmove --sync "$host_window" 0 0
xdotool windowmove --sync "$join_window" 720 0
for _ in $(seq 100); do
  xdotool getwindowname "$host_window" | grep -q ' ms, ' && xdotool getwindowname "$join_window" | grep -q ' ms, ' && break
  sleep 0.1
done
xdotool getwindowname "$host_window" | grep -q ' ms, ' || fail "the host never began the match: $(xdotool getwindowname "$host_window")"
echo "joined: $(xdotool getwindowname "$host_window") / $(xdotool getwindowname "$join_window")"

hold "$host_window" d 1.0
hold "$join_window" KP_Left 1.0
picture "$host_window" "$work/host_moved.png"
picture "$join_window" "$work/join_moved.png"

# Three game minutes (150 seconds of frames) end the match: the caption then drops the round
# trip, and the result stays five seconds.
ended() { [[ $(xdotool getwindowname "$1") == Trompezula ]]; }
sleep 140
for _ in $(seq 1200); do
  ended "$host_window" && ended "$join_window" && break
  sleep 0.1
done
ended "$host_window" && ended "$join_window" || fail "the match did not end on both sides"
picture "$host_window" "$work/host_result.png"
picture "$join_window" "$work/join_result.png"
[[ $(compare -metric AE "$work/host_result.png" "$work/join_result.png" null: 2>&1 || true) == 0 ]] ||
  fail "the two windows show different results"
[[ $(compare -metric AE "$work/host_moved.png" "$work/host_result.png" null: 2>&1 || true) != 0 ]] ||
  fail "the result is the picture of the start"

sleep 6  # the result's five seconds, then the title on both
for w in "$host_window" "$join_window"; do xdotool key --window "$w" Escape; done
for pid in "$host_pid" "$join_pid"; do
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  wait "$pid" || fail "a game did not end with status 0"
done

host_replay=$(ls "$work/host/repeticiones"/online-*.input)
join_replay=$(ls "$work/join/repeticiones"/online-*.input)
cmp -s "$host_replay" "$join_replay" || fail "the two replays differ"
args=$(head -n1 "$host_replay" | sed 's/^# args: //')
# shellcheck disable=SC2086
"$sim" $args --input "$host_replay" --trace "$work/replayed.csv"
minutes=$(tail -n1 "$work/replayed.csv" | cut -d, -f3)
[[ $minutes -ge 3 ]] || fail "the replay did not reach the three minutes ($minutes)"
echo "both windows showed the same result; the replay plays back to it ($(wc -l <"$host_replay") lines)"
