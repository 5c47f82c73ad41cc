#!/usr/bin/env bash
# Installs what is missing, builds, and converts the sample model.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" || exit 1
bash "$root/scripts/build.sh" release || exit 1
out="${TMPDIR:-/tmp}/sample.qox"
"$root/build/release/bin/Marlit" "-i$root/samples/sample.tbk" "-o$out"
rc=$?
echo "Marlit exited with $rc"
exit $rc
