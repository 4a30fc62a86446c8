#!/bin/sh
# Runs the player and passes when it exits non-zero and its output holds TEXT.
# usage: ExpectFailure.sh TEXT FARM [player arguments...]
set -u
text=$1
shift
output=$("$@" 2>&1)
status=$?
if [ $status -eq 0 ]; then
  echo "the player exited 0"; printf '%s\n' "$output"; exit 1
fi
if ! printf '%s\n' "$output" | grep -q -F -- "$text"; then
  echo "the output does not hold: $text"; printf '%s\n' "$output"; exit 1
fi
exit 0
