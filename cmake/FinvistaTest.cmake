# finvista_add_test(<name> SOURCES <files...> LIBS <targets...> [QT])
# A GoogleTest program whose tests CTest discovers one by one. Every test runs with a German
# locale in the environment and, for QT tests, on Qt's offscreen platform.
function(finvista_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    set(env "LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8")
    if(ARG_QT)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
endfunction()
