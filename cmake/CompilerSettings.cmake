# One place for the compiler settings every target shares.
add_library(zelluvo_settings INTERFACE)
target_compile_features(zelluvo_settings INTERFACE cxx_std_20)
target_compile_options(zelluvo_settings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wimplicit-fallthrough
    $<$<BOOL:${ZELLUVO_WERROR}>:-Werror>)
target_compile_definitions(zelluvo_settings INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH
    QT_NO_KEYWORDS
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)

if(ZELLUVO_SANITIZE)
    # -O1 (after the build type's -O2, so it wins) builds much quicker, and line tables are all
    # the sanitizers' stack traces need.
    target_compile_options(zelluvo_settings INTERFACE
        -O1 -g1
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(zelluvo_settings INTERFACE -fsanitize=address,undefined)
endif()

if(ZELLUVO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang; scripts/fuzz sets it up.")
    endif()
    # Coverage feedback for libFuzzer in every library a fuzz target reaches; the fuzz targets
    # link the fuzzer's own main.
    target_compile_options(zelluvo_settings INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(zelluvo_settings INTERFACE -fsanitize=address,undefined)
endif()
