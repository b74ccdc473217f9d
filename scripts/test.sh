#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Karvel with its tests and runs every test; then runs every
# test again under the sanitizers and the fuzzers of the number code for a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
scripts/sanitize.sh
scripts/fuzz.sh 60
