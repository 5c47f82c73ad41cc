#!/usr/bin/env bash
# Runs Marlit over damaged copies of the shipped sample (truncated and
# byte-flipped component files, broken reading-direction files, missing
# members) for a bounded time. Every run must end with exit code 0 or 1 and
# a message, never a crash or a hang.
#   run-marlit-damaged.sh [build dir (default build/release)] [seconds (default 120)]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bdir="${1:-$root/build/release}"
budget="${2:-120}"
marlit="$bdir/bin/Marlit"
if [ ! -x "$marlit" ]; then
  bash "$root/scripts/build.sh" release Marlit make_sample || exit 1
  bdir="$root/build/release"
  marlit="$bdir/bin/Marlit"
fi
samples="$root/samples"
if [ ! -f "$samples/sample.red" ]; then echo "no sample in $samples"; exit 1; fi
work="$(mktemp -d "${TMPDIR:-/tmp}/marlit-damaged.XXXXXX")"
trap 'rm -rf "$work"' EXIT
end=$((SECONDS + budget))
runs=0
failures=0
RANDOM=4711
# One damaged copy of the package: a file truncated, bytes overwritten, a
# member removed or a reading-direction line changed.
damage() {
  local d="$1" files f size at
  files=("$d"/*.tbk "$d"/*.red)
  f="${files[$((RANDOM % ${#files[@]}))]}"
  size=$(stat -c %s "$f")
  case $((RANDOM % 5)) in
    0) truncate -s $((RANDOM % (size + 1))) "$f" ;;
    1) for _ in 1 2 3 4; do
         at=$((RANDOM * 32768 + RANDOM))
         at=$((at % (size > 0 ? size : 1)))
         printf "\\x$(printf %02x $((RANDOM % 256)))" | dd of="$f" bs=1 seek="$at" conv=notrunc status=none
       done ;;
    2) rm -f "$f" ;;
    3) printf '1\ncomponent\tASM\tsample.tbk\tsample.tbk\t\ncomponent\tPLATE\tPLATE.tbk\tPLATE.tbk\tsample\n' > "$d/sample.red" ;;
    4) printf '1\ncomponent\tASM\tsample.tbk\tsample.tbk\t\tS\t%s\t!!!=\n' "$(head -c 40 /dev/urandom | base64 -w0)" > "$d/sample.red" ;;
  esac
}
while [ $SECONDS -lt $end ]; do
  d="$work/run$runs"
  mkdir -p "$d"
  cp "$samples"/*.tbk "$samples"/*.red "$d"/
  damage "$d"
  damage "$d"
  for input in sample.red sample.tbk; do
    timeout 60 "$marlit" "-i$d/$input" "-o$d/out.qox" > "$d/log.txt" 2>&1
    rc=$?
    runs=$((runs + 1))
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; then
      echo "Marlit ended with $rc on $d/$input:"
      tail -n 5 "$d/log.txt"
      cp -r "$d" "$root/build/marlit-damaged-failure-$runs" 2>/dev/null
      failures=$((failures + 1))
    elif [ "$rc" -eq 1 ] && [ ! -s "$d/log.txt" ]; then
      echo "Marlit failed without a message on $d/$input"
      failures=$((failures + 1))
    elif [ "$rc" -eq 1 ] && [ -e "$d/out.qox" ]; then
      echo "Marlit failed but left $d/out.qox"
      failures=$((failures + 1))
    fi
    rm -f "$d/out.qox"
  done
  rm -rf "$d"
done
echo "Marlit ran $runs times over damaged samples; $failures bad endings"
[ "$failures" -eq 0 ]
