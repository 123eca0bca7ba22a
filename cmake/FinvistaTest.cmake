# finvista_add_test(<name> SOURCES <files...> LIBS <targets...> [QT])
# A GoogleTest program whose tests CTest discovers one by one. Every test runs with a German
# locale in the environment and, for QT tests, on Qt's offscreen platform.
function(finvista_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    # No test reads or writes the developer's options: the fixtures give each test a folder of
    # its own, and a test without one finds an empty folder of the build.
    set(env "LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config")
    if(ARG_QT)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
endfunction()

# finvista_add_test_files(LIBS <targets...> [QT])
# One test program per *_test.cpp file of the current folder, named after the file, so a new
# test file needs no edit of the folder's CMakeLists.txt.
# MATCH / EXCLUDE: regular expressions on the file names, to give groups of files other LIBS.
function(finvista_add_test_files)
    cmake_parse_arguments(ARG "QT" "MATCH;EXCLUDE" "LIBS" ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(ARG_MATCH)
        list(FILTER files INCLUDE REGEX "${ARG_MATCH}")
    endif()
    if(ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    foreach(file ${files})
        get_filename_component(stem ${file} NAME_WE)
        set(qt)
        if(ARG_QT)
            set(qt QT)
        endif()
        finvista_add_test(${folder}_${stem} SOURCES ${file} LIBS ${ARG_LIBS} ${qt})
    endforeach()
endfunction()
