#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test, offscreen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON >/dev/null
cmake --build build/debug

export QT_QPA_PLATFORM=offscreen
# Files, reports and drawings must not change with the user's locale: the tests run under a
# Japanese locale with comma decimals.
unset LC_ALL
export LANG=ja_JP.UTF-8 LC_NUMERIC=de_DE.UTF-8
export GTEST_SHUFFLE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/debug --output-on-failure -j "$(nproc)" "$@"
