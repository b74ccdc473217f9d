#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Karvel with its tests and runs every test; runs the core's
# tests again with the software 64-bit arithmetic forced and once more cross-built for arm64
# under emulation; then runs every test again under the sanitizers and the fuzzers of the
# number code, the stock-list reader and karvel-find's options with the designer page's reader
# for 55 s each, side by side. Each step says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
step_start=$SECONDS
step() {
    echo "== $1 (the step before took $((SECONDS - step_start)) s)"
    step_start=$SECONDS
}
scripts/deps.sh
step "The developer build and its tests"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev --parallel "$(nproc)" # the tests keep their files apart
# The dev build's identity test already holds the software arithmetic to the x87 one case by
# case; here the core's own suite runs on it.
step "The core's tests with the software arithmetic forced"
cmake --preset soft >/dev/null
cmake --build --preset soft --target karvel_calc_tests
build/soft/tests/calc/karvel_calc_tests
step "The core's tests on arm64"
scripts/arm64.sh
step "Every test under the sanitizers"
scripts/sanitize.sh
step "The fuzzers"
scripts/fuzz.sh 55
step "Done in $SECONDS s"
