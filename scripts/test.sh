#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Karvel with its tests and runs every test; runs the core's
# tests again with the software 64-bit arithmetic forced and once more cross-built for arm64
# under emulation; then runs every test again under the sanitizers and the fuzzers of the
# number code for a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
# The dev build's identity test already holds the software arithmetic to the x87 one case by
# case; here the core's own suite runs on it.
echo "== The core's tests with the software arithmetic forced"
cmake --preset soft >/dev/null
cmake --build --preset soft --target karvel_calc_tests
build/soft/tests/calc/karvel_calc_tests
echo "== The core's tests on arm64"
scripts/arm64.sh
scripts/sanitize.sh
scripts/fuzz.sh 60
