#!/usr/bin/env bash
# init_without_host.sh WINE|"" HOST MODULE SCENARIO WORK CASE...
# Copies the host program into a folder of each case and runs the module on
# the scenario from there; init finds the host by the path that the platform
# gives for the running program (GetModuleFileNameA on Windows, /proc/self/exe
# natively) and loads it by that path:
#   plain        an ordinary folder: init succeeds, the control case
#   longest      the longest host path that init can load: init succeeds.
#                Natively 1023 characters, the most that init reads; on
#                Windows 260, the most that LoadLibraryA takes (MAX_PATH)
#   too_long     one character more: init returns false. Natively init reads
#                the path cut to 1023 characters, which names no program; on
#                Windows LoadLibraryA refuses it
#   unspellable  (Windows) a folder whose name the ANSI code page cannot spell:
#                GetModuleFileNameA puts '?' for those characters, so
#                LoadLibraryA finds nothing and init returns false
# WINE is empty for a native host.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
[ $# -ge 6 ] || fail "usage: init_without_host.sh WINE|\"\" HOST MODULE SCENARIO WORK CASE..."
wine=$1 host=$2 module=$3 scenario=$4 work=$5
shift 5
if [ -n "$wine" ]; then
  [ -x "$wine" ] || fail "Wine not found ('$wine'); scripts/install-deps --windows installs it"
  wine_env
fi
rm -rf "$work"
mkdir -p "$work"
# The platform reports the path with links resolved; under Wine as Z:\... .
work=$(cd -P "$work" && pwd)
reported_extra=0 longest=1023
if [ -n "$wine" ]; then
  reported_extra=2 longest=260
fi
name=$(basename "$host")

# A folder below $1 in which the host's path, as the platform reports it, is
# exactly $2 characters long.
folder_for_length() {
  local dir=$1 room
  room=$(($2 - reported_extra - ${#dir} - 1 - ${#name}))
  [ "$room" -ge 2 ] || fail "the work folder $dir is too long for a path of $2 characters"
  while [ "$room" -gt 202 ]; do
    dir=$dir/$(printf 'd%.0s' {1..200})
    room=$((room - 201))
  done
  echo "$dir/$(printf 'd%.0s' $(seq 1 $((room - 1))))"
}

folder_of() {
  case $1 in
    plain) echo "$work/plain" ;;
    longest) folder_for_length "$work/longest" "$longest" ;;
    too_long) folder_for_length "$work/too_long" $((longest + 1)) ;;
    # Devanagari: no ANSI code page of Windows has it.
    unspellable) echo "$work/हवाई अड्डा" ;;
    *) fail "unknown case '$1'" ;;
  esac
}

# The host says something whenever it runs: a trace line, or a message.
said_trace() { [ -s "$trace_file" ] || grep -q '^simhost: ' "$2"; }

failed_init=$'0.000 > init = 0\n0.000 > unload'
for case in "$@"; do
  dir=$(folder_of "$case")
  mkdir -p "$dir"
  cp "$host" "$dir/"
  copy=$dir/$name
  trace_file=$work/$case.trace
  status=0
  if [ -n "$wine" ]; then
    wine_run said_trace "$work/$case.out" "$work/$case.err" "$copy" --until 0 --trace "$trace_file" "$module" "$scenario"
    status=$wine_status
  else
    "$copy" --until 0 --trace "$trace_file" "$module" "$scenario" 2>"$work/$case.err" || status=$?
  fi
  trace=$(cat "$trace_file" 2>/dev/null || true)
  where="the host at a path of $((${#copy} + reported_extra)) characters"
  case $case in
    plain | longest)
      [ "$status" -eq 0 ] && [ "${trace%%$'\n'*}" = "0.000 > init = 1" ] ||
        fail "$case: $where exited with $status, trace starting '${trace%%$'\n'*}': $(cat "$work/$case.err")"
      echo "$case: init = 1 for $where"
      ;;
    *)
      [ "$status" -eq 1 ] && [ "$trace" = "$failed_init" ] ||
        fail "$case: init did not fail for $where: exit $status, trace starting '${trace%%$'\n'*}': $(cat "$work/$case.err")"
      echo "$case: init = 0 for $where"
      ;;
  esac
done
