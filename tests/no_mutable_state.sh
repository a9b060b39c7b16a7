#!/usr/bin/env bash
# The game's code keeps no mutable state of its own at namespace scope or in statics: everything
# that decides a match lives in the match value, and everything else in the window that owns it.
# Reads the symbols of the given static libraries and fails on any object in writable data.
#   no_mutable_state.sh LIBRARY...
set -euo pipefail
found=0
for library in "$@"; do
  # sysv format: name | value | class | type | size | line | section
  writable=$(nm -C -f sysv "$library" | awk -F'|' '
    $3 ~ /^ *[bBdD] *$/ && $7 !~ /rel\.ro/ {
      name = $1; sub(/ +$/, "", name)
      # The standard library plants its stream initialiser in every file that includes <iostream>.
      if (name != "std::__ioinit") print "  " name " (" $7 ")"
    }')
  if [[ -n "$writable" ]]; then
    echo "$(basename "$library") holds mutable state:" >&2
    echo "$writable" >&2
    found=1
  fi
done
exit $found
