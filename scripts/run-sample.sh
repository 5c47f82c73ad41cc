#!/usr/bin/env bash
# Installs what is missing, builds the converter, and converts the sample
# model that the repository ships (samples/: an assembly with instances of
# two parts, B-rep bodies with plane, cylinder and NURBS faces, and the
# reading-direction files that name them); then shows the first lines of
# the neutral file written.
#   run-sample.sh [--regenerate]   --regenerate writes samples/ anew first
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" || exit 1
bash "$root/scripts/build.sh" release Marlit make_sample show_qox || exit 1
bin="$root/build/release/bin"
samples="$root/samples"
if [ "${1:-}" = "--regenerate" ] || [ ! -f "$samples/sample.red" ]; then
  "$bin/make_sample" "$samples/" || exit 1
  echo "sample written to $samples"
fi
out="${TMPDIR:-/tmp}/sample.qox"
"$bin/Marlit" "-i$samples/sample.red" "-o$out"
rc=$?
echo "Marlit exited with $rc"
if [ "$rc" -eq 0 ]; then
  echo "== first lines of $out"
  # A version-3 neutral file is a package: its members are shown one by one.
  "$bin/show_qox" "$out" 12
fi
exit $rc
