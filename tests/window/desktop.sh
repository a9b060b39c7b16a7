# Sourced by the real-window tests: a virtual X screen (1024x768 unless a size is given) on a
# free display number, with a window manager (full screen and window placement need one).
start_desktop() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -s "$number_file" ]] && break; sleep 0.05; done
  DISPLAY=:$(tr -d '\n' <"$number_file")
  export DISPLAY
  rm -f "$number_file"
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
}

stop_desktop() { kill "${wm:-}" "${xvfb:-}" 2>/dev/null || true; }

# Waits up to ten seconds for the game's window to show and activates it; its id is left in
# $window. Fails when none shows.
wait_for_game_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Trompezula$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || { echo "no window titled Trompezula" >&2; return 1; }
  xdotool windowactivate --sync "$window" 2>/dev/null || true
}

# Ends the game ($pid, once started), the desktop and the work folder ($work) when the script
# ends, however it ends.
clean_up_on_exit() { trap 'kill "${pid:-}" 2>/dev/null || true; stop_desktop; rm -rf "$work"' EXIT; }
