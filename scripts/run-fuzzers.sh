#!/usr/bin/env bash
# Runs each fuzz target for a while over its corpus (FUZZ_SECONDS, default 60).
set -euo pipefail
build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-60}
for f in "$build"/fuzz/*Fuzz; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus=fuzz/corpus/$name
  mkdir -p "$corpus"
  echo "== $name ($seconds s)"
  "$f" -max_total_time="$seconds" -print_final_stats=1 "$corpus"
done
