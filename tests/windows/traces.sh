#!/usr/bin/env bash
# The game is the same on Windows: the simulator built for Windows, run under Wine, writes byte
# for byte the traces the Linux build writes for the same seed and input, for every match of the
# golden tests (demos, one-player and two-player scripts).
# Usage: traces.sh WINDOWS_BUILD LINUX_BUILD (the Linux one is configured and built here; the
# caller sets up Wine's WINEPREFIX)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
windows_sim=$(realpath "$1")/src/sim/trompezula-sim.exe
linux_build=$(realpath -m "$2")
shopt -s nullglob
inputs=("$root"/tests/golden/*.input)
[[ ${#inputs[@]} -gt 0 ]] || { echo "traces.sh: no input scripts in tests/golden" >&2; exit 1; }

cmake -S "$root" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROMPEZULA_TESTS=OFF \
  -DTROMPEZULA_BENCH=OFF >/dev/null
cmake --build "$linux_build" --target trompezula-sim >/dev/null
linux_sim=$linux_build/src/sim/trompezula-sim

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for input in "${inputs[@]}"; do
  # The first line says how the match is played: "# args: MODE [OPTION VALUE]..."
  read -r first <"$input"
  read -ra args <<<"${first#"# args: "}"
  name=$(basename "$input" .input)
  cp "$input" script
  "$linux_sim" "${args[@]}" --input script --trace linux.csv
  (unset DISPLAY; wine "$windows_sim" "${args[@]}" --input script --trace windows.csv)
  cmp linux.csv windows.csv || { echo "FAILED: $name: the Windows trace differs from the Linux one"; exit 1; }
  echo "$name: $(wc -l <linux.csv) lines, the same on Windows"
done
