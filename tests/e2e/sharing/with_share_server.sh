#!/usr/bin/env bash
# Plays a scripted session of the game against a mission-sharing service of its own, started
# here on 127.0.0.1 and stopped when the session ends, whatever way it ends.
#
#   with_share_server.sh SERVER HOME GAME [GAME ARGUMENTS...]
#
# HOME is the test's own folder: the service's store and log go there, and the game's data
# folder under it. The port is picked at random and another is tried when it is taken, so
# tests run side by side never meet; every wait has a time-out, so a service that never comes
# up fails the test instead of hanging it.
set -u
server=$1
home=$2
shift 2

mkdir -p "$home"
rm -rf "$home/data" "$home/missions.db" "$home/missions.db-journal" "$home/missions.db-wal" \
  "$home/missions.db-shm"
log=$home/share_server.log
pid=
stop() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
  fi
}
trap stop EXIT

# A store it cannot use stops the service at once, with the reason, before it listens.
head -c 20000 /dev/zero | tr '\0' 'x' >"$home/damaged.db"
timeout 20 "$server" --address 127.0.0.1 --port $((20000 + RANDOM % 40000)) \
  --store "$home/damaged.db" 2>"$home/damaged.log"
refused=$?
if [ "$refused" -ne 1 ] || ! grep -q "damaged.db cannot be used: file is not a database" "$home/damaged.log"; then
  echo "with_share_server: the service did not refuse a damaged store (status $refused):" >&2
  cat "$home/damaged.log" >&2
  exit 1
fi
rm -f "$home/damaged.db" "$home/damaged.log"

for attempt in 1 2 3 4 5 6 7 8 9 10; do
  port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
  : >"$log"
  # (with a lifetime of its own, so that even a driver killed outright leaves no service)
  timeout 290 "$server" --address 127.0.0.1 --port "$port" --store "$home/missions.db" \
    --requests-per-minute 0 2>"$log" &
  pid=$!
  # Up to 10 seconds for the service to say it listens.
  for _ in $(seq 100); do
    if grep -q "serving" "$log"; then break 2; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  stop
done
if [ -z "$pid" ]; then
  echo "with_share_server: the sharing service did not start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "with_share_server: sharing service on 127.0.0.1:$port"

IRONSTRAIT_SHARE_URL="http://127.0.0.1:$port/" XDG_DATA_HOME="$home/data" \
  timeout --kill-after=10 240 "$@"
status=$?
stop
echo "with_share_server: the service's log:"
cat "$log"
exit $status
