# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# A private runtime folder, as a desktop session gives its programs; Qt warns when there is none.
set(ORVANTA_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${ORVANTA_TEST_RUNTIME_DIR}")
file(CHMOD "${ORVANTA_TEST_RUNTIME_DIR}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The environment of every test: the sanitizers' settings and the runtime folder.
set(ORVANTA_TEST_ENVIRONMENT
    "XDG_RUNTIME_DIR=${ORVANTA_TEST_RUNTIME_DIR}"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1")

# The exit code of a test that cannot run here (it needs root): CTest counts it as skipped.
set(ORVANTA_TEST_SKIP_CODE 77)

# orvanta_runs_on_target(TEST): TEST runs a program built for the target system, and gets the fixture
# that the target's programs need (the Wine prefix, in a cross-build).
function(orvanta_runs_on_target test)
    if(ORVANTA_TARGET_TEST_FIXTURE)
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${ORVANTA_TARGET_TEST_FIXTURE})
    endif()
endfunction()

# orvanta_add_qtest(NAME SOURCES ... LIBS ... [LABELS ...] [ROOT_CASES ...]): one QtTest executable
# registered with CTest.
# Every test runs offscreen, so no display is needed. LABELS are CTest labels: a test labelled `tsan`
# also runs in the ThreadSanitizer build (`make tsan` builds the target tsan_tests and runs
# `ctest -L tsan` there), so every test of code that touches the folder reader's thread carries it,
# wherever its folder is. ROOT_CASES are the cases that need root, as QtTest takes them on its command
# line (a function, or function:row): they run in an entry of their own, NAME_as_root, which is skipped
# where the tests do not run as root, and NAME leaves them out (ORVANTA_ROOT_CASE in support/root_cases.h).
function(orvanta_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;ROOT_CASES" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "orvanta_add_qtest(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    # Test sources named for a system stand inside that system's if() in their CMakeLists.txt.
    add_executable(${name} ${ARG_SOURCES})
    orvanta_target_settings(${name} FALSE)
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANTA_TEST_DATA=${ORVANTA_TARGET_PATH_PREFIX}${CMAKE_CURRENT_SOURCE_DIR}/data;${ORVANTA_TARGET_TEST_ENVIRONMENT};${ORVANTA_TEST_ENVIRONMENT}"
        TIMEOUT 600)
    orvanta_runs_on_target(${name})
    if(ARG_ROOT_CASES)
        add_test(NAME ${name}_as_root
                 COMMAND sh ${CMAKE_SOURCE_DIR}/tests/run_as_root.sh ${ORVANTA_TEST_SKIP_CODE} $<TARGET_FILE:${name}>
                         ${ARG_ROOT_CASES})
        set_tests_properties(${name}_as_root PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANTA_ROOT_CASES=1;ORVANTA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data;${ORVANTA_TEST_ENVIRONMENT}"
            SKIP_RETURN_CODE ${ORVANTA_TEST_SKIP_CODE}
            TIMEOUT 600)
    endif()
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    foreach(label IN LISTS ARG_LABELS)
        set_property(GLOBAL APPEND PROPERTY ORVANTA_TESTS_LABELLED_${label} ${name})
    endforeach()
endfunction()
