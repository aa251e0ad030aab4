# SPDX-FileCopyrightText: 2026 numtools authors
# SPDX-License-Identifier: MIT

# Cross-builds for s390x with Debian's cross toolchain and its own C and
# C++ libraries in /usr/s390x-linux-gnu. Libraries, headers and packages
# are looked for there only, so that the build machine's own (GoogleTest
# among them) are never taken; a package built elsewhere is given by its
# <Package>_DIR. The programs built run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
