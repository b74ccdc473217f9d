# SPDX-License-Identifier: MIT
# Cross-compiling for arm64 (Raspberry Pi OS and other Debian arm64 systems) with Debian's
# g++-aarch64-linux-gnu. The programs run here under qemu-aarch64 (qemu-user), which finds the
# target's C and C++ libraries in /usr/aarch64-linux-gnu; ctest and GoogleTest's discovery
# start them through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Boost.Multiprecision is headers only, the same for every target, so the host's copy serves.
# It is reached through a folder that holds nothing but a link to it: the host's /usr/include
# itself must stay out of the search, or its C headers would shadow the target's.
set(KARVEL_HOST_BOOST "${CMAKE_BINARY_DIR}/host-boost")
if(NOT EXISTS "${KARVEL_HOST_BOOST}/boost")
    file(MAKE_DIRECTORY "${KARVEL_HOST_BOOST}")
    file(CREATE_LINK /usr/include/boost "${KARVEL_HOST_BOOST}/boost" SYMBOLIC)
endif()
set(Boost_INCLUDE_DIR "${KARVEL_HOST_BOOST}" CACHE PATH "Boost's headers for the target")
set(Boost_NO_BOOST_CMAKE ON)
