#!/usr/bin/env bash
# Configures and builds one flavour of the tree.
#   build.sh [release|sanitize|tsan|fuzz] [target...]  -> build directory build/<flavour>
# The sanitize flavour is built by clang with ASan+UBSan and the fuzzer's
# coverage hooks, so the same tree holds the tests and the libFuzzer targets;
# "fuzz" names that tree too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-release}"
shift || true
if [ "$flavour" = fuzz ]; then flavour=sanitize; fi
bdir="$root/build/$flavour"
jobs="$(nproc)"

# CI keeps line tables only: enough for sanitizer and crash stacks, and the
# object files stay a fraction of the size. CI's builds also fail on
# a warning in our code.
g=-g
werror=OFF
if [ "${CI:-}" = true ]; then g=-g1; werror=ON; fi
case "$flavour" in
  release)  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERNEL_WERROR=$werror
                  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 $g -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $g -DNDEBUG") ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DKERNEL_WERROR=$werror -DKERNEL_SANITIZE=ON -DKERNEL_FUZZ=ON -DKERNEL_BENCH=OFF
                  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                  -DCMAKE_C_FLAGS_DEBUG="-O1 $g" -DCMAKE_CXX_FLAGS_DEBUG="-O1 $g") ;;
  tsan)     args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERNEL_WERROR=$werror -DKERNEL_TSAN=ON -DKERNEL_BENCH=OFF
                  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 $g -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $g -DNDEBUG") ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac

if [ ! -f "$bdir/build.ninja" ]; then
  cmake -S "$root" -B "$bdir" -G Ninja "${args[@]}"
fi
if [ $# -gt 0 ]; then
  cmake --build "$bdir" -j "$jobs" --target "$@"
else
  cmake --build "$bdir" -j "$jobs"
fi
