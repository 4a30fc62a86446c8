#!/bin/sh
# Runs the framework's sample scene in the player against a data service on loopback: the script's
# wait and expect steps check the launch road it logs, in order, and the trace must hold the scene
# load and the bus events of the launch in order.
# usage: QZBaseSampleLaunch.sh reachable|unreachable FARM DATA_DIR SCRIPTS_DIR
#   reachable:   a tiny service answers every GET with a canned JSON reply; the data arrives.
#   unreachable: nothing listens on the port; the fetch retries six times, fails, and the run still ends well.
set -u
mode=$1
farm=$2
dataDir=$3
scripts=$4
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$mode" = reachable ]; then
  python3 -u -c '
import http.server, sys
reply = b"{\"myCenterData\":{\"news\":[]},\"gameData\":{\"countryCode\":\"cn\",\"storeURL\":\"market://farm\"}}"
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)
    def log_message(self, *args):
        pass
service = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print(service.server_address[1])
service.serve_forever()
' > "$work/port" &
  server=$!
  tries=0
  while [ ! -s "$work/port" ] && [ $tries -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
  events="scene QZBaseSample
event OnTestModeToggledEvent
event OnDataFetchStartedEvent
event OnUtilitiesAndModulesLaunchedEvent
event OnMyCenterDataReceivedEvent
event OnAllDataReceivedEvent"
  seconds=10
else
  # A port that was free a moment ago, with nothing listening on it.
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' > "$work/port"
  events="scene QZBaseSample
event OnTestModeToggledEvent
event OnDataFetchStartedEvent
event OnUtilitiesAndModulesLaunchedEvent
event OnDataFetchFailureEvent"
  seconds=20
fi
port=$(cat "$work/port")
[ -n "$port" ] || { echo "no port for the data service"; exit 1; }

script="$scripts/QZBaseSampleReachable.txt"
[ "$mode" = unreachable ] && script="$scripts/QZBaseSampleUnreachable.txt"
output=$("$farm" run --scene QZBaseSample --dev-log --data-url "http://127.0.0.1:$port/" --seconds $seconds \
  --data-dir "$dataDir" --script "$script" --trace "$work/trace.jsonl") || {
  echo "player exited with $?"; printf '%s\n' "$output"; exit 1; }

# The scene loads and bus events of the trace, in order, must hold the expected ones in that order.
printf '%s\n' "$events" | python3 -c '
import json, sys
wanted = [line.strip() for line in sys.stdin if line.strip()]
seen = []
for line in open(sys.argv[1]):
    entry = json.loads(line)
    if entry["kind"] in ("scene", "event"):
        seen.append(entry["kind"] + " " + entry["name"])
at = 0
for item in seen:
    if at < len(wanted) and item == wanted[at]:
        at += 1
if at < len(wanted):
    print("the trace lacks, or has out of order:", wanted[at])
    print("--- scene loads and bus events of the trace"); print("\n".join(seen))
    sys.exit(1)
' "$work/trace.jsonl" || { printf '%s\n' "--- player output" "$output"; exit 1; }
exit 0
