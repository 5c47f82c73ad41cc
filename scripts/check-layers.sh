#!/usr/bin/env bash
# Checks include lines against the layer rules below: no file under the first
# folder includes a header of the second. Prints every offending line and
# fails when there is one. Run by ctest as the test "layers".
#   check-layers.sh [top of the tree (default: the tree holding this script)]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# Folder, then the folder it must not include; both from the top of the tree.
rules=(
  "src/vuq_list src/vuq_access"
  "src/gr_geometry src/vuq_vertex"
  "src/vuq_geometry src/vuq_vertex"
  "src/vuq_vertex src/vuq_heal"
)

bad=0
for rule in "${rules[@]}"; do
  read -r dir lower_not <<<"$rule"
  for d in "$dir" "$lower_not"; do
    if [ ! -d "$root/$d" ]; then echo "layer rule names a missing folder: $d" >&2; exit 2; fi
  done
  # Headers are included from the top and from src/.
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${lower_not}|${lower_not#src/})/"
  if hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cpp' "$pattern" "$root/$dir"); then
    echo "$dir must not include $lower_not:"
    echo "$hits" | sed "s#^$root/#  #"
    bad=1
  fi
done
exit $bad
