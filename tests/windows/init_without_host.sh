#!/usr/bin/env bash
# init_without_host.sh WINE|"" HOST MODULE SCENARIO WORK CASE...
# Copies the host program into a folder of each case and runs the module on
# the scenario from there; init finds the host by the path that the platform
# gives for the running program (GetModuleFileNameA on Windows, /proc/self/exe
# natively) and loads it by that path:
#   plain        an ordinary folder: init succeeds, the control case
#   long         a host path longer than the 1023 characters that init reads:
#                the cut path names no program, so init returns false
#   unspellable  (Windows) a folder whose name the ANSI code page cannot spell:
#                GetModuleFileNameA puts '?' for those characters, so
#                LoadLibraryA finds nothing and init returns false
# WINE is empty for a native host.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
[ $# -ge 6 ] || fail "usage: init_without_host.sh WINE|\"\" HOST MODULE SCENARIO WORK CASE..."
wine=$1 host=$2 module=$3 scenario=$4 work=$5
shift 5
run=()
if [ -n "$wine" ]; then
  [ -x "$wine" ] || fail "Wine not found ('$wine'); scripts/install-deps --windows installs it"
  wine_env
  run=("$wine")
fi
rm -rf "$work"
mkdir -p "$work"

folder_of() {
  case $1 in
    plain) echo "$work/plain" ;;
    long)
      local dir=$work/long component
      component=$(printf 'd%.0s' {1..200})
      while [ $((${#dir} + ${#host})) -le 1100 ]; do dir=$dir/$component; done
      echo "$dir"
      ;;
    # Devanagari: no ANSI code page of Windows has it.
    unspellable) echo "$work/हवाई अड्डा" ;;
    *) fail "unknown case '$1'" ;;
  esac
}

failed_init=$'0.000 > init = 0\n0.000 > unload'
for case in "$@"; do
  dir=$(folder_of "$case")
  mkdir -p "$dir"
  cp "$host" "$dir/"
  copy=$dir/$(basename "$host")
  status=0
  "${run[@]}" "$copy" --until 0 --trace "$work/$case.trace" "$module" "$scenario" 2>"$work/$case.err" || status=$?
  trace=$(cat "$work/$case.trace" 2>/dev/null || true)
  if [ "$case" = plain ]; then
    [ "$status" -eq 0 ] && [ "${trace%%$'\n'*}" = "0.000 > init = 1" ] ||
      fail "$case: the host copied to $dir exited with $status, trace starting '${trace%%$'\n'*}': $(cat "$work/$case.err")"
  else
    [ "$status" -eq 1 ] && [ "$trace" = "$failed_init" ] ||
      fail "$case: init of a host at a path of ${#copy} characters did not fail: exit $status, trace '${trace%%$'\n'*}'"
  fi
  echo "$case: init = $([ "$case" = plain ] && echo 1 || echo 0), as expected"
done
