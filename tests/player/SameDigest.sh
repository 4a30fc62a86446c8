#!/bin/sh
# Runs the player twice with the same seed, each on a fresh data folder, and compares the digests.
# usage: SameDigest.sh FARM [player arguments...]
set -u
farm=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=$("$farm" run "$@" --digest --data-dir "$work/first") || { echo "first run failed"; exit 1; }
second=$("$farm" run "$@" --digest --data-dir "$work/second") || { echo "second run failed"; exit 1; }
a=$(printf '%s\n' "$first" | grep '^\[info\] Digest ')
b=$(printf '%s\n' "$second" | grep '^\[info\] Digest ')
[ -n "$a" ] || { echo "no digest printed"; printf '%s\n' "$first"; exit 1; }
[ "$a" = "$b" ] || { echo "digests differ: $a / $b"; exit 1; }
echo "$a"
