#!/usr/bin/env bash
# The built game and its options file under limits a player's system can set: a file-size limit
# of zero, an options file the player may not read, a huge options file under a memory limit, a
# stderr whose reader is gone. Each time the game starts, closes when asked to, and keeps the
# player's options file.
#   options_file.sh path/to/trompezula
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy any user can run, wherever the build folder is.
cp "$1" "$work/trompezula"
game=$work/trompezula
source "$(dirname "$0")/game_process.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=0
fail() {
  echo "FAIL ($1): $2"
  failed=1
}

# play NAME COMMAND...: runs the game through COMMAND (a wrapper, or nothing) in the folder
# $work/NAME, where the case has already put its files, and asks it to close once it is started.
# Sets $status, and leaves what it printed in $work/NAME.err. Its stderr goes through a pipe,
# which no file-size limit stops.
play() {
  local name=$1
  shift
  mkfifo "$work/$name.pipe"
  cat "$work/$name.pipe" >"$work/$name.err" &
  local reader=$!
  (cd "$work/$name" && exec "$@" "$game" 2>"$work/$name.pipe") &
  local pid=$!
  if await_close_handler "$pid"; then
    kill -TERM "$pid"
  else
    fail "$name" "the game ended, or did not start, before it was asked to close"
    kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid"
  status=$?
  wait "$reader"
  rm "$work/$name.pipe"
  cat "$work/$name.err"
}
# The names in the folder, on one line.
names() { ls -A "$work/$1" | tr '\n' ' '; }

stored=$'3\r\n2\r\n1\r\n0\r\n'

# A file-size limit of zero: every write fails (at the first run's save and at the close), and
# the game is not killed by SIGXFSZ; the old file stays whole, and no temporary file is left.
for start in "kept options" "first run"; do
  name="no-file-size-${start// /-}"
  mkdir "$work/$name"
  [[ $start == "kept options" ]] && printf '%s' "$stored" >"$work/$name/OPC"
  play "$name" sh -c 'ulimit -f 0 && exec "$0"'
  [[ $status == 0 ]] || fail "$name" "ended with status $status"
  grep -q 'could not be saved to OPC' "$work/$name.err" || fail "$name" "no line saying the options were not saved"
  if [[ $start == "kept options" ]]; then
    cmp -s "$work/$name/OPC" <(printf '%s' "$stored") || fail "$name" "the options file changed"
    [[ $(names "$name") == "OPC " ]] || fail "$name" "files left: $(names "$name")"
  else
    [[ -z $(names "$name") ]] || fail "$name" "files left: $(names "$name")"
  fi
done

# An options file the player may not read: the game starts on the first run's options and the
# file keeps the player's own. Root reads every file, so then the game runs as nobody.
name=unreadable
mkdir "$work/$name"
printf '%s' "$stored" >"$work/$name/OPC"
chmod 000 "$work/$name/OPC"
if [[ $(id -u) == 0 ]]; then
  chmod 777 "$work/$name"
  play "$name" setpriv --reuid=nobody --regid=nogroup --clear-groups
else
  play "$name"
fi
[[ $status == 0 ]] || fail "$name" "ended with status $status"
[[ $(wc -l <"$work/$name.err") == 2 ]] || fail "$name" "not one line at the start and one at the close"
grep -q 'could not be read' "$work/$name.err" || fail "$name" "no line saying OPC could not be read"
grep -q 'kept as it was' "$work/$name.err" || fail "$name" "no line saying OPC is kept"
chmod 600 "$work/$name/OPC"
cmp -s "$work/$name/OPC" <(printf '%s' "$stored") || fail "$name" "the options file changed"
[[ $(names "$name") == "OPC " ]] || fail "$name" "files left: $(names "$name")"

# A 2 GiB options file (sparse: it takes no room) under a 1 GiB memory limit: only its start is
# read. The address sanitizer needs far more address space than this, so its build skips it.
name=huge
if grep -q __asan_init "$game"; then
  echo "skipped ($name): a memory limit cannot be set under the address sanitizer"
else
  mkdir "$work/$name"
  truncate -s 2G "$work/$name/OPC"
  printf '%s' "$stored" | dd of="$work/$name/OPC" conv=notrunc status=none
  play "$name" sh -c 'ulimit -v 1048576 && exec "$0"'
  [[ $status == 0 ]] || fail "$name" "ended with status $status"
  grep -q 'only its first 4096 bytes are read' "$work/$name.err" || fail "$name" "no line saying how much is read"
  cmp -s "$work/$name/OPC" <(printf '%s' "$stored") || fail "$name" "the options read were not written back"
fi

# stderr a pipe whose reader goes away while the game runs (a closed terminal, a log reader that
# ended): the line at close is lost, and the game still closes and ends with status 0 instead of
# being killed by SIGPIPE. The fifo's only reader is this shell's, closed once the game runs.
name=stderr-gone
mkdir -p "$work/$name/OPC"
mkfifo "$work/$name.pipe"
exec 5<>"$work/$name.pipe"
(cd "$work/$name" && exec "$game" 2>"$work/$name.pipe" 5<&-) &
pid=$!
await_close_handler "$pid" || fail "$name" "the game did not start"
exec 5<&-
kill -TERM "$pid"
wait "$pid"
status=$?
[[ $status == 0 ]] || fail "$name" "ended with status $status"

[[ $failed == 0 ]] && echo "options file: kept under a zero file size, unreadable, read in part when huge; stderr may go"
exit $failed
