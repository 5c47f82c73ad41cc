#!/usr/bin/env bash
# Builds the libFuzzer targets (in the sanitize tree) and runs each for a
# bounded time, seeded with the files the tests wrote. A crash fails the run.
#   run-fuzz.sh [wall-clock seconds for all targets; each gets at least 12]
# Targets run side by side, half as many at a time as there are cores
# (ASan's shadow memory makes each one heavy).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
budget="${1:-300}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" fuzz
fdir="$root/build/sanitize"
seeds="$fdir/fuzz-seeds"
if [ ! -d "$seeds" ]; then seeds="$root/build/release/fuzz-seeds"; fi
work="$fdir/corpus"
logs="$fdir/fuzz-logs"
mkdir -p "$logs"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
shopt -s nullglob
targets=("$fdir"/bin/*_fuzz)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets"
  exit 0
fi
jobs=$(( $(nproc) / 2 ))
if [ "$jobs" -lt 1 ]; then jobs=1; fi
rounds=$(( (${#targets[@]} + jobs - 1) / jobs ))
secs=$(( budget / rounds ))
if [ "$secs" -lt 12 ]; then secs=12; fi

# Every target is seeded by the tests; a target without seeds means a test
# writes them where this runner does not look.
for t in "${targets[@]}"; do
  name="$(basename "$t")"
  name="${name%_fuzz}"
  seedfiles=("$seeds/$name"/*)
  if [ ${#seedfiles[@]} -eq 0 ]; then
    echo "fuzz target $name has no seeds in $seeds/$name (run the tests first)"
    exit 1
  fi
  mkdir -p "$work/$name"
  cp -n "${seedfiles[@]}" "$work/$name"/ 2>/dev/null || true
done

run_one() {
  local t="$1" name
  name="$(basename "$t")"
  name="${name%_fuzz}"
  if "$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$fdir/$name-" "$work/$name" > "$logs/$name.log" 2>&1; then
    echo "fuzzed $name for ${secs}s: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$name.log" | grep -o '[0-9]*$') runs"
  else
    echo "fuzz target $name failed:"
    tail -n 40 "$logs/$name.log"
    return 1
  fi
}

echo "fuzzing ${#targets[@]} targets, $jobs at a time, ${secs}s each"
failed=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_one "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then echo "fuzzing failed"; exit 1; fi
