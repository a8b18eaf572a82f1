# SPDX-License-Identifier: MIT
#
# The files a distribution wants beside the program, made from packaging/ (the copyright file from
# debian/) and installed by Install.cmake's rules: the software-centre metadata, the manual page,
# the copyright file and the upstream changelog. Paths are spelled out from this file's folder, so it may be included from any
# directory.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

set(QUINTARO_METAINFO_ID com.example.quintaro)
set(quintaro_packaging_dir ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(quintaro_packaged_dir ${PROJECT_BINARY_DIR}/packaged)

# The software-centre metadata: its web addresses are the website's, its releases the changelog's.
quintaro_changelog_releases(${quintaro_packaging_dir}/changelog QUINTARO_METAINFO_RELEASES)
configure_file(${quintaro_packaging_dir}/${QUINTARO_METAINFO_ID}.metainfo.xml.in
               ${quintaro_packaged_dir}/${QUINTARO_METAINFO_ID}.metainfo.xml @ONLY)
install(FILES ${quintaro_packaged_dir}/${QUINTARO_METAINFO_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual page and the changelog, compressed as Debian wants them: at the highest level and
# without the name and time gzip would otherwise write into the header.
function(quintaro_gzip source output)
    add_custom_command(OUTPUT ${output}
                       COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" ${source} ${output}
                       DEPENDS ${source} VERBATIM)
endfunction()
# The manual page in English and in Russian, the window's language; each is quintaro.6 in its
# language's folder.
configure_file(${quintaro_packaging_dir}/quintaro.6.in ${quintaro_packaged_dir}/quintaro.6 @ONLY)
configure_file(${quintaro_packaging_dir}/quintaro.ru.6.in ${quintaro_packaged_dir}/ru/quintaro.6
               @ONLY)
quintaro_gzip(${quintaro_packaged_dir}/quintaro.6 ${quintaro_packaged_dir}/quintaro.6.gz)
quintaro_gzip(${quintaro_packaged_dir}/ru/quintaro.6 ${quintaro_packaged_dir}/ru/quintaro.6.gz)
quintaro_gzip(${quintaro_packaging_dir}/changelog ${quintaro_packaged_dir}/changelog.gz)
add_custom_target(quintaro_compressed_docs ALL
                  DEPENDS ${quintaro_packaged_dir}/quintaro.6.gz
                          ${quintaro_packaged_dir}/ru/quintaro.6.gz
                          ${quintaro_packaged_dir}/changelog.gz)
install(FILES ${quintaro_packaged_dir}/quintaro.6.gz DESTINATION share/man/man6)
install(FILES ${quintaro_packaged_dir}/ru/quintaro.6.gz DESTINATION share/man/ru/man6)
# The copyright file is the Debian package's own, machine-readable one.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../debian/copyright ${quintaro_packaged_dir}/changelog.gz
        DESTINATION share/doc/quintaro)
