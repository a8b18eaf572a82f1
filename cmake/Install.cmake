# SPDX-License-Identifier: MIT
#
# Where `cmake --install` puts the program: the executable with the two files it reads from its
# own folder in a folder of its own, a launcher on the PATH, the desktop entry with its icons and
# software-centre metadata, the manual page and the licence files.
#
#   libexec/quintaro/quintaro
#   libexec/quintaro/bnr.jpg -> ../../share/games/quintaro/bnr.jpg
#   libexec/quintaro/banner-link.txt      (a link to QUINTARO_CONFFILE_DIR/banner-link.txt if set)
#   bin/quintaro -> ../libexec/quintaro/quintaro           (QUINTARO_LAUNCHER_DIR)
#   share/applications/quintaro.desktop
#   share/icons/hicolor/<size>/apps/quintaro.png (and scalable/apps/quintaro.svg)
#   share/metainfo/com.example.quintaro.metainfo.xml
#   share/man/man6/quintaro.6.gz, share/man/ru/man6/quintaro.6.gz
#   share/doc/quintaro/copyright, changelog.gz
#
# The last three come from packaging/ (see Packaging.cmake). The links between folders under the
# prefix are relative, so the tree works wherever it is put; the program finds its folder through
# the launcher, and reads the banner picture through its link. The picture itself is data, kept
# under share/ as a distribution wants. With QUINTARO_CONFFILE_DIR set (the package sets
# /etc/quintaro), the banner link file goes there and the one beside the program is a link to it.
#
# Every path below is spelled out from the project's own folders and the program's target, so
# this file may be included from any directory once the target `quintaro` exists.
include_guard(GLOBAL)

# The program's own folder, and the one for its banner picture, below the install prefix.
set(QUINTARO_PROGRAM_DIR libexec/quintaro)
set(QUINTARO_DATA_DIR share/games/quintaro)
set(QUINTARO_LAUNCHER_DIR bin CACHE STRING
    "The folder below the install prefix that holds the launcher link (the package uses games)")
set(QUINTARO_CONFFILE_DIR "" CACHE PATH
    "An absolute folder for banner-link.txt, linked from the program's folder; empty keeps it there")
set(QUINTARO_ICON_SIZES 16 24 32 48 64 128 256)

set(quintaro_source_dir ${CMAKE_CURRENT_LIST_DIR}/..)
set(quintaro_install_dir ${PROJECT_BINARY_DIR}/install)
set(quintaro_program_folder $<TARGET_FILE_DIR:quintaro>)

# quintaro_install_link(NAME TARGET DESTINATION): installs the symbolic link NAME -> TARGET into
# DESTINATION, made in the build folder first, since install() copies a link as the link it is.
function(quintaro_install_link name target destination)
    string(MAKE_C_IDENTIFIER ${destination} folder)
    set(link ${quintaro_install_dir}/${folder}/${name})
    file(MAKE_DIRECTORY ${quintaro_install_dir}/${folder})
    file(CREATE_LINK ${target} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION ${destination})
endfunction()

# A link between two folders under the prefix, relative so that it holds wherever the tree is.
function(quintaro_relative_link name folder destination)
    file(RELATIVE_PATH target /${destination} /${folder}/${name})
    quintaro_install_link(${name} ${target} ${destination})
endfunction()

install(TARGETS quintaro RUNTIME DESTINATION ${QUINTARO_PROGRAM_DIR})
install(FILES ${quintaro_program_folder}/bnr.jpg DESTINATION ${QUINTARO_DATA_DIR})
quintaro_relative_link(bnr.jpg ${QUINTARO_DATA_DIR} ${QUINTARO_PROGRAM_DIR})
if(QUINTARO_CONFFILE_DIR STREQUAL "")
    install(FILES ${quintaro_program_folder}/banner-link.txt DESTINATION ${QUINTARO_PROGRAM_DIR})
else()
    if(NOT IS_ABSOLUTE "${QUINTARO_CONFFILE_DIR}")
        message(FATAL_ERROR "QUINTARO_CONFFILE_DIR must be an absolute path: ${QUINTARO_CONFFILE_DIR}")
    endif()
    install(FILES ${quintaro_program_folder}/banner-link.txt DESTINATION ${QUINTARO_CONFFILE_DIR})
    # Absolute, as a link from /usr into /etc should be.
    quintaro_install_link(banner-link.txt ${QUINTARO_CONFFILE_DIR}/banner-link.txt
                          ${QUINTARO_PROGRAM_DIR})
endif()
quintaro_relative_link(quintaro ${QUINTARO_PROGRAM_DIR} ${QUINTARO_LAUNCHER_DIR})

install(FILES ${quintaro_source_dir}/resources/quintaro.desktop DESTINATION share/applications)
foreach(size IN LISTS QUINTARO_ICON_SIZES)
    install(FILES ${quintaro_source_dir}/resources/icons/quintaro-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quintaro.png)
endforeach()
install(FILES ${quintaro_source_dir}/resources/icons/quintaro.svg
        DESTINATION share/icons/hicolor/scalable/apps)

include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
