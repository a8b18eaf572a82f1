# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain. The posix flavour of the
# compiler is the one with std::thread and std::mutex, which both Qt and the program use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUINTARO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUINTARO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUINTARO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUINTARO_MINGW_TRIPLET}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# Headers and libraries come from the toolchain's sysroot and from the folders the caller adds to
# CMAKE_PREFIX_PATH (the cached Windows builds of the libraries); programs run here come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QUINTARO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine runs the cross-compiled test programs when CMake or CTest need to run one.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
