#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   run-tests.sh [release|sanitize|tsan]
# The tsan flavour builds and runs only the tests that start threads: those
# with "Thread" in their suite or test name.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-release}"

# Modules (test binaries) with at least one test named for threads.
threaded_modules() {
  # The plug-in frame's test binary is no kernel module but loads the plug-ins.
  { sed -nE 's/^kernel_module\(([a-z_0-9]+)[[:space:]]+([^[:space:])]+).*/\1 \2/p' "$root/CMakeLists.txt"
    echo "zyqmod zyqmod"; } |
    while read -r m d; do
      if grep -rqE --include='*_test.cpp' \
           '(TEST(_F|_P)?|INSTANTIATE_TEST_SUITE_P)\([[:space:]]*([A-Za-z0-9_]+[[:space:]]*,[[:space:]]*)?[A-Za-z0-9_]*Thread' \
           "$root/$d"; then
        echo "$m"
      fi
    done
}

bash "$root/scripts/install-deps.sh"
ctest_args=()
if [ "$flavour" = tsan ]; then
  mapfile -t mods < <(threaded_modules)
  if [ ${#mods[@]} -eq 0 ]; then echo "no threaded tests"; exit 0; fi
  targets=()
  for m in "${mods[@]}"; do targets+=("test_$m"); done
  bash "$root/scripts/build.sh" tsan "${targets[@]}"
  ctest_args=(-R "^($(IFS='|'; echo "${mods[*]}"))(_shard_[0-9]+)?\$")
else
  bash "$root/scripts/build.sh" "$flavour"
fi
if [ "$flavour" = sanitize ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
if [ "$flavour" = tsan ]; then
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp"
  export GTEST_FILTER='*Thread*'
fi
cd "$root/build/$flavour"
ctest -j "$(nproc)" --output-on-failure --timeout 600 "${ctest_args[@]}"
