#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the window-less core and its tests for arm64 (the arm64 preset: Debian's
# g++-aarch64-linux-gnu, GoogleTest from Debian's googletest sources) and runs every one of
# those tests under qemu-aarch64. On arm64 the core computes with the software 64-bit
# arithmetic, so the same tests and texts as on x86-64 show it exact there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset arm64 >/dev/null
cmake --build --preset arm64
# Each test is a process of its own under the emulator, which takes a moment to start.
ctest --preset arm64 --parallel "$(nproc)"
