#!/usr/bin/env bash
# The game is the same on every platform: the simulator built for another one (Windows under
# Wine, WebAssembly under node) writes byte for byte the traces the Linux build writes for the
# same seed and input, for every match of the golden tests (demos, one-player and two-player
# scripts).
# Usage: same_traces.sh LINUX_BUILD PLATFORM SIMULATOR_COMMAND...
# (the Linux build is configured and built here; the command runs the other platform's simulator)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
linux_build=$(realpath -m "$1")
platform=$2
shift 2
other_sim=("$@")
shopt -s nullglob
inputs=("$root"/tests/golden/*.input)
[[ ${#inputs[@]} -gt 0 ]] || { echo "same_traces.sh: no input scripts in tests/golden" >&2; exit 1; }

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
  "${other_sim[@]}" "${args[@]}" --input script --trace other.csv
  cmp linux.csv other.csv || { echo "FAILED: $name: the $platform trace differs from the Linux one"; exit 1; }
  echo "$name: $(wc -l <linux.csv) lines, the same on $platform"
done
