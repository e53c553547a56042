# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# cmake -DSTAGE=... -DNAME=... -DSTRIP=... -DZIP=... -P OrvantaPackZip.cmake: strips the programs and
# DLLs installed in STAGE/NAME of their symbols (the compiler's runtime DLLs come with them) and packs
# that folder into ZIP.
file(GLOB_RECURSE binaries "${STAGE}/${NAME}/*.exe" "${STAGE}/${NAME}/*.dll")
foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${STRIP}" --strip-unneeded "${binary}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "could not strip ${binary}")
    endif()
endforeach()
file(REMOVE "${ZIP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip "${NAME}"
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not pack ${ZIP}")
endif()
