# SPDX-License-Identifier: MIT
# The window's test fixture with its lockstep player and tile lookup: shared by the window tests
# and the window benchmarks, so it is defined wherever either is built.
add_library(quintaro_ui_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/form_fixture.cpp)
set_target_properties(quintaro_ui_test_support PROPERTIES AUTOMOC ON)
quintaro_precompile_qt(quintaro_ui_test_support <QTest>)
target_include_directories(quintaro_ui_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quintaro_ui_test_support PUBLIC quintaro_ui Qt6::Test)
target_compile_definitions(quintaro_ui_test_support PUBLIC
    QUINTARO_RESOURCE_DIR="${PROJECT_SOURCE_DIR}/resources")
