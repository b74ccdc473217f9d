#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Karvel with its tests under the sanitizers and runs every test
# there; runs the core's tests again cross-built for arm64 under emulation, where the 64-bit
# arithmetic is the software one; then the fuzzers for 20 s each, side by side. Each step says
# how long it took.
#
# The core's suite runs on the software arithmetic once, on arm64, where the core uses it anyway;
# a forced x86-64 build (the soft preset, kept for development) would run the same code through
# the same suite again. The sanitizer build's identity test holds the two arithmetics to each
# other case by case on x86-64.
#
# Every test runs once, in the sanitizer build: an optimised build ran the same tests before it
# and doubled the longest part of the command, compiling the whole program and its tests twice.
# The sanitizers check strictly more, and the arithmetic gives the same bits at every
# optimisation level (no contraction, no excess precision: see the identity tests).
set -euo pipefail
cd "$(dirname "$0")/.."
step_start=$SECONDS
step() {
    echo "== $1 (the step before took $((SECONDS - step_start)) s)"
    step_start=$SECONDS
}
scripts/deps.sh
step "Karvel and its tests built under the sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan

# The window tests under the sanitizers spend much of their time waiting on timers, windows and
# child programs, so the arm64 build and its tests under the emulator, then the fuzz build, go on
# meanwhile at a lower priority, which leaves the sanitizer tests the cores whenever they want
# them. They run in a process group of their own, ended with the command if it stops early; their
# output is kept apart and shown when they are done, and a failure there fails the command.
others_log=build/other-builds.log
mkdir -p build
setsid nice -n 10 bash -c 'set -e
    start=$SECONDS
    cmake --preset arm64 >/dev/null
    cmake --build --preset arm64
    echo "== the arm64 build took $((SECONDS - start)) s"
    start=$SECONDS
    ctest --preset arm64 --parallel "$(nproc)"
    echo "== the core'"'"'s tests on arm64 under the emulator took $((SECONDS - start)) s"
    start=$SECONDS
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
    echo "== the fuzz build took $((SECONDS - start)) s"' </dev/null >"$others_log" 2>&1 &
others=$!
trap 'kill -- "-$others" 2>/dev/null || true' EXIT

step "Every test under the sanitizers (the arm64 build and tests, and the fuzz build, beside them)"
scripts/sanitize.sh
step "The rest of the arm64 build and tests and of the fuzz build"
others_status=0
wait "$others" || others_status=$?
trap - EXIT
cat "$others_log"
if [ "$others_status" -ne 0 ]; then
    echo "The arm64 build or its tests, or the fuzz build, failed above" >&2
    exit "$others_status"
fi

step "The fuzzers"
scripts/fuzz.sh 20
step "Done in $SECONDS s"
