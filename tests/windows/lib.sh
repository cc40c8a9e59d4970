# Shared by the scripts of this folder (sourced, not run).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Wine without a window, in a prefix of this run: scripts/test-windows hands
# one over in WINEPREFIX; a ctest run by hand uses the build tree's. Of Wine's
# own messages only its errors, which say why it could not start a program.
# The C.UTF-8 locale makes Wine read file names as UTF-8 and keeps its ANSI
# code page the Western one (1252), whatever the machine's locale.
# Wine and the libraries it loads (fontconfig among them) write into the
# home and XDG folders and TMPDIR: its server's folder (Debian's Wine makes
# it in TMPDIR), font caches, and, from its menu builder, desktop entries
# and file associations for the user's own desktop. Here these are folders
# of the prefix's own, under unix/, which go with it, and the menu builder
# does not run at all. Mono's and Gecko's installers stay off too: they
# would ask, in a window.
wine_env() {
  export WINEDEBUG=-all,err+all LC_ALL=C.UTF-8
  # Later entries override earlier ones: these win over any set already.
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEPREFIX="${WINEPREFIX:-${VANTOR_DEFAULT_WINEPREFIX:?no WINEPREFIX}}"
  local unix=$WINEPREFIX/unix
  export HOME=$unix/home TMPDIR=$unix/tmp XDG_RUNTIME_DIR=$unix/runtime
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
  export XDG_CACHE_HOME=$HOME/.cache
  unset DISPLAY WAYLAND_DISPLAY
  wine_folders
}

# Makes the folders that wine_env names, in a prefix folder made anew. Wine
# needs TMPDIR to be there to make its server's folder in it.
wine_folders() {
  mkdir -p "$HOME" "$TMPDIR"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Wine's own lines in file $1 ("0024:err:module:..."), the last few.
wine_errors() {
  local lines
  lines=$(grep -E '^[0-9a-f]+:(err|fixme|warn):|^wine(server)?:' "$1" 2>/dev/null | tail -5 || true)
  echo "${lines:-none}"
}

# wine_run SAID OUT ERR PROGRAM [ARG...]
# Runs PROGRAM under Wine ($wine), its standard output into OUT and its
# errors into ERR, and leaves its exit status in wine_status. Every program
# these checks run says something whenever it runs (a trace line, a message,
# a line of output); the command SAID, given OUT and ERR, tells whether it
# did. A run that fails without a word of the program's own is Wine's
# failure to start it (its server, or a process of its session, not ready in
# time on a busy machine), not the program's result: it is tried again after
# a pause, up to WINE_TRIES times (default 3), and then fails the check as
# what it is.
wine_run() {
  local said=$1 out=$2 err=$3 try=1 tries=${WINE_TRIES:-3}
  shift 3
  while :; do
    wine_status=0
    "$wine" "$@" >"$out" 2>"$err" || wine_status=$?
    if [ "$wine_status" -eq 0 ] || "$said" "$out" "$err"; then
      return 0
    fi
    [ "$try" -lt "$tries" ] ||
      fail "Wine did not start $(basename "$1"): $tries tries, each ending with exit $wine_status before the program said a word; Wine's errors: $(wine_errors "$err")"
    echo "Wine did not start $(basename "$1") (exit $wine_status, not a word of the program's own; Wine's errors: $(wine_errors "$err")): trying again" >&2
    sleep "$try"
    try=$((try + 1))
  done
}

# For wine_run: the program wrote to its standard output.
said_output() { [ -s "$1" ]; }

# wine_prefix_boot WINE: makes or updates the prefix WINEPREFIX (wineboot),
# tried again as wine_run does when Wine fails.
wine_prefix_boot() {
  local wine=$1 try=1 tries=${WINE_TRIES:-3} log
  log=$(mktemp)
  until "$wine" wineboot -i >"$log" 2>&1 && [ -d "$WINEPREFIX/drive_c/windows/system32" ]; do
    if [ "$try" -ge "$tries" ]; then
      local errors
      errors=$(wine_errors "$log")
      rm -f "$log"
      fail "wineboot failed in $WINEPREFIX, $tries tries; Wine's errors: $errors"
    fi
    echo "wineboot failed in $WINEPREFIX ($(wine_errors "$log")): trying again" >&2
    sleep "$try"
    try=$((try + 1))
  done
  rm -f "$log"
}

# Prints the number of the first line in which file $2 differs from file $1,
# or nothing when they differ only in the bytes of their line ends.
first_different_line() {
  awk 'NR == FNR { e[FNR] = $0; ne = FNR; next }
       { na = FNR; if (FNR > ne || e[FNR] != $0) { print FNR; found = 1; exit } }
       END { if (!found && na < ne) print na + 1 }' "$1" "$2"
}

# Fails unless file $2 has the same bytes as file $1, naming the first line
# that differs. $3 says what is compared.
same_bytes() {
  cmp -s "$1" "$2" && return 0
  local n
  n=$(first_different_line "$1" "$2")
  if [ -z "$n" ]; then
    fail "$3: $2 differs from $1 only in line ends (CR LF?)"
  fi
  # cat -A shows a CR as ^M and the end of each line as $.
  fail "$3: $2 differs from $1 at line $n ($(wc -l <"$1") and $(wc -l <"$2") lines):
  expected: $(sed -n "${n}p" "$1" | cat -A)
  actual:   $(sed -n "${n}p" "$2" | cat -A)"
}
