#!/usr/bin/env bash
# check_brelto_resources.sh OBJDUMP EXE TABLE (MODULE_DIR | MANIFEST)
# Reads the resource directory of a Brelto.exe (objdump -p) and checks it
# against what the program must carry, all in Spanish (Spain), 0x0C0A: icon
# group 128 with its two images, dialogs 100 and 102, the string block of
# string 101, the version block, and one "BINARIO" resource 129 + i per row of
# TABLE ("<id> <module> <file written>") whose module it carries, of that
# module's size. Which modules those are:
#   MODULE_DIR  the delivered program: exactly the modules built,
#               MODULE_DIR/<module>.dll; the others are missing
#   MANIFEST    a test build: every one of the 73, from the file named for
#               each module in MANIFEST ("<module> <file>" lines)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
[ $# -eq 4 ] || fail "usage: check_brelto_resources.sh OBJDUMP EXE TABLE (MODULE_DIR | MANIFEST)"
objdump=$1 exe=$2 table=$3 modules=$4
[ -f "$exe" ] || fail "$exe is missing"

type_name() {
  case $1 in
    3) echo icon ;;
    5) echo dialog ;;
    6) echo string ;;
    14) echo group_icon ;;
    16) echo version ;;
    *) echo "$1" ;;
  esac
}

# "<type> <id> <language> <size>" for every resource. The directory has
# three levels, told apart by their indent: type, name, language.
actual() {
  local line type="" name="" depth value
  local entry='^[0-9a-f]+( +)Entry: (name: \[[^]]*\]: ([^,]*)|ID: 0x([0-9a-f]+)),'
  local leaf='Leaf: Addr: 0x[0-9a-f]+, Size: 0x([0-9a-f]+)'
  "$objdump" -p "$exe" | sed -n '/^The .rsrc Resource Directory section:/,/^ *String table starts/p' |
    while IFS= read -r line; do
      if [[ $line =~ $entry ]]; then
        depth=${#BASH_REMATCH[1]}
        if [ -n "${BASH_REMATCH[3]}" ]; then value=${BASH_REMATCH[3]}; else value=$((16#${BASH_REMATCH[4]})); fi
        case $depth in
          3) type=$(type_name "$value") ;;
          5) name=$value ;;
          *) echo "$type $name $value" ;;
        esac
      elif [[ $line =~ $leaf ]]; then
        echo "$((16#${BASH_REMATCH[1]}))"
      fi
    done | paste -d' ' - - |
    # Only the modules' sizes are checked here; the other resources' content
    # is the resource script's, checked by check_resource_script.sh.
    awk '$1 != "BINARIO" { $4 = "-" } { print }' | sort
}

expected() {
  local id module spanish file
  printf '%s\n' "icon 1 3082 -" "icon 2 3082 -" "dialog 100 3082 -" "dialog 102 3082 -" "string 7 3082 -" \
    "group_icon 128 3082 -" "version 1 3082 -"
  while read -r id module spanish; do
    case $id in '#'* | '') continue ;; esac
    if [ -d "$modules" ]; then
      file=$modules/$module.dll
      [ -f "$file" ] || continue
    else
      file=$(awk -v m="$module" '$1 == m { $1 = ""; sub(/^ /, ""); print; exit }' "$modules")
      [ -n "$file" ] || fail "$modules names no file for $module"
    fi
    echo "BINARIO $id 3082 $(stat -c %s "$file")"
  done <"$table"
}

listed=$(actual)
[ -n "$listed" ] || fail "$exe: objdump shows no resource directory"
if ! differences=$(diff <(expected | sort) <(echo "$listed")); then
  fail "$exe: resources differ from the expected ones (< expected, > found; type id language size):
$differences"
fi
echo "$exe: $(grep -c '^BINARIO' <<<"$listed") module resources and the program's own, all as expected"
