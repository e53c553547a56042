# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Runs PROGRAM with ARGUMENTS (separated by ",") and no display at all, through EMULATOR where one is
# given, and checks its exit code against EXIT_CODE and its standard output and error together against
# the regular expression EXPECTED. Lines may end in CR LF, as on Windows.
string(REPLACE "," ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        ${EMULATOR} ${PROGRAM} ${arguments}
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT code STREQUAL EXIT_CODE)
    message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}; output:\n${output}")
endif()
if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "output does not match '${EXPECTED}':\n${output}")
endif()
