#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   run-tests.sh [release|sanitize|tsan]
# The tsan flavour runs the tests that start threads: those with "Thread" in
# their suite or test name.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-release}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$flavour"
if [ "$flavour" = sanitize ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
if [ "$flavour" = tsan ]; then
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp"
  export GTEST_FILTER='*Thread*'
fi
cd "$root/build/$flavour"
ctest -j "$(nproc)" --output-on-failure --timeout 600
