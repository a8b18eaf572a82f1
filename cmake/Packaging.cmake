# `cpack -G DEB` (or `cmake --build BUILD --target package`) in the build folder: a Debian package of
# what `cmake --install` puts under /usr. Its dependencies are Debian's own run-time packages of
# the toolkit, libjpeg and the two font families the window's free stand-in faces come from, with
# the C and C++ run-time libraries at the versions the program's symbols need.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintaro)
set(CPACK_PACKAGE_VENDOR "Quintaro developers")
set(CPACK_PACKAGE_CONTACT "Quintaro developers <maintainers@quintaro.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Roulette table companion")
# Lines of the long description: dpkg shows them as they stand.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "After every spin the player clicks the result on an on-screen copy of the"
    "number board. Quintaro keeps the game's tallies with percentages, reads the"
    "latest twelve results of red/black, even/odd and 1-18/19-36, and advises a"
    "bet when a side passes the threshold set on a slider."
)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUINTARO_WEBSITE}")
set(quintaro_run_time_packages
    "libqt6widgets6 (>= 6.4)"
    "libqt6gui6 (>= 6.4)"
    "libqt6core6 (>= 6.4)"
    "libjpeg62-turbo (>= 1:2.1)"
    fonts-liberation
    fonts-crosextra-carlito
    "libc6 (>= 2.34)"
    "libstdc++6 (>= 11)"
    "libgcc-s1 (>= 3.0)"
)
list(JOIN quintaro_run_time_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
