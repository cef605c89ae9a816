#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test, offscreen, then the calculation tests once more in another order. With
# arguments (ctest's, such as -R test_platform) it runs only the tests they choose.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON >/dev/null
# As many compiles at once as there are cores: the build tool's default of two more makes the
# sanitized compiles crowd each other's caches and memory, and the build takes longer. A user
# who sets CMAKE_BUILD_PARALLEL_LEVEL to spare the machine gets that many.
cmake --build build/debug --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
# Files, reports and drawings must not change with the user's locale: the tests run under a
# Japanese locale with comma decimals.
unset LC_ALL
export LANG=ja_JP.UTF-8 LC_NUMERIC=de_DE.UTF-8
export GTEST_SHUFFLE=1
# The address checker keeps the shadow of freed large blocks and its free memory mapped instead
# of handing the pages back at once: a printed sheet allocates and frees large buffers, and on
# a virtual machine each page handed back and faulted in again costs more than the check itself.
# What is checked stays the same.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:clear_shadow_mmap_threshold=4294967296:allocator_release_to_os_interval_ms=-1
export LSAN_OPTIONS=suppressions=$root/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each shard prints the shuffle seed it ran under at its start; --output-on-failure shows it.
status=0
ctest --test-dir build/debug --output-on-failure -j "$(nproc)" "$@" || status=$?

# The calculation tests share the model most, so a full run runs them once more in a second
# order; a failure names the seed that replays it.
if [ $# -eq 0 ]; then
  second_seed=$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))
  echo "The calculation tests once more, under shuffle seed $second_seed"
  if ! GTEST_RANDOM_SEED=$second_seed ctest --test-dir build/debug --output-on-failure \
      -j "$(nproc)" -R '^test_calc[.]'; then
    echo "The calculation tests failed under shuffle seed $second_seed; replay with:" >&2
    echo "  GTEST_RANDOM_SEED=$second_seed ctest --test-dir build/debug -R '^test_calc[.]'" >&2
    status=1
  fi
fi
exit "$status"
