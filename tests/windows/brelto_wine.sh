#!/usr/bin/env bash
# brelto_wine.sh WINE WINDOW_TEXTS PREFIX CASE BRELTO WORK [ARG...]
# Runs Brelto.exe under Wine on an Xvfb display of its own, in PREFIX (made by
# brelto_prefix.sh), against a Vorlan installation in the prefix: the
# registry value InstallPath, and a module folder of the 73 English-named
# modules. It drives the program by keystrokes as a person would (xdotool),
# reads its windows with WINDOW_TEXTS (window_texts.exe), and checks the
# module folder file by file once the program has ended. The cases:
#   delivered TABLE MANIFEST SCREENSHOT
#       the delivered program. While some modules are not built (MANIFEST
#       lists fewer than 73), it must fail on the first missing one: Enter
#       patches, the failure message shows, Enter on it ends the program, and
#       the folder is as it was. Once all are built, the case checks what
#       "patch" checks. SCREENSHOT gets a picture of the main dialog.
#   patch TABLE MANIFEST
#       a test build that carries every module: Enter patches, the success
#       message shows, Enter ends the program; the folder then holds exactly
#       the 73 files of TABLE ("<id> <module> <file written>"), each with the
#       bytes of the file that MANIFEST ("<module> <file>") names for its
#       module. InstallPath here ends in a backslash and spells a folder
#       outside ASCII.
#   registry TABLE MANIFEST
#       a test build, run four times as the registry changes: with no key, and
#       with an empty InstallPath, nothing is touched (the failure message;
#       "El Juego no se encuentra bien instalado"); binary data holding a
#       whole installation folder up to a NUL fails when it is 256 bytes long
#       and patches when it is 255.
#   unchecked
#       the delivered program, with InstallPath written with its quotes, so
#       that no name under it can be checked (Windows error 123): Enter
#       patches, the failure message shows, Enter ends the program, and the
#       folder is as it was.
#   cancel
#       a test build: Escape asks the cancel question, and Cancel on it
#       leaves the dialog open; the about box opens from the system menu;
#       Alt+F4 asks again, and OK ends the program; the folder is as it was.
#   readonly TABLE MANIFEST STANDIN STANDIN_MANIFEST
#       a folder in which one module cannot be replaced, run on the delivered
#       program once it carries every module (MANIFEST lists 73), before that
#       on the test build STANDIN: an English-named module made read-only
#       stops the delete step ("No se puede acceder al archivo", then the
#       failure message), and a read-only file already standing under a
#       Spanish name stops the write step (the failure message alone); each
#       time the folder is as it was, the read-only file included. The same
#       folder, made writable again, then patches.
#   diskfull TABLE MANIFEST STANDIN STANDIN_MANIFEST
#       as readonly, on a module folder that is a file system of its own, too
#       small for the new modules: a write runs out of space ("Se ha
#       producido un error al acceder al disco", then the failure message),
#       and the folder is as it was. It mounts that file system in a mount
#       namespace of its own, which needs root or user namespaces; where
#       neither is to be had it exits with 77 (skipped).
#   killed TABLE MANIFEST STANDIN STANDIN_MANIFEST
#       the program ended (its Wine session killed) at awkward moments, as
#       readonly chooses the program: while "No se puede acceder al archivo"
#       shows, with Vantor73.dll read-only, the folder is already as it was,
#       and so it stays; killed midway through a patch (the delete step, the
#       write step, the last steps), the next run patches, and the folder
#       holds the 73 Spanish-named modules and nothing else.
#   longpath TABLE MANIFEST STANDIN STANDIN_MANIFEST
#       an InstallPath of 220 characters, whose module paths stay within
#       Windows' limit of 259: the patch succeeds.
#   planted TABLE MANIFEST STANDIN STANDIN_MANIFEST
#       records that no run could have written, put into the module folder,
#       as readonly chooses the program, each naming victim.txt, a file one
#       folder up: a Brelto.redo that sets it aside, a Brelto.undo that names
#       it as a new module (with a forward slash), and a Brelto.undo that
#       sets it aside under a Spanish module's name. Each time Enter patches,
#       the failure message shows alone, Enter ends the program, and
#       victim.txt and the module folder, the record included, are as they
#       were. With the record deleted, the next run patches.
#   second TABLE MANIFEST STANDIN STANDIN_MANIFEST
#       two copies of the program, as readonly chooses it: the first stopped
#       (SIGSTOP) midway through its patch, once modules are set aside, and
#       again once new ones are being written. A second copy started
#       meanwhile, on the same display, shows the failure message alone, and
#       the folder is as the first had left it. The first, continued, then
#       shows the success message (which Wine brings up inactive: a click on
#       it makes it the foreground window), Enter ends it, and the folder
#       holds the 73 Spanish-named modules and nothing else.
# Every wait polls, up to BRELTO_WAIT seconds (default 120) for each step,
# so that a slow machine only makes the test slower.
set -euo pipefail
# A step that fails inside $(...) fails the step that called it.
shopt -s inherit_errexit
. "$(dirname "$0")/lib.sh"
usage="usage: brelto_wine.sh WINE WINDOW_TEXTS PREFIX (delivered TABLE MANIFEST SCREENSHOT | patch TABLE MANIFEST | registry TABLE MANIFEST | unchecked | cancel | (readonly | diskfull | killed | longpath | planted | second) TABLE MANIFEST STANDIN STANDIN_MANIFEST) BRELTO WORK"
[ $# -ge 6 ] || fail "$usage"
wine=$1 window_texts=$2 prefix=$3 case=$4 brelto=$5 work=$6

# diskfull runs in a mount namespace of its own, so that its small file
# system is seen by this run's Wine alone and goes when the run ends,
# however it ends.
if [ "$case" = diskfull ] && [ -z "${BRELTO_OWN_MOUNTS:-}" ]; then
  export BRELTO_OWN_MOUNTS=1
  if own_mounts=$(unshare --mount --propagation private true 2>&1); then
    exec unshare --mount --propagation private -- bash "$0" "$@"
  elif user_mounts=$(unshare --user --map-root-user --mount true 2>&1); then
    exec unshare --user --map-root-user --mount -- bash "$0" "$@"
  fi
  echo "SKIPPED: diskfull mounts a small file system in a mount namespace of its own, and none could be had" \
    "(running as uid $(id -u)): 'unshare --mount --propagation private' failed (${own_mounts:-no message})," \
    "and 'unshare --user --map-root-user --mount' failed (${user_mounts:-no message})"
  exit 77
fi
shift 6

# readonly and diskfull run the delivered program once it carries every
# module; until then the test build, whose missing modules are stand-ins.
case $case in
  readonly | diskfull | killed | longpath | planted | second)
    [ $# -eq 4 ] || fail "$usage"
    table=$1 manifest=$2
    carried=$(grep -c . "$manifest" || true)
    if [ "$carried" -lt 73 ]; then
      echo "the delivered program carries $carried of the 73 modules: the test build runs in its place ($3)"
      brelto=$3 manifest=$4
    else
      echo "the delivered program carries all 73 modules: it runs"
    fi
    ;;
esac
wait_seconds=${BRELTO_WAIT:-120}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps --windows installs it"
done
[ -x "$wine" ] || fail "Wine not found ('$wine'); scripts/install-deps --windows installs it"
[ -d "$prefix/drive_c" ] || fail "no Wine prefix in $prefix (brelto_prefix.sh makes it)"
[ -f "$brelto" ] || fail "$brelto is missing"
wineserver=$(dirname "$wine")/wineserver
export WINEPREFIX=$prefix
wine_env
if [ "$case" = diskfull ]; then
  # A server of this prefix started outside this namespace would open the
  # module files where the small file system is not mounted.
  "$wineserver" -k >/dev/null 2>&1 || true
fi

main_caption="Parche 1.02P Versión Española Vorlan"
failed="No se pudo aplicar el parche. Comprueba que el juego se encuentra completamente instalado"
applied="El parche se ha aplicado correctamente"
not_installed="El Juego no se encuentra bien instalado"
question="¿Seguro que desea cancelar?"
cannot_access="No se puede acceder al archivo"
disk_error="Se ha producido un error al acceder al disco"

began=$SECONDS
rm -rf "$work"
mkdir -p "$work"
xvfb_pid="" brelto_pid="" stopped_pid=""
cleanup() {
  # Whatever still runs in this prefix (a program a failed step left open)
  # ends with its wineserver; then the display. A stopped program would not
  # act on a request to end before it is continued.
  [ -n "$brelto_pid" ] && kill "$brelto_pid" 2>/dev/null
  if [ -n "$stopped_pid" ]; then kill -KILL "$stopped_pid" 2>/dev/null || true; fi
  "$wineserver" -k >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$prefix/xvfb-$case.pid"
  fi
}
trap cleanup EXIT

# The display: Xvfb picks a free number and writes it once it takes clients.
# They reach it by its abstract socket only (Linux's, which X clients try
# first): no TCP port, and no socket in /tmp/.X11-unix, a folder that would
# stay behind.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp -nolisten unix -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
# For brelto_prefix.sh remove, should this script be killed before its
# cleanup.
echo "$xvfb_pid" >"$prefix/xvfb-$case.pid"
exec {display_fd}>&-
deadline=$((SECONDS + wait_seconds))
until grep -q '^[0-9]' "$work/display" 2>/dev/null; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  [ $SECONDS -lt $deadline ] || fail "Xvfb gave no display within ${wait_seconds}s"
  sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"
# A socket bound to a path shows it in /proc/net/unix (an abstract one as @path).
! grep -q " /tmp/\.X11-unix/X${DISPLAY#:}\$" /proc/net/unix ||
  fail "display $DISPLAY listens on a socket in /tmp/.X11-unix: $(cat "$work/xvfb.log")"

program_running() { [ -n "$brelto_pid" ] && kill -0 "$brelto_pid" 2>/dev/null; }

# The visible windows of the running program whose caption matches the
# pattern: those of its own process (Wine marks each with the process's
# Unix id), should another copy show the same.
program_windows() { xdotool search --all --onlyvisible --pid "$brelto_pid" --name "$1" 2>/dev/null || true; }

# Prints the id of the visible window whose caption matches the pattern,
# once there is exactly one.
wait_window() {
  local pattern=$1 ids deadline=$((SECONDS + wait_seconds))
  while :; do
    ids=$(program_windows "$pattern")
    if [ -n "$ids" ]; then
      [ "$(wc -l <<<"$ids")" -eq 1 ] || fail "more than one window matches '$pattern'"
      echo "$ids"
      return
    fi
    program_running || fail "Brelto ended while its window '$pattern' was awaited: $(cat "$work/brelto.log")"
    [ $SECONDS -lt $deadline ] || fail "no window '$pattern' within ${wait_seconds}s"
    sleep 0.2
  done
}

wait_gone() {
  local id=$1 what=$2 deadline=$((SECONDS + wait_seconds))
  while xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$id"; do
    [ $SECONDS -lt $deadline ] || fail "$what still open after ${wait_seconds}s"
    sleep 0.2
  done
}

# The texts of the windows captioned $1, as window_texts.exe prints them
# (nothing when there is none, as it says on standard error).
said_texts() { [ -s "$1" ] || grep -q '^window_texts: ' "$2"; }
texts() {
  wine_run said_texts "$work/texts.out" "$work/texts.err" "$window_texts" "$1"
  cat "$work/texts.out"
}

# Succeeds when the topmost window captioned $1 is the foreground window.
# Of windows with the same caption (two copies of the program), Windows
# lists the topmost first: the newest, or the one made the foreground window
# last.
topmost_active() { [ "$(awk '/^window / { n++ } /^  active$/ { print n }' <<<"$(texts "$1")")" = 1 ]; }

# Gives the window the keyboard and waits until Wine has made it the
# foreground window, so that no key goes astray.
focus() {
  local id=$1 caption=$2 deadline=$((SECONDS + wait_seconds))
  while :; do
    timeout 10 xdotool windowfocus --sync "$id" >/dev/null 2>&1 || true
    topmost_active "$caption" && return
    [ $SECONDS -lt $deadline ] || fail "'$caption' did not become the active window within ${wait_seconds}s"
    sleep 0.3
  done
}

press() {
  local id=$1 caption=$2 key=$3
  focus "$id" "$caption"
  xdotool key --clearmodifiers "$key"
}

# Fails unless the window captioned $1 shows every line given after it.
expect_texts() {
  local caption=$1 shown line
  shift
  shown=$(texts "$caption")
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$shown" || fail "'$caption' does not show '$line'; it shows:
$shown"
  done
}

# The main dialog as the program must show it.
main_dialog() {
  local id
  id=$(wait_window "^Parche 1\.02P Versión Española Vorlan$")
  expect_texts "$main_caption" "window $main_caption" "  Button 1 Aceptar" "  Button 2 Cancelar" \
    "  Static -1 ¿Desea aplicar el Parche a la versión instalada del Vorlan?" "  Static -1 (icon)"
  echo "$id"
}

# A message box of the program: its caption is the program's name.
message_box() {
  local id
  id=$(wait_window '^Brelto$')
  expect_texts Brelto "window Brelto" "  Static 65535 $1"
  echo "$id"
}

# Fails unless the module folder holds exactly the 73 files of table $1,
# each with the bytes of the file that manifest $2 names for its module.
folder_patched() {
  local table=$1 manifest=$2 expected differences id module spanish source
  expected=$(grep -v '^#' "$table" | awk 'NF { print $3 }' | sort)
  [ "$(wc -l <<<"$expected")" -eq 73 ] || fail "$table does not list 73 modules"
  if ! differences=$(diff <(echo "$expected") <(cd "$modules" && ls -A | sort)); then
    fail "the module folder does not hold exactly the 73 Spanish-named modules (< missing, > left over):
$differences"
  fi
  while read -r id module spanish; do
    case $id in '#'* | '') continue ;; esac
    source=$(awk -v m="$module" '$1 == m { $1 = ""; sub(/^ /, ""); print; exit }' "$manifest")
    [ -f "$source" ] || fail "$manifest names no file for $module"
    cmp -s "$source" "$modules/$spanish" ||
      fail "$spanish is not byte for byte resource $id ($source, $(stat -c %s "$source") bytes; written $(stat -c %s "$modules/$spanish"))"
  done <"$table"
  echo "the module folder holds exactly the 73 Spanish-named modules, each byte for byte its resource"
}

# The program ends at once, as when its task is ended or the power goes, and
# then the rest of its Wine session.
end_session() {
  kill -KILL "$brelto_pid" 2>/dev/null || true
  wait "$brelto_pid" 2>/dev/null || true
  brelto_pid=""
  "$wineserver" -k >/dev/null 2>&1 || true
}

wait_exit() {
  local deadline=$((SECONDS + wait_seconds)) status=0
  while program_running; do
    [ $SECONDS -lt $deadline ] || fail "Brelto still running ${wait_seconds}s after its last message: $(texts Brelto)"
    sleep 0.2
  done
  wait "$brelto_pid" || status=$?
  brelto_pid=""
  [ "$status" -eq 0 ] || fail "Brelto exited with $status: $(cat "$work/brelto.log")"
}

# --- The installation -------------------------------------------------------

# Bytes that tell each module apart, with a NUL and bytes above 127, of a
# length of their own.
english_module() {
  printf 'MZ\220\0 installed %s\0\377\200' "$1"
  head -c $((10#${1#Vantor} * 53)) /dev/zero | tr '\0' 'e'
}

case $case in
  patch) folder="$prefix/drive_c/Juegos/Versión Española" ;;
  longpath)
    # C:\Juegos\Vorlan and folders of 50 characters, to 220 in all.
    install="C:\\Juegos\\Vorlan" folder="$prefix/drive_c/Juegos/Vorlan"
    while [ $((${#install} + 51)) -lt 220 ]; do
      part=$(printf 'Carpeta%043d' "${#install}")
      install+="\\$part" folder+="/$part"
    done
    part=$(printf '%*s' $((220 - ${#install} - 1)) '' | tr ' ' 'x')
    install+="\\$part" folder+="/$part"
    [ ${#install} -eq 220 ] || fail "the long install path has ${#install} characters, not 220"
    ;;
  *) folder="$prefix/drive_c/Juegos/Vorlan" ;;
esac
rm -rf "$prefix/drive_c/Juegos"
modules="$folder/Resource/Missions/Dlls"
mkdir -p "$modules"
if [ "$case" = diskfull ]; then
  # Room enough for now; once the installed modules are in, it shrinks.
  mount -t tmpfs -o size=64m,mode=0755 brelto-diskfull "$modules" ||
    { echo "SKIPPED: no file system of its own could be mounted on the module folder"; exit 77; }
fi
install_english_modules() {
  local n
  for n in $(seq -w 1 73); do
    english_module "Vantor$n" >"$modules/Vantor$n.dll"
  done
}
install_english_modules

# A module folder in which a patch runs out of space: the room it takes now,
# and half of what the 73 new modules would take, in the file system's
# blocks (a page each).
if [ "$case" = diskfull ]; then
  page=$(getconf PAGESIZE)
  pages() { echo $((($1 + page - 1) / page)); }
  taken=0
  for file in "$modules"/*; do
    taken=$((taken + $(pages "$(stat -c %s "$file")")))
  done
  wanted=0
  while read -r id module spanish; do
    case $id in '#'* | '') continue ;; esac
    source=$(awk -v m="$module" '$1 == m { $1 = ""; sub(/^ /, ""); print; exit }' "$manifest")
    [ -f "$source" ] || fail "$manifest names no file for $module"
    wanted=$((wanted + $(pages "$(stat -c %s "$source")")))
  done <"$table"
  room=$((taken + wanted / 2))
  mount -o remount,size=$((room * page)) "$modules" || fail "could not shrink the module folder's file system"
  echo "the module folder has room for $room blocks of $page bytes: $taken taken, the new modules want $wanted"
fi

# The folder as it is before a run, to compare with it after.
snapshot() {
  rm -rf "$work/before"
  cp -a "$modules" "$work/before"
}
snapshot

# install_path TYPE DATA: the registry value InstallPath, as reg add takes it.
install_path() {
  wine_run said_output "$work/reg.log" "$work/reg.err" reg add 'HKLM\Software\Talmere\Vorlan' /v InstallPath /t "$1" /d "$2" /f
  [ "$wine_status" -eq 0 ] || fail "wine reg add failed: $(cat "$work/reg.log")"
}

# The hex digits of REG_BINARY data: text $1, a NUL, and padding up to $2
# bytes in all.
binary_path() {
  local text=$1 size=$2
  { printf '%s\0' "$text"; head -c $((size - ${#text} - 1)) /dev/zero | tr '\0' 'x'; } | od -An -v -tx1 | tr -d ' \n'
}

# Fails unless the module folder is exactly as it was before the run.
folder_untouched() {
  local differences name
  if ! differences=$(diff <(cd "$work/before" && ls -A) <(cd "$modules" && ls -A)); then
    fail "the module folder's files changed (< before, > after):
$differences"
  fi
  for name in $(cd "$work/before" && ls -A); do
    cmp -s "$work/before/$name" "$modules/$name" || fail "$name changed"
    # A read-only file stays read-only.
    [ "$(stat -c %a "$work/before/$name")" = "$(stat -c %a "$modules/$name")" ] ||
      fail "$name: mode $(stat -c %a "$modules/$name"), $(stat -c %a "$work/before/$name") before"
  done
  echo "the module folder is as it was: $(ls -A "$modules" | wc -l) files, each byte for byte"
}

# Makes Vantor73.dll read-only and takes the folder's snapshot. The last in
# delete order: when it stops the patch, every other installed module has
# been taken out of the way, and must be back. Its mode stays in $mode.
lock_last_module() {
  locked=$modules/Vantor73.dll
  mode=$(stat -c %a "$locked")
  # Wine shows a file without write permission as read-only, to root too.
  chmod a-w "$locked"
  snapshot
}

# --- The runs ---------------------------------------------------------------

# Succeeds once a visible window matches the pattern; fails when the program
# has ended without one.
wait_shown() {
  local deadline=$((SECONDS + wait_seconds))
  until [ -n "$(program_windows "$1")" ]; do
    program_running || return 1
    [ $SECONDS -lt $deadline ] || fail "no window '$1' within ${wait_seconds}s"
    sleep 0.2
  done
}

# Starts the program and waits for its main dialog, whose window id it
# leaves in $main. The dialog is the program's first word: a run that ends
# without it is one that Wine did not start (or that failed before its own
# dialog), and is started again, up to WINE_TRIES times (default 3).
start_program() {
  local started=$SECONDS try=1 tries=${WINE_TRIES:-3} status
  while :; do
    "$wine" "$brelto" >"$work/brelto.log" 2>&1 &
    brelto_pid=$!
    wait_shown "^Parche 1\.02P Versión Española Vorlan$" && break
    status=0
    wait "$brelto_pid" || status=$?
    brelto_pid=""
    [ "$try" -lt "$tries" ] ||
      fail "Brelto.exe ended without its dialog in $tries tries, the last with exit $status: Wine did not start it, or it failed before its dialog; Wine's errors: $(wine_errors "$work/brelto.log")"
    echo "Brelto.exe ended without its dialog (exit $status; Wine's errors: $(wine_errors "$work/brelto.log")): starting it again"
    sleep "$try"
    try=$((try + 1))
  done
  main=$(main_dialog)
  echo "main dialog shown after $((SECONDS - started))s"
}

# The folder's names that match a pattern.
count() { ls -A "$modules" | grep -c "$1" || true; }

# Whether the folder shows a moment of a patch under way: modules set aside,
# new ones being written, or the first of them given its name.
reached() {
  case $1 in
    "set aside") [ -e "$modules/Brelto.undo" ] && [ ! -e "$modules/Vantor40.dll" ] ;;
    written) [ -e "$modules/Brelto110.tmp" ] ;;
    named) [ -e "$modules/Quendal43.dll" ] ;;
    *) fail "no moment '$1'" ;;
  esac
}

# Starts the program, presses Enter and waits, polling without a pause, until
# the folder shows the moment; what the program has done by then varies with
# the machine.
patch_until() {
  local moment=$1 deadline
  start_program
  press "$main" "$main_caption" Return
  deadline=$((SECONDS + wait_seconds))
  until reached "$moment"; do
    program_running || fail "Brelto ended before the modules were $moment: $(cat "$work/brelto.log")"
    [ $SECONDS -lt $deadline ] || fail "the modules were not $moment within ${wait_seconds}s"
  done
}

# Enter on the main dialog, then each message given, in order, each answered
# with Enter, and the program's end.
patch_with_message() {
  local box message
  press "$main" "$main_caption" Return
  for message in "$@"; do
    box=$(message_box "$message")
    press "$box" Brelto Return
    wait_gone "$box" "the message '$message'"
  done
  wait_exit
}

case $case in
  delivered)
    [ $# -eq 3 ] || fail "$usage"
    table=$1 manifest=$2 screenshot=$3
    install_path REG_SZ 'C:\Juegos\Vorlan'
    start_program
    focus "$main" "$main_caption"
    mkdir -p "$(dirname "$screenshot")"
    import -window "$main" "$screenshot" || fail "could not take the screenshot"
    echo "screenshot of the main dialog: $screenshot"
    carried=$(grep -c . "$manifest" || true)
    if [ "$carried" -lt 73 ]; then
      echo "the program carries $carried of the 73 modules: the patch must fail and change nothing"
      patch_with_message "$failed"
      folder_untouched
    else
      patch_with_message "$applied"
      folder_patched "$table" "$manifest"
    fi
    ;;
  patch)
    [ $# -eq 2 ] || fail "$usage"
    install_path REG_SZ 'C:\Juegos\Versión Española\'
    start_program
    patch_with_message "$applied"
    folder_patched "$1" "$2"
    ;;
  registry)
    [ $# -eq 2 ] || fail "$usage"
    # Without a key to delete, reg says so and fails: either way there is none.
    wine_run said_output "$work/reg.log" "$work/reg.err" reg delete 'HKLM\Software\Talmere\Vorlan' /f
    echo "no registry key:"
    start_program
    patch_with_message "$failed"
    folder_untouched
    echo "an empty InstallPath:"
    install_path REG_SZ ''
    start_program
    patch_with_message "$not_installed"
    folder_untouched
    # Binary values: the type is not examined, the text ends at the first NUL.
    echo "InstallPath of 256 bytes, its text a whole installation:"
    install_path REG_BINARY "$(binary_path 'C:\Juegos\Vorlan' 256)"
    start_program
    patch_with_message "$failed"
    folder_untouched
    echo "InstallPath of 255 bytes, the same text:"
    install_path REG_BINARY "$(binary_path 'C:\Juegos\Vorlan' 255)"
    start_program
    patch_with_message "$applied"
    folder_patched "$1" "$2"
    ;;
  unchecked)
    [ $# -eq 0 ] || fail "$usage"
    install_path REG_SZ '"C:\Juegos\Vorlan"'
    start_program
    patch_with_message "$failed"
    folder_untouched
    ;;
  cancel)
    [ $# -eq 0 ] || fail "$usage"
    install_path REG_SZ 'C:\Juegos\Vorlan'
    start_program
    press "$main" "$main_caption" Escape
    box=$(message_box "$question")
    press "$box" Brelto Escape
    wait_gone "$box" "the cancel question"
    program_running || fail "Brelto ended when the cancel question was answered with Cancel"
    [ "$(xdotool search --onlyvisible --name '' | grep -cx "$main")" -eq 1 ] ||
      fail "the main dialog closed when the cancel question was answered with Cancel"

    # The system menu is a window without a caption; "Acerca de Brelto..."
    # is its last item.
    menus_before=$(xdotool search --onlyvisible --name '^$' 2>/dev/null | sort || true)
    press "$main" "$main_caption" alt+space
    deadline=$((SECONDS + wait_seconds))
    until comm -13 <(echo "$menus_before") <(xdotool search --onlyvisible --name '^$' 2>/dev/null | sort) | grep -q .; do
      [ $SECONDS -lt $deadline ] || fail "the system menu did not open within ${wait_seconds}s"
      sleep 0.2
    done
    xdotool key Up Return
    about=$(wait_window '^Acerca de Brelto$')
    expect_texts "Acerca de Brelto" "  Static 65535 (icon)" "  Static 65535 Brelto Versión 1.0" \
      "  Static 65535 Parche de misiones para Vorlan" "  Button 1 Aceptar"
    press "$about" "Acerca de Brelto" Return
    wait_gone "$about" "the about box"

    press "$main" "$main_caption" alt+F4
    box=$(message_box "$question")
    press "$box" Brelto Return
    wait_exit
    folder_untouched
    ;;
  readonly)
    install_path REG_SZ 'C:\Juegos\Vorlan'
    lock_last_module
    echo "Vantor73.dll read-only:"
    start_program
    patch_with_message "$cannot_access" "$failed"
    folder_untouched
    chmod "$mode" "$locked"

    # The last written: when it stops the patch, every installed module is
    # out of the way and every other new one written.
    last=$(grep -v '^#' "$table" | awk 'NF { name = $3 } END { print name }')
    printf 'MZ\0 an earlier %s, read-only\n' "$last" >"$modules/$last"
    chmod a-w "$modules/$last"
    snapshot
    echo "$last there before, read-only:"
    start_program
    patch_with_message "$failed"
    folder_untouched

    echo "the same folder, $last writable:"
    chmod u+w "$modules/$last"
    start_program
    patch_with_message "$applied"
    folder_patched "$table" "$manifest"
    ;;
  diskfull)
    install_path REG_SZ 'C:\Juegos\Vorlan'
    start_program
    patch_with_message "$disk_error" "$failed"
    folder_untouched
    ;;
  killed)
    install_path REG_SZ 'C:\Juegos\Vorlan'
    lock_last_module
    echo "Vantor73.dll read-only, the program killed while its first message shows:"
    start_program
    press "$main" "$main_caption" Return
    message_box "$cannot_access" >/dev/null
    folder_untouched
    end_session
    folder_untouched
    chmod "$mode" "$locked"
    snapshot

    # Each time the program is killed as soon as the folder shows the
    # moment, and each state must be recovered.
    for moment in "set aside" "written" "named"; do
      echo "killed once modules are $moment:"
      patch_until "$moment"
      end_session
      echo "  at the kill the folder held $(count '^Brelto') names of the patch's own, $(count '^Quendal')" \
        "Spanish-named modules"
      # The next run brings the folder back, as it was or patched, and then
      # patches it, or fails, having nothing left to patch.
      start_program
      press "$main" "$main_caption" Return
      box=$(wait_window '^Brelto$')
      said=$(texts Brelto)
      if grep -qxF "  Static 65535 $applied" <<<"$said"; then
        echo "  the next run found the folder as it was and patched it"
      elif grep -qxF "  Static 65535 $failed" <<<"$said"; then
        echo "  the next run found the folder patched"
      else
        fail "the run after the kill showed neither the success nor the failure message: $said"
      fi
      press "$box" Brelto Return
      wait_exit
      folder_patched "$table" "$manifest"
      # Back to the English-named modules for the next moment.
      rm -f "$modules"/*
      install_english_modules
      folder_untouched
    done
    ;;
  longpath)
    install_path REG_SZ "$install"
    echo "InstallPath of ${#install} characters: module paths of up to $((${#install} + 24 + 13))"
    start_program
    patch_with_message "$applied"
    folder_patched "$table" "$manifest"
    ;;
  planted)
    install_path REG_SZ 'C:\Juegos\Vorlan'
    victim=$folder/Resource/Missions/victim.txt
    printf 'a file of the user'"'"'s, beside the module folder\r\n' >"$victim"
    cp -a "$victim" "$work/victim.txt"
    # The installation folder's names outside the module folder.
    outside() { (cd "$folder" && find . -path ./Resource/Missions/Dlls -prune -o -print | sort); }
    outside >"$work/outside"
    outside_untouched() {
      local differences
      [ -f "$victim" ] || fail "victim.txt, one folder up from the module folder, is gone"
      cmp -s "$work/victim.txt" "$victim" || fail "victim.txt, one folder up from the module folder, changed"
      differences=$(diff "$work/outside" <(outside)) ||
        fail "the installation folder changed outside the module folder (< before, > after):
$differences"
      echo "victim.txt and the rest of the installation folder are as they were"
    }
    # Each would cost victim.txt, were its names taken as a run's: a
    # completed patch deletes what it set aside, an undone one deletes its
    # new modules and moves what it set aside back into the folder.
    records=(
      'Brelto.redo|aside Vantor05.dll ..\victim.txt'
      'Brelto.undo|new ../victim.txt Brelto000.tmp'
      'Brelto.undo|aside Quendal43.dll ..\victim.txt'
    )
    for planted in "${records[@]}"; do
      record=${planted%%|*} line=${planted#*|}
      printf 'Brelto\n%s\nend\n' "$line" >"$modules/$record"
      snapshot
      echo "$record holding '$line':"
      start_program
      patch_with_message "$failed"
      folder_untouched
      outside_untouched
      rm "$modules/$record"
    done
    echo "the record deleted:"
    start_program
    patch_with_message "$applied"
    folder_patched "$table" "$manifest"
    outside_untouched
    ;;
  second)
    install_path REG_SZ 'C:\Juegos\Vorlan'
    # The first copy is stopped as soon as the folder shows the moment, in
    # the delete step and in the write step.
    for moment in "set aside" "written"; do
      echo "the first copy stopped once modules are $moment:"
      patch_until "$moment"
      kill -STOP "$brelto_pid"
      stopped_pid=$brelto_pid brelto_pid=""
      # Its output stays with it, the second's in a file of its own.
      mv "$work/brelto.log" "$work/first.log"
      # Still midway, its record one to undo, and holding the folder.
      [ -e "$modules/Brelto.undo" ] ||
        fail "the first copy was past the middle of its patch when stopped; the folder's names of its own: $(ls -A "$modules" | grep '^Brelto' | tr '\n' ' ')"
      [ -e "$modules/Brelto.lock" ] || fail "the first copy, stopped midway, does not hold the folder: no Brelto.lock"
      echo "  stopped with $(count '^Brelto') names of the patch's own, $(count '^Quendal') Spanish-named modules"
      snapshot
      echo "  the second copy:"
      start_program
      patch_with_message "$failed"
      folder_untouched
      echo "  the first copy continued:"
      brelto_pid=$stopped_pid stopped_pid=""
      mv "$work/brelto.log" "$work/second.log"
      mv "$work/first.log" "$work/brelto.log"
      kill -CONT "$brelto_pid"
      box=$(message_box "$applied")
      # Under Wine its message comes up inactive: the second copy, taking the
      # foreground, told it to let go, and it does so once its message box
      # reads messages. A click on the box, away from its button, brings it
      # to the front, as it would for a user.
      height=$(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: [0-9]*x//p')
      deadline=$((SECONDS + wait_seconds))
      until topmost_active Brelto; do
        [ $SECONDS -lt $deadline ] || fail "the first copy's message did not become the active window within ${wait_seconds}s"
        xdotool mousemove --window "$box" 12 $((height - 12)) click 1
        sleep 0.5
      done
      press "$box" Brelto Return
      wait_gone "$box" "the message '$applied'"
      wait_exit
      folder_patched "$table" "$manifest"
      # Back to the English-named modules for the next moment.
      rm -f "$modules"/*
      install_english_modules
    done
    ;;
  *) fail "$usage" ;;
esac
echo "$case: passed in $((SECONDS - began))s"
