#!/bin/sh
# The builder opens the honey hut in the shipped map: a data folder holding 15 coins and the save
# version, the shipped script, then the stored coins and open minigames are checked and the log
# must hold no error line.
# usage: MapUnlockHoney.sh FARM DATA-DIR SCRIPT
set -u
farm=$1
data=$2
script=$3
rm -rf "$data"
mkdir -p "$data"
printf '{"MONEY": {"type": "int", "value": 15}, "GIT": {"type": "int", "value": 1}}\n' > "$data/settings.json"
output=$("$farm" run --scene MapScreen --seed 3 --seconds 30 --data-dir "$data" --script "$script" 2>&1)
status=$?
fail() { echo "$1"; printf '%s\n' "$output"; exit 1; }
[ $status -eq 0 ] || fail "the player exited $status"
if printf '%s\n' "$output" | grep -q -F '[error]'; then fail "an error line was logged"; fi
settings=$(tr -d ' \n' < "$data/settings.json")
printf '%s' "$settings" | grep -q -F '"MONEY":{"type":"int","value":5}' || fail "MONEY is not 5: $settings"
printf '%s' "$settings" | grep -q -F '"PROGRESS":{"type":"int","value":7}' || fail "PROGRESS is not 7: $settings"
exit 0
