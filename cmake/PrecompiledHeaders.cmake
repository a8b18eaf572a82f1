# SPDX-License-Identifier: MIT
# The toolkit's headers, and GoogleTest's for the engine's tests, compiled once instead of in every
# source that includes them: they are most of what such a source costs the compiler, so a change
# to an engine header recompiles the window's sources and the engine's tests in a fraction of the
# time. The engine and the picture decoder themselves include neither and take none of this.
option(QUINTARO_PRECOMPILE_HEADERS
       "Precompile the toolkit's and GoogleTest's headers for the sources that include them" ON)

# Those the window's sources include most; a source including others still compiles as before.
set(quintaro_qt_headers
    <QAccessible> <QAction> <QApplication> <QDir> <QEvent> <QFile> <QFileInfo> <QFont> <QFrame>
    <QGroupBox> <QImage> <QKeyEvent> <QLabel> <QMenuBar> <QPainter> <QPixmap> <QPushButton>
    <QSlider> <QStatusBar> <QString> <QStringList> <QTextDocument> <QTextEdit> <QUrl> <QWidget>)

if(QUINTARO_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A header that cannot be used is then a warning (an error under -Werror), not a silent slow
    # compile.
    add_compile_options(-Winvalid-pch)
endif()

# quintaro_precompile(TARGET HEADER ...): TARGET's sources take the given headers precompiled for
# TARGET.
function(quintaro_precompile target)
    if(QUINTARO_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# quintaro_precompile_qt(TARGET [HEADER ...]): the same with the toolkit's headers.
function(quintaro_precompile_qt target)
    quintaro_precompile(${target} ${quintaro_qt_headers} ${ARGN})
endfunction()

# quintaro_reuse_precompiled(FROM TARGET ...): each TARGET takes the headers precompiled for FROM
# instead of compiling them again. Targets that link the toolkit's test library share them only
# within one folder: that library defines the folder's path for its headers. Each TARGET compiles
# with FROM's own definitions too (the toolkit's strict modes of the program's code), so that the
# headers are used, and built alike with or without them.
function(quintaro_reuse_precompiled from)
    foreach(target IN LISTS ARGN)
        target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${from},COMPILE_DEFINITIONS>)
        if(QUINTARO_PRECOMPILE_HEADERS)
            target_precompile_headers(${target} REUSE_FROM ${from})
        endif()
    endforeach()
endfunction()
