#!/usr/bin/env bash
# check_pe.sh OBJDUMP (--exports "NAME..." | --host-functions LIST.h | --no-exports) FILE...
# Reads the PE export and import tables of each file: it must export exactly
# the given names (every name of the host-function list; nothing at all) and
# import from the system's own DLLs only. Prints every problem and fails on
# any.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
usage="usage: check_pe.sh OBJDUMP (--exports \"NAME...\" | --host-functions LIST.h | --no-exports) FILE..."
[ $# -ge 3 ] || fail "$usage"
objdump=$1
case $2 in
  --exports) expected=$(tr ' ' '\n' <<<"$3" | sed '/^$/d' | sort) ;;
  --host-functions) expected=$(sed -n 's/^ *X([^,]*, *\(Sim_[A-Za-z0-9_]*\),.*/\1/p' "$3" | sort) ;;
  --no-exports) expected="" ;;
  *) fail "$usage" ;;
esac
if [ "$2" = --no-exports ]; then
  shift 2
else
  shift 3
  # An empty list here is a broken argument, not a program without exports.
  [ -n "$expected" ] || fail "no names to expect"
fi
[ $# -ge 1 ] || fail "$usage"

# What a Windows machine has of its own; MinGW's runtime DLLs
# (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll) are not.
system_dll='^(kernel32|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+|ntdll|user32|gdi32|advapi32|shell32|ole32|oleaut32|comctl32|comdlg32|shlwapi|version|ws2_32|bcrypt)\.dll$'

problems=""
for file in "$@"; do
  if ! table=$("$objdump" -p "$file" 2>&1); then
    problems+="$file: cannot read its tables: $table"$'\n'
    continue
  fi
  # "[Ordinal/Name Pointer] Table" lists the exported names, one "[ n] name" a line.
  exported=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { t = 1; next } t && NF == 0 { t = 0 } t { print $NF }' <<<"$table" | sort)
  while read -r name; do
    [ -n "$name" ] && problems+="$file exports $name"$'\n'
  done < <(comm -13 <(echo "$expected") <(echo "$exported"))
  while read -r name; do
    [ -n "$name" ] && problems+="$file does not export $name"$'\n'
  done < <(comm -23 <(echo "$expected") <(echo "$exported"))
  while read -r dll; do
    shopt -s nocasematch
    [[ $dll =~ $system_dll ]] || problems+="$file imports $dll, which is no system DLL"$'\n'
    shopt -u nocasematch
  done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$table")
done
if [ -n "$problems" ]; then
  printf '%s' "$problems" >&2
  fail "export or import tables are not as expected"
fi
echo "$# file(s): exports as expected ($(sed '/^$/d' <<<"$expected" | wc -l) names), imports from system DLLs only"
