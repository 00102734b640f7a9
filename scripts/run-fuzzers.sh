#!/usr/bin/env bash
# Runs each fuzz target for a while (FUZZ_SECONDS, default 60). The kept seed
# corpus in fuzz/corpus/<Name>/ is read but not written: new inputs go to the
# build folder, crash reproducers to build/fuzz/artifacts/ — copy a
# reproducer into the corpus folder to keep it as a regression test.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-60}
artifacts=$build/artifacts
mkdir -p "$artifacts"
for f in "$build"/fuzz/*Fuzz; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  work=$build/corpus/$name
  mkdir -p "$work" "fuzz/corpus/$name"
  echo "== $name ($seconds s)"
  "$f" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
    "$work" "fuzz/corpus/$name"
done
