#!/usr/bin/env bash
# Configures and builds one flavour of the tree.
#   build.sh [release|sanitize|tsan|fuzz]   -> build directory build/<flavour>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-release}"
bdir="$root/build/$flavour"
jobs="$(nproc)"

case "$flavour" in
  release)  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DKERNEL_SANITIZE=ON) ;;
  tsan)     args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERNEL_TSAN=ON) ;;
  fuzz)     args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERNEL_FUZZ=ON -DKERNEL_TESTS=OFF
                  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
# CI keeps line tables only: enough for sanitizer and crash stacks, and the
# object files of four flavours stay a fraction of the size.
if [ "${CI:-}" = true ]; then
  args+=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
         -DCMAKE_C_FLAGS_DEBUG="-g1" -DCMAKE_CXX_FLAGS_DEBUG="-g1")
fi

if [ ! -f "$bdir/build.ninja" ]; then
  cmake -S "$root" -B "$bdir" -G Ninja "${args[@]}"
fi
cmake --build "$bdir" -j "$jobs"
