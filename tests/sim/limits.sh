#!/usr/bin/env bash
# trompezula-sim under a file-size limit of zero, reading its script from a pipe, and started with
# stderr closed: a write that meets the limit is reported in one line with status 1
# (the program is not killed by SIGXFSZ), a script need not be a file, and an error line never
# lands in a file the simulator writes.
#   limits.sh path/to/trompezula-sim
set -uo pipefail
sim=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

# CODE WANTED-IN-STDERR ARGS...: the simulator under a zero file size; stderr goes through a pipe,
# which the limit does not stop.
limited() {
  local want=$1 said=$2
  shift 2
  (ulimit -f 0 && exec "$sim" "$@") 2>&1 >/dev/null | cat >err.txt
  local got=${PIPESTATUS[0]}
  if [[ $got != "$want" || $(wc -l <err.txt) != 1 ]] || ! grep -q "$said" err.txt; then
    echo "FAIL: trompezula-sim $* under a zero file size gave $got (wanted $want) and printed:"
    cat err.txt
    failed=1
  fi
}
limited 1 'cannot write trace t.csv' demo --frames 10 --trace t.csv
limited 1 'cannot write shot s.bmp' demo --frames 2 --shot 1:s.bmp

"$sim" two --frames 3 --trace - --input <(printf '1 37\n2 39\n') >out.txt 2>err.txt
status=$?
if [[ $status != 0 || $(wc -l <out.txt) != 4 ]]; then
  echo "FAIL: a script from a pipe gave $status:"
  cat err.txt
  failed=1
fi

# Started with stderr closed, its error line goes nowhere rather than into the trace file, which
# the system would otherwise give stderr's number.
rm -f t.csv
"$sim" demo --frames 3 --trace t.csv --shot 9:late.bmp 2>&-
status=$?
if [[ $status != 1 ]] || [[ $(wc -l <t.csv) != 4 ]] || grep -q trompezula-sim t.csv; then
  echo "FAIL: with stderr closed, the simulator gave $status and wrote this trace:"
  cut -c1-60 t.csv
  failed=1
fi

[[ $failed == 0 ]] && echo "trompezula-sim: writes refused by a file-size limit are reported; scripts come from pipes; a closed stderr takes no file's place"
exit $failed
