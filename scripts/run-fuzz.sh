#!/usr/bin/env bash
# Builds the libFuzzer targets (in the sanitize tree) and runs each for a
# bounded time, seeded with the files the tests wrote. A crash fails the run.
#   run-fuzz.sh [total seconds, shared by the targets; each gets at least 12]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
budget="${1:-300}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" fuzz
fdir="$root/build/sanitize"
seeds="$fdir/fuzz-seeds"
if [ ! -d "$seeds" ]; then seeds="$root/build/release/fuzz-seeds"; fi
work="$fdir/corpus"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
shopt -s nullglob
targets=("$fdir"/bin/*_fuzz)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets"
  exit 0
fi
secs=$(( budget / ${#targets[@]} ))
if [ "$secs" -lt 12 ]; then secs=12; fi
for t in "${targets[@]}"; do
  name="$(basename "$t")"
  name="${name%_fuzz}"
  mkdir -p "$work/$name"
  # Every target is seeded by the tests; a target without seeds means a test
  # writes them where this runner does not look.
  seedfiles=("$seeds/$name"/*)
  if [ ${#seedfiles[@]} -eq 0 ]; then
    echo "fuzz target $name has no seeds in $seeds/$name (run the tests first)"
    exit 1
  fi
  cp -n "${seedfiles[@]}" "$work/$name"/ 2>/dev/null || true
  echo "fuzzing $name for ${secs}s"
  "$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$fdir/" "$work/$name" 2>&1 | tail -n 12
  rc=${PIPESTATUS[0]}
  if [ "$rc" -ne 0 ]; then echo "fuzz target $name failed ($rc)"; exit 1; fi
done
