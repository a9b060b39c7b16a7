#!/usr/bin/env bash
# Two copies of trompezula-sim play one two-player match over UDP on this machine, each with its
# own side's keys from a golden match's script: both traces are the same, byte for byte, and the
# same as the simulator's offline run of the whole script. Then an IPv6 address, a call that
# nobody answers, and a host that is gone.
# Usage: two_peers.sh TROMPEZULA_SIM GOLDEN_DIR
set -euo pipefail
sim=$1
golden=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*"; exit 1; }
frames=600

# The golden match's script, split by side: the left player's keys, and the rest (the right
# player's keypad and joystick).
awk '{ sub(/#.*/, ""); if (NF == 0) next;
       l = $1; r = $1
       for (i = 2; i <= NF; i++) if ($i ~ /^(87|83|65|68|78|77)$/) l = l " " $i; else r = r " " $i
       print l > "left.txt"; print r > "right.txt" }' "$golden/two_players_joystick_knock_out.input"

free_port() { python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

play() {  # host address to join, port
  "$sim" two --host "$2" --frames "$frames" --input left.txt --trace host.csv 2>host.err &
  host=$!
  sleep 0.3
  timeout 60 "$sim" two --join "$1" --frames "$frames" --input right.txt --trace join.csv 2>join.err ||
    fail "the joiner ended badly: $(cat join.err)"
  timeout 60 tail --pid="$host" -f /dev/null || true
  wait "$host" || fail "the host ended badly: $(cat host.err)"
  cmp -s host.csv join.csv || fail "the two sides' traces differ"
  cmp -s host.csv offline.csv || fail "the online match is not the offline match of the same commands"
}

"$sim" two --frames "$frames" --input "$golden/two_players_joystick_knock_out.input" --trace offline.csv
[[ $(wc -l <offline.csv) -eq $((frames + 1)) ]] || fail "the offline run is short"

port=$(free_port)
play "127.0.0.1:$port" "$port"
echo "IPv4: $frames frames, both traces and the offline one the same"

# The network library speaks IPv4 only: an IPv6 address is refused in one plain line.
if "$sim" two --join "[::1]:7460" 2>err.txt; then fail "an IPv6 address was called"; fi
grep -q 'IPv4 addresses and names only' err.txt || fail "unexpected message: $(cat err.txt)"

# Nobody answers: one line, status 1, within the ten seconds allowed and a little more.
port=$(free_port)
start=$(date +%s)
if timeout 30 "$sim" two --join "127.0.0.1:$port" 2>err.txt; then fail "a call nobody answered succeeded"; fi
[[ $(wc -l <err.txt) -eq 1 ]] && grep -q 'no other player within 10 s' err.txt || fail "unexpected message: $(cat err.txt)"
[[ $(($(date +%s) - start)) -le 15 ]] || fail "the call took too long to give up"

# The host goes away mid-match: the joiner says the connection is lost, within seconds.
port=$(free_port)
"$sim" two --host "$port" --input left.txt 2>/dev/null &
host=$!
sleep 0.3
timeout 30 "$sim" two --join "127.0.0.1:$port" --input right.txt 2>err.txt &
joiner=$!
sleep 2
kill -9 "$host"
if wait "$joiner"; then fail "the joiner did not notice the host had gone"; fi
grep -q 'connection lost' err.txt || fail "unexpected message: $(cat err.txt)"
echo "no answer and a lost host: one line each, status 1"
