# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The toolchain of the Windows cross-build (the `windows` preset): the toolchain file of the Qt that
# tools/windows/build_qt.sh built for Windows, which finds that Qt's packages and the host's Qt tools, on
# top of the mingw-w64 toolchain. That Qt's folder is ORVANTA_WINDOWS_QT (a cache variable or the
# environment), or where build_qt.sh keeps it.
if(NOT ORVANTA_WINDOWS_QT)
    if(DEFINED ENV{ORVANTA_WINDOWS_QT})
        set(ORVANTA_WINDOWS_QT "$ENV{ORVANTA_WINDOWS_QT}")
    else()
        execute_process(COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/../tools/windows/build_qt.sh" --prefix
                        OUTPUT_VARIABLE ORVANTA_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
endif()
if(NOT EXISTS "${ORVANTA_WINDOWS_QT}/.complete")
    message(FATAL_ERROR "There is no Qt for Windows in '${ORVANTA_WINDOWS_QT}': `make windows-qt` builds it.")
endif()
# The compile checks read this file again, in this process: they find the folder without asking again.
set(ENV{ORVANTA_WINDOWS_QT} "${ORVANTA_WINDOWS_QT}")
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")
include("${ORVANTA_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
