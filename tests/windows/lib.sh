# Shared by the scripts of this folder (sourced, not run).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Wine quiet, without a window, in a prefix of this run: scripts/test-windows
# hands one over in WINEPREFIX; a ctest run by hand uses the build tree's.
# The C.UTF-8 locale makes Wine read file names as UTF-8 and keeps its ANSI
# code page the Western one (1252), whatever the machine's locale.
wine_env() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
  export WINEPREFIX="${WINEPREFIX:-${VANTOR_DEFAULT_WINEPREFIX:?no WINEPREFIX}}"
  unset DISPLAY WAYLAND_DISPLAY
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
