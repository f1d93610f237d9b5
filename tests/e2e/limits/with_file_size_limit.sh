#!/usr/bin/env bash
# Plays the game's scripted sessions under a file-size limit (ulimit -f), as a shell with
# such a limit starts it, and checks what the sessions cannot see: the program ran to its end,
# the files past the limit were not kept and were said not to be, and no temporary file of a
# failed write was left in the data folder. A screenshot past the limit keeps the picture that
# was there and fails the program.
#
#   with_file_size_limit.sh GAME HOME SCRIPTS [GAME ARGUMENTS...]
#
# HOME is the test's own folder; each session gets a fresh data folder under it.
set -u
game=$1
home=$2
scripts=$3
shift 3

failed=0
fail() {
  echo "with_file_size_limit: $*" >&2
  failed=1
}

# session NAME LIMIT_KIB [GAME ARGUMENTS...]: plays SCRIPTS/NAME.script under the limit; its
# error stream in HOME/NAME.log. With `earlier` set, a file of that name is in the game's
# folder first, holding EARLIER_TEXT.
EARLIER_TEXT="an earlier mission"
session() {
  local name=$1 limit=$2
  shift 2
  local data=$home/$name/data
  rm -rf "$home/$name"
  mkdir -p "$data"
  if [ -n "${earlier:-}" ]; then
    mkdir -p "$data/ironstrait"
    printf '%s' "$EARLIER_TEXT" >"$data/ironstrait/$earlier"
  fi
  (
    ulimit -f "$limit"
    XDG_DATA_HOME=$data timeout 240 "$game" "$@" --script "$scripts/$name.script"
  ) 2>"$home/$name.log"
  local status=$?
  if [ "$status" -ne 0 ]; then
    fail "$name: the game ended with status $status under ulimit -f $limit:"
    tail -20 "$home/$name.log" >&2
  fi
  local left
  left=$(find "$data" -name '*.tmp-*')
  [ -z "$left" ] || fail "$name: temporary files were left behind: $left"
}

# At start: the start-up check's verdict (some 33 KB) is past a limit of 20 KiB.
session start_under_limit 20 "$@"
[ ! -e "$home/start_under_limit/data/ironstrait/install_check.txt" ] ||
  fail "start_under_limit: the verdict was kept past the limit"
grep -q "The install check's verdict could not be kept: .*install_check.txt: File too large" \
  "$home/start_under_limit.log" || fail "start_under_limit: no line said the verdict was not kept"

# At a save: a Coral Sea slot (some 57 KB) is past a limit of 40 KiB; the verdict is not.
session save_under_limit 40 "$@"
[ ! -e "$home/save_under_limit/data/ironstrait/DRV_savefile0.txt" ] ||
  fail "save_under_limit: a slot was kept past the limit"
[ "$(grep -c "The game could not be saved: Could not write the save file .*/DRV_savefile0.txt: File too large" \
  "$home/save_under_limit.log")" -eq 2 ] ||
  fail "save_under_limit: the log does not tell both failed saves with their path"

# At the options: not a byte fits under a limit of 0, and the standard error goes through a pipe
# (a file there would take the limit too).
options=$home/options_under_limit
rm -rf "$options"
mkdir -p "$options/data"
(
  ulimit -f 0
  XDG_DATA_HOME=$options/data exec timeout 240 "$game" "$@" --script "$scripts/options_under_limit.script"
) 2>&1 >/dev/null | cat >"$options.log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  fail "options_under_limit: the game ended with status $status under ulimit -f 0:"
  tail -20 "$options.log" >&2
fi
[ ! -e "$options/data/ironstrait/options.txt" ] || fail "options_under_limit: an options file was kept"
[ "$(grep -c "Could not write the options file .*/options.txt: File too large" "$options.log")" -eq 2 ] ||
  fail "options_under_limit: the log does not tell the start's and the change's writes with their path"
left=$(find "$options" -name '*.tmp-*')
[ -z "$left" ] || fail "options_under_limit: temporary files were left behind: $left"

# A picture past the limit: --screenshot over a good picture of the same name, under a limit
# far below the picture's size, keeps that picture whole, says in one line why it wrote none
# and ends with a failure, where it said "wrote" over a picture cut at the limit.
shots=$home/screenshot_under_limit
rm -rf "$shots"
mkdir -p "$shots/data"
picture=$shots/menu.png
XDG_DATA_HOME=$shots/data timeout 120 "$game" "$@" --frames 2 --screenshot "$picture" \
  >"$shots/first.out" 2>"$shots/first.log" || fail "screenshot: the first picture was not written"
cp "$picture" "$shots/kept.png" 2>/dev/null
if [ "$(stat -c %s "$shots/kept.png" 2>/dev/null || echo 0)" -le 8192 ]; then
  fail "screenshot: the first picture is not larger than the limit"
fi
(
  ulimit -f 8
  XDG_DATA_HOME=$shots/data timeout 120 "$game" "$@" --frames 2 --screenshot "$picture"
) >"$shots/second.out" 2>"$shots/second.log"
status=$?
[ "$status" -ne 0 ] || fail "screenshot: the program ended with status 0 past the limit"
cmp -s "$picture" "$shots/kept.png" || fail "screenshot: the picture that was there was not kept"
! grep -q "wrote" "$shots/second.out" || fail "screenshot: the program said it wrote the picture"
[ "$(grep -c '^ironstrait: ' "$shots/second.log")" -eq 1 ] &&
  grep -qx "ironstrait: could not write $picture: File too large" "$shots/second.log" ||
  fail "screenshot: no one line said the picture was too large: $(grep '^ironstrait: ' "$shots/second.log")"
left=$(find "$shots" -name '*.tmp-*')
[ -z "$left" ] || fail "screenshot: temporary files were left behind: $left"

# At the editor's Save: a new mission (some 5 KB) is past a limit of 4 KiB; the earlier
# mission of its name stays as it was.
earlier="Harbour Watch.dvm" session editor_save_under_limit 4 "$@"
[ "$(cat "$home/editor_save_under_limit/data/ironstrait/Harbour Watch.dvm")" = "$EARLIER_TEXT" ] ||
  fail "editor_save_under_limit: the earlier mission was not kept"
grep -q "The mission could not be saved: Could not write the mission file .*/Harbour Watch.dvm: File too large" \
  "$home/editor_save_under_limit.log" ||
  fail "editor_save_under_limit: the log does not tell the failed save with its path"

exit $failed
