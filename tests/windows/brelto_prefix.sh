#!/usr/bin/env bash
# brelto_prefix.sh WINE PREFIX (create | remove)
# The Wine prefix of the installer's tests, apart from the one the other
# checks share: the installer's windows need an X display, and one
# wineserver serves one display, so these tests start their own server on
# their own Xvfb, one test at a time.
#   create  a new prefix: Wine's own fonts where its programs find them (Debian's
#           wine64 does not put them there, and dialogs would be laid out in
#           another font), and windows framed by Wine itself, as there is no
#           window manager to do it
#   remove  ends the prefix's wineserver, and any Xvfb that a killed test left
#           running, and deletes the prefix
set -euo pipefail
. "$(dirname "$0")/lib.sh"
[ $# -eq 3 ] || fail "usage: brelto_prefix.sh WINE PREFIX (create | remove)"
wine=$1 prefix=$2
wineserver=$(dirname "$wine")/wineserver
export WINEPREFIX=$prefix
wine_env

case $3 in
  create)
    [ -x "$wine" ] || fail "Wine not found ('$wine'); scripts/install-deps --windows installs it"
    [ -x "$wineserver" ] && "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
    wine_folders
    wine_prefix_boot "$wine"
    fonts=/usr/share/wine/fonts
    [ -f "$fonts/sserife.fon" ] || fail "Wine's fonts are missing ($fonts): scripts/install-deps --windows installs fonts-wine"
    ln -sf "$fonts"/* "$prefix/drive_c/windows/Fonts/"
    wine_run said_output "$prefix/reg.log" "$prefix/reg.err" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
    [ "$wine_status" -eq 0 ] || fail "could not set Wine's X11 driver options: $(cat "$prefix/reg.log")"
    rm -f "$prefix/reg.log" "$prefix/reg.err"
    # Until the server has ended, its registry may not be on disk.
    "$wineserver" -w
    echo "Wine prefix for the installer ready: $prefix"
    ;;
  remove)
    [ -x "$wineserver" ] && "$wineserver" -k >/dev/null 2>&1 || true
    for file in "$prefix"/xvfb-*.pid; do
      [ -f "$file" ] || continue
      pid=$(cat "$file")
      # Only while that id is still the Xvfb that the test started.
      if [[ $pid =~ ^[0-9]+$ ]] && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q '^Xvfb -displayfd'; then
        kill "$pid" 2>/dev/null || true
      fi
    done
    rm -rf "$prefix"
    echo "Wine prefix for the installer removed: $prefix"
    ;;
  *) fail "usage: brelto_prefix.sh WINE PREFIX (create | remove)" ;;
esac
