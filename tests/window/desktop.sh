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
