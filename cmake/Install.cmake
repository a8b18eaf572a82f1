# Where `cmake --install` puts the program: the executable with the two files it reads from its
# own folder in a folder of its own, a launcher on the PATH, and the desktop entry with its icon.
#
#   lib/quintaro/quintaro, bnr.jpg, banner-link.txt
#   bin/quintaro -> ../lib/quintaro/quintaro
#   share/applications/quintaro.desktop
#   share/icons/hicolor/<size>/apps/quintaro.png (and scalable/apps/quintaro.svg)
#
# The launcher is a relative link, so the tree works wherever it is put; the program finds its
# folder through the link.
set(QUINTARO_PROGRAM_DIR lib/quintaro CACHE STRING
    "The program's own folder below the install prefix: the executable, bnr.jpg, banner-link.txt")
set(QUINTARO_ICON_SIZES 48 64 128 256)

install(TARGETS quintaro RUNTIME DESTINATION ${QUINTARO_PROGRAM_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/bnr.jpg ${CMAKE_CURRENT_BINARY_DIR}/banner-link.txt
        DESTINATION ${QUINTARO_PROGRAM_DIR})

# Installed as the link it is.
file(RELATIVE_PATH launcher_target /bin /${QUINTARO_PROGRAM_DIR}/quintaro)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/launcher)
file(CREATE_LINK ${launcher_target} ${CMAKE_CURRENT_BINARY_DIR}/launcher/quintaro SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/launcher/quintaro DESTINATION bin)

install(FILES ${PROJECT_SOURCE_DIR}/resources/quintaro.desktop DESTINATION share/applications)
foreach(size IN LISTS QUINTARO_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quintaro-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quintaro.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quintaro.svg
        DESTINATION share/icons/hicolor/scalable/apps)
