#!/bin/sh
# Runs the player and compares the receiver events it logs, in order, with an expected list.
# usage: ExpectReceiverEvents.sh EXPECTED FARM [player arguments...]
set -u
expected=$1
shift
output=$("$@") || { echo "player exited with $?"; echo "$output"; exit 1; }
actual=$(printf '%s\n' "$output" | sed -n 's/^\[info\] \(.* On[A-Za-z]* finger -\{0,1\}[0-9]*\)$/\1/p')
if [ "$actual" != "$(cat "$expected")" ]; then
  echo "receiver events differ from $expected"
  echo "--- expected"; cat "$expected"
  echo "--- actual"; printf '%s\n' "$actual"
  echo "--- player output"; printf '%s\n' "$output"
  exit 1
fi
