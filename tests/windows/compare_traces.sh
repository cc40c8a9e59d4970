#!/usr/bin/env bash
# compare_traces.sh WINE NATIVE_HOST NATIVE_MODULE WINDOWS_HOST WINDOWS_MODULE SCENARIO OUT
# Runs the scenario natively and, under Wine, on the Windows build of the same
# module: the Windows trace, written with --trace and to standard output,
# must have the same bytes as the native one, and the exit status must match.
# The three traces are left in OUT.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
[ $# -eq 7 ] || fail "usage: compare_traces.sh WINE NATIVE_HOST NATIVE_MODULE WINDOWS_HOST WINDOWS_MODULE SCENARIO OUT"
wine=$1 native_host=$2 native_module=$3 windows_host=$4 windows_module=$5 scenario=$6 out=$7
[ -x "$wine" ] || fail "Wine not found ('$wine'); scripts/install-deps --windows installs it"
for file in "$native_host" "$native_module"; do
  [ -f "$file" ] || fail "$file is missing: build the native tree first (scripts/build, or VANTOR_NATIVE_BUILD)"
done
wine_env
mkdir -p "$out"

native_status=0
"$native_host" --trace "$out/native.trace" "$native_module" "$scenario" 2>"$out/native.err" || native_status=$?

# simhost.exe says something whenever it runs: a trace line, or a message.
said_trace_file() { [ -s "$out/windows.trace" ] || grep -q '^simhost: ' "$2"; }
said_trace_output() { [ -s "$1" ] || grep -q '^simhost: ' "$2"; }

rm -f "$out/windows.trace"
wine_run said_trace_file "$out/windows.out" "$out/windows.err" \
  "$windows_host" --trace "$out/windows.trace" "$windows_module" "$scenario"
[ "$wine_status" -eq "$native_status" ] ||
  fail "simhost.exe --trace exited with $wine_status, the native simhost with $native_status: $(cat "$out/windows.err")"
same_bytes "$out/native.trace" "$out/windows.trace" "--trace"

wine_run said_trace_output "$out/windows-stdout.trace" "$out/windows.err" "$windows_host" "$windows_module" "$scenario"
[ "$wine_status" -eq "$native_status" ] ||
  fail "simhost.exe exited with $wine_status, the native simhost with $native_status: $(cat "$out/windows.err")"
same_bytes "$out/native.trace" "$out/windows-stdout.trace" "standard output"

echo "$(basename "$scenario"): the Windows trace matches the native one ($(wc -l <"$out/native.trace") lines, exit $native_status)"
