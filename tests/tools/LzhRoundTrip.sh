#!/usr/bin/env bash
# `lzh d` must restore, byte for byte, every file that `lzh c` made: an empty
# file, one byte, the skin's ini text and pictures, and random data.
set -euo pipefail
lzh=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: > "$work/empty"
printf 'x' > "$work/one"
head -c 70000 /dev/urandom > "$work/random"
inputs=("$work/empty" "$work/one" "$work/random" "$@")
for input in "${inputs[@]}"; do
  "$lzh" c "$input" "$work/packed"
  "$lzh" d "$work/packed" "$work/restored"
  cmp "$input" "$work/restored" || { echo "not restored: $input"; exit 1; }
done
echo "restored ${#inputs[@]} files"
