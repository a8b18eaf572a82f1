# SPDX-License-Identifier: MIT
# The Windows program and its two packages, in place of the Linux install rules:
#
#   quintaro-<version>-windows-x86_64.zip   a portable folder of that name
#   quintaro-<version>-setup.exe            an installer of the same folder (NSIS)
#
# The folder: quintaro.exe with its resources (icon, manifest, version information), the Qt and
# compiler runtime DLLs, the Qt plugins under platforms/ and styles/, the banner picture and link,
# the licence, a short README.txt, the stand-in fonts under fonts/ and the toolkit's Russian texts
# under translations/. Its list is written out below; `cmake --build <dir> --target
# windows_packages` makes both packages.
include_guard(GLOBAL)

# Who the program's properties and "Programs and Features" name as its maker, as the Debian
# package's maintainer and the AppStream metadata's developer do.
set(QUINTARO_PUBLISHER "Quintaro developers")
set(QUINTARO_ICON ${PROJECT_SOURCE_DIR}/resources/icons/quintaro.ico)
set(QUINTARO_MANIFEST ${PROJECT_BINARY_DIR}/packaging/quintaro.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/quintaro.manifest.in ${QUINTARO_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/quintaro.rc.in
               ${PROJECT_BINARY_DIR}/packaging/quintaro.rc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
               ${PROJECT_BINARY_DIR}/packaging/README.txt @ONLY)

# A window program: no console beside it.
set_target_properties(quintaro PROPERTIES WIN32_EXECUTABLE ON)
target_sources(quintaro PRIVATE ${PROJECT_BINARY_DIR}/packaging/quintaro.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/packaging/quintaro.rc PROPERTIES
    OBJECT_DEPENDS "${QUINTARO_ICON};${QUINTARO_MANIFEST}")

# The folder's contents, one "FOLDER<tab>FILE" line each, FOLDER relative to the package's top.
set(program_dir ${PROJECT_BINARY_DIR}/src)
set(package_files
    ".\t$<TARGET_FILE:quintaro>"
    ".\t$<JOIN:$<TARGET_RUNTIME_DLLS:quintaro>,\n.\t>"
    "platforms\t$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>"
    "styles\t$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>"
    ".\t${program_dir}/bnr.jpg"
    ".\t${program_dir}/banner-link.txt"
    ".\t${PROJECT_SOURCE_DIR}/LICENSE"
    ".\t${PROJECT_BINARY_DIR}/packaging/README.txt"
    "translations\t${program_dir}/translations/qtbase_ru.qm"
)
foreach(dll IN LISTS QUINTARO_MINGW_RUNTIME_DLLS)
    list(APPEND package_files ".\t${dll}")
endforeach()
file(GLOB font_files LIST_DIRECTORIES false ${QUINTARO_FONT_DIR}/*)
foreach(font IN LISTS font_files)
    list(APPEND package_files "fonts\t${font}")
endforeach()
list(JOIN package_files "\n" package_lines)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/packaging/files.txt CONTENT "${package_lines}\n")

set(package_name quintaro-${PROJECT_VERSION}-windows-x86_64)
set(installer_name quintaro-${PROJECT_VERSION}-setup.exe)
add_custom_target(windows_packages
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/windows/make-packages
            ${PROJECT_BINARY_DIR}/packaging/files.txt ${PROJECT_BINARY_DIR} ${package_name}
            ${installer_name} ${PROJECT_VERSION} ${QUINTARO_PUBLISHER} ${QUINTARO_WEBSITE}
            ${PROJECT_SOURCE_DIR}
    BYPRODUCTS ${PROJECT_BINARY_DIR}/${package_name}.zip ${PROJECT_BINARY_DIR}/${installer_name}
               ${PROJECT_BINARY_DIR}/SHA256SUMS
    DEPENDS quintaro ${PROJECT_BINARY_DIR}/packaging/files.txt
    COMMENT "Packaging ${package_name}.zip and ${installer_name}"
    VERBATIM)
