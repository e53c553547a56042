# orvanta_add_qtest(NAME SOURCES ... LIBS ...): one QtTest executable registered with CTest.
# Every test runs offscreen, so no display is needed.

# A private runtime folder, as a desktop session gives its programs; Qt warns when there is none.
set(ORVANTA_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${ORVANTA_TEST_RUNTIME_DIR}")
file(CHMOD "${ORVANTA_TEST_RUNTIME_DIR}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The environment of every test: the sanitizers' settings and the runtime folder.
set(ORVANTA_TEST_ENVIRONMENT
    "XDG_RUNTIME_DIR=${ORVANTA_TEST_RUNTIME_DIR}"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

function(orvanta_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANTA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data;${ORVANTA_TEST_ENVIRONMENT}"
        TIMEOUT 600)
endfunction()
