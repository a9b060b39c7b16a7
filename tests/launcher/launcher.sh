#!/usr/bin/env bash
# The installed launcher `trompezula`: where it runs the game (the XDG data folder), what it does
# without a usable home, and that help it cannot bring up to date never stops the game. The game
# itself is replaced by a stub that notes the folder it was started in.
#   launcher.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null || exit 1
launcher=$work/prefix/bin/trompezula
help_document=$work/prefix/share/trompezula/ayuda.htm
mkdir -m 777 "$work/log"
cat >"$work/prefix/libexec/trompezula/trompezula" <<STUB
#!/bin/sh
pwd >"$work/log/ran"
printf '%s\n' "\$@" >"$work/log/args"
STUB
failed=0
arguments=()
fail() {
  echo "FAIL ($1): $2"
  failed=1
}

# launch NAME COMMAND...: the launcher started by COMMAND (env and its settings) from the folder
# $work/cwd. Sets $status, $ran (the game's folder, empty when it did not start) and $err.
launch() {
  local name=$1
  shift
  rm -f "$work/log/ran" "$work/log/args"
  mkdir -p "$work/cwd"
  (cd "$work/cwd" && "$@" "$launcher" "${arguments[@]}" 2>"$work/log/err")
  status=$?
  ran=$(cat "$work/log/ran" 2>/dev/null)
  err=$(cat "$work/log/err")
  [[ -n $err ]] && echo "$name: $err"
}

# Where the game runs: NAME|ENVIRONMENT|FOLDER, the environment given to `env -i` beside PATH.
home=$work/home
data=$work/data
places=(
  "XDG_DATA_HOME|HOME=$home XDG_DATA_HOME=$data|$data/trompezula"
  "HOME alone|HOME=$home|$home/.local/share/trompezula"
  "empty XDG_DATA_HOME|HOME=$home XDG_DATA_HOME=|$home/.local/share/trompezula"
  "relative XDG_DATA_HOME is ignored|HOME=$home XDG_DATA_HOME=data|$home/.local/share/trompezula"
)
for row in "${places[@]}"; do
  IFS='|' read -r name settings folder <<<"$row"
  read -r -a settings <<<"$settings"
  rm -rf "$home" "$data" "$work/cwd"
  launch "$name" env -i PATH="$PATH" "${settings[@]}"
  [[ $status == 0 ]] || fail "$name" "ended with status $status"
  [[ $ran == "$folder" ]] || fail "$name" "the game ran in '$ran', not in $folder"
  cmp -s "$folder/ayuda.htm" "$help_document" || fail "$name" "no help in the game's folder"
  [[ -z $err ]] || fail "$name" "printed something"
  [[ -z $(ls -A "$work/cwd") ]] || fail "$name" "made $(ls -A "$work/cwd") in the current folder"
done

# No usable home: one line, status 1, and no folder made anywhere (an empty HOME would give
# /.local/share/trompezula).
made_before=$([[ -e /.local/share/trompezula ]] && echo yes)
homeless=(
  "no HOME|"
  "empty HOME|HOME="
  "relative HOME|HOME=home"
  "relative XDG_DATA_HOME and no HOME|XDG_DATA_HOME=data"
)
for row in "${homeless[@]}"; do
  IFS='|' read -r name settings <<<"$row"
  read -r -a settings <<<"$settings"
  rm -rf "$work/cwd"
  launch "$name" env -i PATH="$PATH" "${settings[@]}"
  [[ $status == 1 ]] || fail "$name" "ended with status $status, not 1"
  [[ -z $ran ]] || fail "$name" "the game ran in $ran"
  [[ $(wc -l <<<"$err") == 1 && $err == trompezula:* ]] || fail "$name" "not one line of its own on stderr"
  [[ -z $(ls -A "$work/cwd") ]] || fail "$name" "made $(ls -A "$work/cwd") in the current folder"
done
if [[ -z $made_before && -e /.local/share/trompezula ]]; then
  fail "empty HOME" "made /.local/share/trompezula"
  rm -rf /.local/share/trompezula
fi

# A data folder that cannot be made: one line, status 1.
touch "$work/file"
launch "folder under a file" env -i PATH="$PATH" XDG_DATA_HOME="$work/file"
[[ $status == 1 && -z $ran ]] || fail "folder under a file" "ended with status $status, game run in '$ran'"
[[ $(wc -l <<<"$err") == 1 && $err == trompezula:* ]] || fail "folder under a file" "not one line of its own"

# Help that cannot be brought up to date (the folder belongs to another user, as root sees it as
# nobody): one line, and the game starts all the same with the help it had.
rm -rf "$data"
mkdir -p "$data/trompezula"
echo old >"$data/trompezula/ayuda.htm"
chmod -R a+rX,go-w "$data"
as_player=(env)
if [[ $(id -u) == 0 ]]; then
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env)
else
  chmod a-w "$data/trompezula"
fi
launch "help not writable" "${as_player[@]}" -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$data"
[[ $status == 0 ]] || fail "help not writable" "ended with status $status"
[[ $ran == "$data/trompezula" ]] || fail "help not writable" "the game did not start"
[[ $(wc -l <<<"$err") == 1 && $err == *help* ]] || fail "help not writable" "not one line about the help"
[[ $(cat "$data/trompezula/ayuda.htm") == old && $(ls -A "$data/trompezula") == ayuda.htm ]] ||
  fail "help not writable" "the folder changed: $(ls -A "$data/trompezula" | tr '\n' ' ')"
chmod -R u+w "$data"

# A link in the help's place is replaced, not written through.
rm -rf "$data"
mkdir -p "$data/trompezula"
echo mine >"$work/mine.txt"
ln -s "$work/mine.txt" "$data/trompezula/ayuda.htm"
launch "help is a link" env -i PATH="$PATH" XDG_DATA_HOME="$data"
[[ $(cat "$work/mine.txt") == mine ]] || fail "help is a link" "the file it pointed to was overwritten"
[[ ! -L "$data/trompezula/ayuda.htm" ]] || fail "help is a link" "the link is still there"
cmp -s "$data/trompezula/ayuda.htm" "$help_document" || fail "help is a link" "no help in its place"

# A folder in the help's place is left alone, with one line, and the game starts.
rm -rf "$data"
mkdir -p "$data/trompezula/ayuda.htm"
launch "help is a folder" env -i PATH="$PATH" XDG_DATA_HOME="$data"
[[ $status == 0 && $ran == "$data/trompezula" ]] || fail "help is a folder" "the game did not start"
[[ $(wc -l <<<"$err") == 1 && $err == *help* ]] || fail "help is a folder" "not one line about the help"
[[ -z $(ls -A "$data/trompezula/ayuda.htm") && $(ls -A "$data/trompezula") == ayuda.htm ]] ||
  fail "help is a folder" "files left: $(ls -AR "$data/trompezula" | tr '\n' ' ')"

# The game's own options pass through; a file to record to is named from where the player started.
rm -rf "$data"
arguments=(--host 7000 --record "match file.input" --join x --record /tmp/abs.input)
launch "options pass through" env -i PATH="$PATH" XDG_DATA_HOME="$data"
arguments=()
want=$(printf '%s\n' --host 7000 --record "$work/cwd/match file.input" --join x --record /tmp/abs.input)
[[ $(cat "$work/log/args") == "$want" ]] || fail "options pass through" "the game got: $(tr '\n' ' ' <"$work/log/args")"

[[ $failed == 0 ]] && echo "launcher: XDG data folder, no usable home, help that cannot be updated, options passed on"
exit $failed
