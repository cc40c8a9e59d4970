#!/usr/bin/env bash
# wine_prefix.sh WINE (create | stop)
#   create  makes the Wine prefix once, before the checks that run programs
#           under Wine (the first start takes a while, and parallel first
#           starts would race), and leaves its wineserver running until
#           "stop": each program then starts in an open session, instead of
#           a new server and session of its own when the last one has just
#           ended, which on a busy machine is slow and may fail
#   stop    ends that wineserver, and with it whatever still runs in the
#           prefix, and deletes the prefix: with it go the home, XDG and
#           temporary folders that Wine was given in it (lib.sh)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
usage="usage: wine_prefix.sh WINE (create | stop)"
[ $# -eq 2 ] || fail "$usage"
wine=$1
[ -x "$wine" ] || fail "Wine not found ('$wine'); scripts/install-deps --windows installs it"
wineserver=$(dirname "$wine")/wineserver
wine_env
case $2 in
  create)
    # A server left from an earlier run would end on its own once idle, so
    # it is ended now and a persistent one started instead.
    "$wineserver" -k >/dev/null 2>&1 || true
    "$wineserver" -w >/dev/null 2>&1 || true
    # Away from this test's output, which ctest reads until every process
    # holding it has ended.
    "$wineserver" -p </dev/null >/dev/null 2>&1 || fail "could not start a wineserver for $WINEPREFIX"
    wine_prefix_boot "$wine"
    echo "Wine prefix ready: $WINEPREFIX"
    ;;
  stop)
    "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    echo "Wine prefix's server ended, the prefix deleted: $WINEPREFIX"
    ;;
  *) fail "$usage" ;;
esac
