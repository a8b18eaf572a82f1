# SPDX-License-Identifier: MIT
# The build's own tools where the build cross-compiles: a cross-compiled tool cannot run on the
# machine that builds, so this source is configured once more, for that machine, with its own
# compiler and toolkit, in a folder of its own (host-tools/), and only the tools are built there.
# Each tool then has the same sources, decoder and toolkit version on both sides, so what it makes
# is the same whichever build runs it.
include_guard(GLOBAL)
include(ExternalProject)

set(QUINTARO_HOST_TOOLS_DIR ${PROJECT_BINARY_DIR}/host-tools)
# The tools, each as the target the host build knows it by and the file that build makes.
set(QUINTARO_HOST_STRETCH_PICTURE ${QUINTARO_HOST_TOOLS_DIR}/src/ui/stretch_picture)

# Nothing of the cross build's set-up goes over: no toolchain file, so the host's compiler and
# the host's Qt (qt6-base-dev) are found as in any native build. Built every time the cross build
# is, so that a change to the decoder reaches the pictures; the tool is relinked only then.
ExternalProject_Add(quintaro_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${QUINTARO_HOST_TOOLS_DIR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DQUINTARO_BUILD_TESTS=OFF -DQUINTARO_BUILD_BENCH=OFF
               -DQUINTARO_WERROR=${QUINTARO_WERROR}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target stretch_picture
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${QUINTARO_HOST_STRETCH_PICTURE}
    INSTALL_COMMAND ""
    LOG_CONFIGURE ON
    LOG_OUTPUT_ON_FAILURE ON)
