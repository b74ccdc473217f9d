#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Karvel with AddressSanitizer and UndefinedBehaviorSanitizer (the asan preset) and runs
# every test once under both, with LeakSanitizer on: a test stops at its first report, and the
# run fails if any process reports a memory error, undefined behaviour or a leak.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan >/dev/null
cmake --build --preset asan

jobs=$(nproc) # the tests keep their files apart, so they can share the machine

# Every process writes its report to a file of its own in a fresh folder instead of to its
# output: some tests run the build tools as child programs and read their output themselves,
# one of them expecting a failure, so a report on an output could go unseen. Any file in the
# folder fails the run, and the files are shown.
echo "== Every test under ASan, UBSan and LeakSanitizer"
reports=$PWD/build/asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
status=0
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/report \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=$reports/report \
    ctest --preset asan --parallel "$jobs" || status=$?
if [ -n "$(ls -A "$reports")" ]; then
    cat "$reports"/*
    echo "Sanitizer reports above (kept in $reports)" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    exit "$status"
fi
echo "No sanitizer report"
