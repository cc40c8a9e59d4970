#!/usr/bin/env bash
# check_resource_script.sh WINDRES INSTALLER_DIR EXPECTED WORK
# Compiles Brelto's resource script without its modules and writes the
# result back out as a resource script (windres -O rc): every style as a
# number and every text as the resource compiler stored it, so that a wrong
# code page or a dropped size shows. It must equal EXPECTED, which holds the
# dialogs, string 101, the icon group and the version block as the program
# must carry them. The pictures of the icons are left out: they are ours to
# draw.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
[ $# -eq 4 ] || fail "usage: check_resource_script.sh WINDRES INSTALLER_DIR EXPECTED WORK"
windres=$1 installer=$2 expected=$3 work=$4
mkdir -p "$work"
# No module defined: each BINARIO statement drops out.
: >"$work/brelto_modules.h"
(cd "$installer" && "$windres" -I . -I include -I "$work" -i Brelto.rc -O rc -o "$work/Brelto.rc.out") ||
  fail "windres could not compile $installer/Brelto.rc"
awk '/^\/\* Type: / { skip = ($0 ~ /Type: icon$/) } !skip' "$work/Brelto.rc.out" >"$work/compiled.rc"
same_bytes "$expected" "$work/compiled.rc" "the compiled resource script"
echo "Brelto.rc compiles to the expected dialogs, strings, icon group and version block"
