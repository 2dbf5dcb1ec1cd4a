# Qt's and GoogleTest's headers take most of a window or test file's compile time. Each kind of
# target (windows, window tests, window-free tests) reuses one precompiled header, built once
# with the flags of zelluvo_settings. The window-free libraries include little of Qt and gain
# nothing from one.

set(ZELLUVO_PCH_CORE_HEADERS
    <algorithm> <functional> <memory> <optional> <utility> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QObject> <QString>
    <QStringList> <QVariant>)
set(ZELLUVO_PCH_WINDOW_HEADERS
    ${ZELLUVO_PCH_CORE_HEADERS}
    <QAbstractButton> <QApplication> <QComboBox> <QDialog> <QHBoxLayout> <QKeyEvent> <QLabel>
    <QLineEdit> <QPainter> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)
set(ZELLUVO_PCH_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h>)

function(zelluvo_add_pch_target name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
    set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Carries the precompiled header only.\n")
    add_library(${name} STATIC ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} zelluvo_settings)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# Gives every window and test target of the project the precompiled header of its kind; the
# window-free marks of the layering check tell the kinds apart.
function(zelluvo_use_precompiled_headers)
    zelluvo_add_pch_target(zelluvo_pch_core_test
        HEADERS ${ZELLUVO_PCH_CORE_HEADERS} ${ZELLUVO_PCH_TEST_HEADERS}
        LIBS Qt6::Core GTest::gtest GTest::gmock)
    if(NOT ZELLUVO_CORE_ONLY)
        zelluvo_add_pch_target(zelluvo_pch_window
            HEADERS ${ZELLUVO_PCH_WINDOW_HEADERS} LIBS Qt6::Widgets)
        zelluvo_add_pch_target(zelluvo_pch_window_test
            HEADERS ${ZELLUVO_PCH_WINDOW_HEADERS} ${ZELLUVO_PCH_TEST_HEADERS}
            LIBS Qt6::Widgets GTest::gtest GTest::gmock)
    endif()
    _zelluvo_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target MATCHES "^zelluvo_pch_")
            continue()
        endif()
        get_target_property(window_free ${target} ZELLUVO_WINDOW_FREE)
        get_target_property(links ${target} LINK_LIBRARIES)
        set(windowed TRUE)
        if(window_free)
            set(windowed FALSE)
        endif()
        set(test FALSE)
        if("GTest::gtest" IN_LIST links)
            set(test TRUE)
        endif()
        if(windowed AND test)
            target_precompile_headers(${target} REUSE_FROM zelluvo_pch_window_test)
        elseif(windowed)
            target_precompile_headers(${target} REUSE_FROM zelluvo_pch_window)
        elseif(test)
            target_precompile_headers(${target} REUSE_FROM zelluvo_pch_core_test)
        endif()
    endforeach()
endfunction()
