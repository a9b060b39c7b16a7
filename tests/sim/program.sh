#!/usr/bin/env bash
# The trompezula-sim program as a script sees it: exit codes 0, 1 and 2 with one line on stderr,
# a trace on stdout, and no file left behind but those it was given.
#   program.sh path/to/trompezula-sim
set -uo pipefail
sim=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

# expect CODE ARGS...: runs the simulator, checks its exit code, and that stderr is empty (0) or
# one line (otherwise).
expect() {
  local want=$1
  shift
  "$sim" "$@" >out.txt 2>err.txt
  local got=$?
  local lines
  lines=$(wc -l <err.txt)
  if [[ $got != "$want" ]] || { [[ $want == 0 ]] && [[ $lines != 0 ]]; } || { [[ $want != 0 ]] && [[ $lines != 1 ]]; }; then
    echo "FAIL: trompezula-sim $* gave $got (wanted $want) with $lines line(s) on stderr:" >&2
    cat err.txt >&2
    failed=1
  fi
}

expect 0 demo --frames 3 --trace -
if [[ $(wc -l <out.txt) != 4 ]] || ! head -n1 out.txt | grep -q '^frame,tiempo,minutos,j_x,'; then
  echo "FAIL: the trace on stdout is not a header and three rows" >&2
  failed=1
fi
expect 2
expect 2 demo --seed 4294967296
grep -q 'usage: trompezula-sim' err.txt || { echo "FAIL: no usage line" >&2; failed=1; }
expect 1 one --input missing.txt
grep -q 'missing.txt' err.txt || { echo "FAIL: the message does not name missing.txt" >&2; failed=1; }
printf '1 39\n1 40\n' >bad.txt
expect 1 one --input bad.txt
grep -q 'bad.txt:2' err.txt || { echo "FAIL: the message does not name bad.txt:2" >&2; failed=1; }

# A whole demo, with a shot: only the files named are written (no options file).
rm -f ./*.txt
expect 0 demo --trace t.csv --shot 3002:end.bmp
rm -f out.txt err.txt
left=$(ls -A | tr '\n' ' ')
if [[ $left != "end.bmp t.csv " ]]; then
  echo "FAIL: files left behind: $left" >&2
  failed=1
fi
exit $failed
