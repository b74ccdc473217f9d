#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Karvel with AddressSanitizer and UndefinedBehaviorSanitizer (the asan preset) and runs
# every test twice: first for memory errors and undefined behaviour, each stopping its test at
# the first report; then with LeakSanitizer, failing if any process reports a leak.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan >/dev/null
cmake --build --preset asan

ubsan_options=halt_on_error=1:print_stacktrace=1
jobs=$(nproc) # the tests keep their files apart, so they can share the machine

# The leak check is left to the second run, so that a failure here is an error, not a leak.
echo "== Every test under ASan and UBSan"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
    UBSAN_OPTIONS=$ubsan_options ctest --preset asan --parallel "$jobs"

# Every process writes its report to a file of its own in a fresh folder instead of to its
# output: some tests run the build tools as child programs and read their output themselves,
# one of them expecting a failure, so a report on an output could go unseen. Any file in the
# folder fails the run.
echo "== Every test under LeakSanitizer"
reports=$PWD/build/asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
status=0
ASAN_OPTIONS=detect_leaks=1:log_path=$reports/report UBSAN_OPTIONS=$ubsan_options \
    ctest --preset asan --parallel "$jobs" || status=$?
if [ -n "$(ls -A "$reports")" ]; then
    cat "$reports"/*
    echo "Sanitizer reports above (kept in $reports)" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    exit "$status"
fi
echo "No leak reported"
