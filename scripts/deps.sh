#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's packages, whatever the build and the tests need and the machine lacks.
# A second run finds everything in place and installs nothing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # the linker of the sanitizer, software-arithmetic and fuzz builds: their many test programs
    # link in a fraction of the time and I/O the default linker takes
    lld
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
    # Qt's own texts (context menus, standard buttons) in Russian, loaded at start-up
    qt6-translations-l10n
    # the user's guide: the outline of its sections is added to the PDF that Qt writes
    libqpdf-dev
    # tests and benchmarks
    libgtest-dev libbenchmark-dev
    # the 64-bit-mantissa arithmetic in software (Boost.Multiprecision, headers only)
    libboost-dev
    # the core and its tests cross-built for arm64 and run under user-mode emulation; GoogleTest
    # is built for the target from its Debian sources
    g++-aarch64-linux-gnu qemu-user googletest
    # fonts for the windows under the offscreen platform
    fonts-dejavu-core fontconfig
    # real-window checks and the start-up benchmark
    xvfb xauth
    # the accessibility test: a private session bus with its accessibility bus and registry, an
    # AT-SPI client in Debian's Python, the X libraries it types with, and ps to end what they
    # start
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi libx11-6 libxtst6 procps
    # the fuzzers: clang with its libFuzzer and sanitizer runtimes, and llvm-symbolizer for the
    # file and line in their reports
    clang libclang-rt-14-dev llvm
    # the text layer and outline of the user's guide, read back as a PDF reader sees them
    poppler-utils
    # desktop install and Debian package checks
    desktop-file-utils appstream dpkg-dev file x11-utils groff-base
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    sudo=sudo
else
    sudo=
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
