#!/bin/sh
# Runs the framework's sample scene in the player against a data service on loopback and checks the
# launch road it logs, in order.
# usage: QZBaseSampleLaunch.sh reachable|unreachable FARM DATA_DIR
#   reachable:   a tiny service answers every GET with a canned JSON reply; the data arrives.
#   unreachable: nothing listens on the port; the fetch retries six times, fails, and the run still ends well.
set -u
mode=$1
farm=$2
dataDir=$3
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
  expected="Initializing!
Initialization complete.
Launching utilities and modules.
Loading enabled modules.
Trying to fetch the data.
Starting the data fetch.
Utilities and modules launched.
Data fetched!
Fetching the data complete."
  seconds=10
else
  # A port that was free a moment ago, with nothing listening on it.
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' > "$work/port"
  expected="Launching utilities and modules.
Starting the data fetch.
Utilities and modules launched.
Retrying... #1
Retrying... #2
Retrying... #3
Retrying... #4
Retrying... #5
Retrying... #6
Unable to fetch the data, no more retrying.
Announcing the data fetch failure."
  seconds=20
fi
port=$(cat "$work/port")
[ -n "$port" ] || { echo "no port for the data service"; exit 1; }

output=$("$farm" run --scene QZBaseSample --dev-log --data-url "http://127.0.0.1:$port/" --seconds $seconds \
  --data-dir "$dataDir") || { echo "player exited with $?"; printf '%s\n' "$output"; exit 1; }

# Each expected line must appear as the message of a log line, after the one before it.
rest=$(printf '%s\n' "$output" | sed -n 's/^\[[a-z]*\] \(<color=[a-z]*>[A-Za-z]*<\/color>: \)\{0,1\}//p')
printf '%s\n' "$expected" | while IFS= read -r line; do
  found=$(printf '%s\n' "$rest" | grep -n -x -F -m 1 -- "$line" | cut -d: -f1)
  if [ -z "$found" ]; then
    echo "missing, or out of order: $line"
    echo "--- player output"; printf '%s\n' "$output"
    exit 1
  fi
  rest=$(printf '%s\n' "$rest" | sed "1,${found}d")
done || exit 1
if [ "$mode" = unreachable ] && printf '%s\n' "$output" | grep -q "Data fetched!"; then
  echo "data arrived from a service that does not exist"; exit 1
fi
exit 0
