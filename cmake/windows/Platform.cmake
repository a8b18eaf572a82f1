# SPDX-License-Identifier: MIT
# How the program and its tests are built for Windows, cross-compiled with MinGW-w64 (see
# toolchain-mingw64.cmake): where the cached Windows libraries are, and the compile and link
# flags every target gets. Included from the top-level CMakeLists.txt before any target.
include_guard(GLOBAL)

# The installed trees of the cross-built libraries (scripts/windows/build-libraries prints them).
# They are searched as roots of their own, like the toolchain's sysroot, so nothing of the host's
# /usr is ever found in their place.
set(QUINTARO_WINDOWS_LIBRARIES "" CACHE STRING
    "The installed trees of the Windows builds of Qt, libjpeg-turbo and GoogleTest")
list(APPEND CMAKE_FIND_ROOT_PATH ${QUINTARO_WINDOWS_LIBRARIES})
# The build tools of Qt (moc, rcc, uic) are the host's own, of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt build tools are installed")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "Where the host Qt's CMake packages are")

# Hardened as far as MinGW goes: a stack protector and checked string functions (both served by
# libssp), relocatable at a random 64-bit base (ASLR, high-entropy VA) and with data pages that
# do not execute (DEP). The objects name sources relative to the source and build folders, and
# the link writes no time into the PE header, so two builds give the same bytes; stripped.
add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
add_link_options(-fstack-protector-strong -Wl,--dynamicbase,--high-entropy-va,--nxcompat
                 -Wl,--no-insert-timestamp -s)

# Unicode Windows interfaces throughout, as Qt itself uses them.
add_compile_definitions(UNICODE _UNICODE)

# CTest runs the test programs under Wine through the project's runner.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/windows/wine-run ${PROJECT_BINARY_DIR})

# The compiler's runtime DLLs, shipped beside the program as the Qt DLLs need them too: the C++
# library, the unwinder, the threads and the stack protector's.
set(QUINTARO_MINGW_RUNTIME_DLLS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND QUINTARO_MINGW_RUNTIME_DLLS "${path}")
endforeach()

# Windows has Arial and usually Candara, but Arial Narrow comes only with Office: the packages
# carry the free stand-ins of all three designed families, from Debian's font packages, with their
# licences, in a fonts/ folder beside the program, which loads them when a family is missing.
# The Windows tests read the same folder.
set(QUINTARO_FONT_DIR ${PROJECT_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${QUINTARO_FONT_DIR})
set(quintaro_font_files)
foreach(face IN ITEMS Regular Bold Italic BoldItalic)
    list(APPEND quintaro_font_files
        /usr/share/fonts/truetype/liberation/LiberationSans-${face}.ttf
        /usr/share/fonts/truetype/liberation/LiberationSansNarrow-${face}.ttf
        /usr/share/fonts/truetype/crosextra/Carlito-${face}.ttf)
endforeach()
foreach(font IN LISTS quintaro_font_files)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font} is missing: install fonts-liberation and fonts-crosextra-carlito")
    endif()
    configure_file(${font} ${QUINTARO_FONT_DIR}/ COPYONLY)
endforeach()
# Liberation 1 is under the GPL 2 with a font exception, Carlito under the SIL Open Font Licence.
configure_file(/usr/share/doc/fonts-liberation/copyright
               ${QUINTARO_FONT_DIR}/LICENSE-Liberation.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-2 ${QUINTARO_FONT_DIR}/LICENSE-GPL-2.txt COPYONLY)
configure_file(/usr/share/doc/fonts-crosextra-carlito/copyright
               ${QUINTARO_FONT_DIR}/LICENSE-Carlito.txt COPYONLY)

# The toolkit's own Russian texts (file dialogs, context menus, message box buttons): Debian's
# translation of the same Qt version the libraries are built from, a file of data alike on every
# platform. The program loads it from a translations/ folder beside itself, and so do the window
# tests.
set(QUINTARO_TOOLKIT_TRANSLATION /usr/share/qt6/translations/qtbase_ru.qm)
if(NOT EXISTS ${QUINTARO_TOOLKIT_TRANSLATION})
    message(FATAL_ERROR "${QUINTARO_TOOLKIT_TRANSLATION} is missing: install qt6-translations-l10n")
endif()
# Named in full: into a folder not made yet, a path ending in a slash would become the file.
foreach(folder IN ITEMS src tests/ui)
    configure_file(${QUINTARO_TOOLKIT_TRANSLATION}
                   ${PROJECT_BINARY_DIR}/${folder}/translations/qtbase_ru.qm COPYONLY)
endforeach()
