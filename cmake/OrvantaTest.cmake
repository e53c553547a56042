# orvanta_add_qtest(NAME SOURCES ... LIBS ... [LABELS ...]): one QtTest executable registered with CTest.
# Every test runs offscreen, so no display is needed. LABELS are CTest labels: a test labelled `tsan`
# also runs in the ThreadSanitizer build (`make tsan` builds the target tsan_tests and runs
# `ctest -L tsan` there), so every test of code that touches the folder reader's thread carries it,
# wherever its folder is.
function(orvanta_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS} orvanta_settings)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES ORVANTA_TEST_CODE ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANTA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
        TIMEOUT 600)
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    foreach(label IN LISTS ARG_LABELS)
        set_property(GLOBAL APPEND PROPERTY ORVANTA_TESTS_LABELLED_${label} ${name})
    endforeach()
endfunction()
