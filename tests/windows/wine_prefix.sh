#!/usr/bin/env bash
# wine_prefix.sh WINE
# Creates the Wine prefix once, before the checks that run programs under Wine:
# the first start takes a while, and parallel first starts would race.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
wine=${1:?usage: wine_prefix.sh WINE}
[ -x "$wine" ] || fail "Wine not found ('$wine'); scripts/install-deps --windows installs it"
wine_env
mkdir -p "$WINEPREFIX"
"$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot failed in $WINEPREFIX"
[ -d "$WINEPREFIX/drive_c/windows/system32" ] || fail "wineboot made no prefix in $WINEPREFIX"
echo "Wine prefix ready: $WINEPREFIX"
