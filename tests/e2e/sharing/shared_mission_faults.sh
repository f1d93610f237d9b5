#!/usr/bin/env bash
# Run by with_share_server.sh, which starts the sharing service this driver's sessions talk to
# (IRONSTRAIT_SHARE_URL) and gives it a folder of its own (XDG_DATA_HOME). A first session
# builds a mission and uploads it, printing its share code. A good mission downloaded by that
# code where its file cannot go (a folder in its place, a file-size limit smaller than the
# mission) is told as not kept, and why, never as unreadable; the log has the path and the
# system's reason, and nothing of the failed write is left. The same mission with a date that
# does not read (a hand's edit) is refused at Upload in the panels' words and never sent.
#
#   shared_mission_faults.sh GAME SCRIPTS [GAME ARGUMENTS...]
set -u
game=$1
scripts=$2
shift 2
args=("$@")
root=$XDG_DATA_HOME
mkdir -p "$root"

failed=0
fail() {
  echo "shared_mission_faults: $*" >&2
  failed=1
}

XDG_DATA_HOME=$root/upload timeout 120 "$game" "${args[@]}" \
  --script "$scripts/upload_for_download.script" >"$root/upload.out" 2>"$root/upload.log"
status=$?
code=$(sed -n 's/^script: UploadText: Mission uploaded\. Share code: \([A-Z0-9]\{5\}\)$/\1/p' \
  "$root/upload.out")
if [ "$status" -ne 0 ] || [ -z "$code" ]; then
  echo "shared_mission_faults: the upload session (status $status) gave no share code:" >&2
  tail -20 "$root/upload.log" >&2
  cat "$root/upload.out" >&2
  exit 1
fi

# download NAME LIMIT WORDS REASON: downloads the mission into a data folder of its own under
# `ulimit -f LIMIT`; the popup must say WORDS and the log the path and REASON.
download() {
  local name=$1 limit=$2 words=$3 reason=$4
  local data=$root/$name
  local kept=$data/ironstrait/download_$code.dvm
  mkdir -p "$data/ironstrait"
  if [ "$name" = folder_in_the_way ]; then mkdir -p "$kept"; fi
  # (no picture past a limit: it would be cut too)
  local picture=
  if [ "$limit" != unlimited ]; then picture='/^screenshot /d'; fi
  sed -e "s/@CODE@/$code/" -e "s/@WORDS@/$words/" -e "s/@NAME@/$name/" -e "$picture" \
    "$scripts/download_not_kept.script" >"$root/$name.script"
  (
    ulimit -f "$limit"
    XDG_DATA_HOME=$data timeout 120 "$game" "${args[@]}" --script "$root/$name.script"
  ) 2>"$root/$name.log"
  local status=$?
  if [ "$status" -ne 0 ]; then
    fail "$name: the game ended with status $status:"
    tail -20 "$root/$name.log" >&2
  fi
  grep -q "Downloaded mission $code could not be kept: cannot write $kept: $reason" \
    "$root/$name.log" || fail "$name: the log does not tell the path and the reason"
  local left
  left=$(find "$data" -name '*.tmp-*')
  [ -z "$left" ] || fail "$name: temporary files were left behind: $left"
}

download folder_in_the_way unlimited "a folder is in the way" "a folder is in the way"
[ -d "$root/folder_in_the_way/ironstrait/download_$code.dvm" ] ||
  fail "folder_in_the_way: the folder in the file's place is gone"
# The mission (some 5 KB) is past a limit of 4 KiB.
download under_limit 4 "too large to save" "File too large"
[ ! -e "$root/under_limit/ironstrait/download_$code.dvm" ] ||
  fail "under_limit: a mission was kept past the limit"

# Its date made unreadable, the mission stays on the editor's list to be mended, and Upload
# refuses it without a request.
data=$root/bad_date/ironstrait
mkdir -p "$data"
sed -e 's|"Date":"12/01/1941 00:00:00"|"Date":"31/12/1941 00:00:00"|' \
  "$root/upload/ironstrait/Coral Courier.dvm" >"$data/Coral Courier.dvm"
grep -q '"Date":"31/12/1941 00:00:00"' "$data/Coral Courier.dvm" ||
  fail "bad_date: the mission's date could not be changed"
submitted=$(grep -c "POST /submitMissionFile" "$root/../share_server.log")
XDG_DATA_HOME=$root/bad_date timeout 120 "$game" "${args[@]}" \
  --script "$scripts/upload_bad_date.script" 2>"$root/bad_date.log" ||
  { fail "bad_date: the session failed:"; tail -20 "$root/bad_date.log" >&2; }
[ "$(grep -c "POST /submitMissionFile" "$root/../share_server.log")" = "$submitted" ] ||
  fail "bad_date: the mission was sent"

exit $failed
