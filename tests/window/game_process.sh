# Sourced by the tests that start the game and then ask it to close with SIGTERM.

# await_close_handler PID: waits until the process handles SIGTERM itself, as SDL does from its
# start-up on, so that a TERM then asks the game to close rather than killing it (under the
# sanitizers the start takes seconds). Fails when the process ends first, or after 30 s.
await_close_handler() {
  local caught
  for _ in $(seq 300); do
    caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
    [[ -n $caught ]] || return 1
    (((16#$caught >> 14) & 1)) && return 0
    sleep 0.1
  done
  return 1
}
