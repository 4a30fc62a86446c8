#!/bin/sh
# Runs the framework's sample scene in the player against the loopback account service, which also
# serves the data fetch (--data-url and --account-url both point at it). The script's waits check the
# account's road in the log; the service's request file must show the data fetch and one terms
# download, and no protocol breach.
# usage: AccountLaunch.sh ACCOUNT_SERVER FARM DATA_DIR SCRIPT
set -u
accountServer=$1
farm=$2
dataDir=$3
script=$4
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$accountServer" "$work/requests.jsonl" > "$work/port" &
server=$!
tries=0
while [ ! -s "$work/port" ] && [ $tries -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
port=$(head -n 1 "$work/port")
[ -n "$port" ] || { echo "the account service gave no port"; exit 1; }

output=$("$farm" run --scene QZBaseSample --dev-log --seconds 10 --data-dir "$dataDir" --script "$script" \
  --data-url "http://127.0.0.1:$port/" --account-url "http://127.0.0.1:$port") || {
  echo "player exited with $?"; printf '%s\n' "$output"; exit 1; }
kill "$server" && wait "$server" 2>/dev/null
server=""

requests=$(cat "$work/requests.jsonl")
fail() { echo "$1"; printf '%s\n' "--- requests" "$requests" "--- player output" "$output"; exit 1; }
printf '%s\n' "$requests" | grep -q '^BREACH' && fail "the account service saw a protocol breach"
printf '%s\n' "$requests" | grep -q '"method":"GET","path":"/"' || fail "no data fetch reached the service"
[ "$(printf '%s\n' "$requests" | grep -c '"path":"/terms"')" = 1 ] || fail "not exactly one terms download"
printf '%s\n' "$output" | grep -q "every script step passed" || fail "a script step failed"
exit 0
