#!/usr/bin/env bash
# The built game where no display can be opened: it says so in one line on stderr and ends with
# status 1, leaving the options file as it was.
set -uo pipefail
game=$1
work=$(mktemp -d)
kept=$(mktemp)
trap 'rm -rf "$work" "$kept"' EXIT
cd "$work" || exit 1

printf '3\r\n2\r\n1\r\n0\r\n' | tee OPC >"$kept"
SDL_VIDEODRIVER=no-such-display SDL_AUDIODRIVER=dummy "$game" 2>err.txt
status=$?
cat err.txt
[[ $status == 1 ]] || { echo "FAIL: ended with status $status, not 1"; exit 1; }
[[ $(wc -l <err.txt) == 1 ]] || { echo "FAIL: not one line on stderr"; exit 1; }
grep -q 'display' err.txt || { echo "FAIL: the line does not name the display"; exit 1; }
cmp -s OPC "$kept" || { echo "FAIL: the options file changed"; exit 1; }
[[ $(ls -A) == $'OPC\nerr.txt' ]] || { echo "FAIL: files left behind: $(ls -A | tr '\n' ' ')"; exit 1; }
echo "no display: one line, status 1, options kept"
