# SPDX-License-Identifier: MIT
# The two files the program reads from its own folder: the banner picture and the banner link.
# quintaro_program_files(FOLDER) puts them into FOLDER of the build tree, beside a program built
# there, as `cmake --install` puts them beside the installed one.
function(quintaro_program_files folder)
    configure_file(${PROJECT_SOURCE_DIR}/resources/bnr.jpg ${folder}/bnr.jpg COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/src/ui/desktop/banner-link.txt.in ${folder}/banner-link.txt @ONLY)
endfunction()
