# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Settings of a Windows build made on Linux with mingw-w64: the tests run under Wine, as CTest's
# emulator, and reach the source tree through Wine's drive Z:, which is the host's root folder.

if(WIN32)
    # A Windows program keeps its DLLs and plugins in its own folder, not in bin/. Qt's package has
    # set the cache entry already, so a plain variable overrides it.
    set(CMAKE_INSTALL_BINDIR ".")
endif()

# The form a host path takes for the tests: Wine's Z: in a cross-build, the path itself otherwise.
set(ORVANTA_TARGET_PATH_PREFIX "")
set(ORVANTA_TARGET_TEST_ENVIRONMENT "")
# The CTest fixture that the tests of the target's programs need: under Wine, the build's prefix, made
# and its server started before them (tests/CMakeLists.txt).
set(ORVANTA_TARGET_TEST_FIXTURE "")
if(NOT CMAKE_CROSSCOMPILING OR NOT CMAKE_HOST_UNIX)
    return()
endif()
set(ORVANTA_TARGET_PATH_PREFIX "Z:")

find_program(ORVANTA_WINE NAMES wine64 wine HINTS /usr/lib/wine REQUIRED)

# The DLLs the tests load: Qt's and the compiler's runtime (libstdc++, libgcc, winpthread).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE orvanta_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE orvanta_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(orvanta_libstdcxx_dir "${orvanta_libstdcxx}" DIRECTORY)
get_filename_component(orvanta_winpthread_dir "${orvanta_winpthread}" DIRECTORY)
set(ORVANTA_MINGW_RUNTIME_DLLS
    "${orvanta_libstdcxx}" "${orvanta_libstdcxx_dir}/libgcc_s_seh-1.dll" "${orvanta_winpthread}")
foreach(dll IN LISTS ORVANTA_MINGW_RUNTIME_DLLS)
    if(NOT EXISTS "${dll}")
        message(FATAL_ERROR "mingw-w64 runtime DLL not found: ${dll}")
    endif()
endforeach()
set(orvanta_winepath "Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS};Z:${orvanta_libstdcxx_dir};Z:${orvanta_winpthread_dir}")

# CTest's emulator: a runner with the Wine prefix of this build tree and the DLL search path.
set(orvanta_wine_runner "${CMAKE_BINARY_DIR}/run_under_wine.sh")
file(CONFIGURE OUTPUT "${orvanta_wine_runner}" CONTENT [[#!/bin/sh
# Written by CMake: runs a program of this build under Wine, in the build's Wine prefix or the one that
# ORVANTA_WINEPREFIX names.
WINEPREFIX=${ORVANTA_WINEPREFIX:-'@CMAKE_BINARY_DIR@/wine'}
WINEPATH='@orvanta_winepath@'
export WINEPREFIX WINEPATH
exec '@PROJECT_SOURCE_DIR@/tools/windows/wine_run.sh' '@ORVANTA_WINE@' "$@"
]] @ONLY)
file(CHMOD "${orvanta_wine_runner}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${orvanta_wine_runner}")
set(ORVANTA_TARGET_TEST_FIXTURE wine_prefix)

# Qt's offscreen platform reads its fonts from one folder on Windows: Wine's own, which hold the
# Windows fonts the window asks for (MS Sans Serif, Tahoma).
find_path(ORVANTA_WINE_FONTS tahoma.ttf PATHS /usr/share/wine/fonts NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(ORVANTA_TARGET_TEST_ENVIRONMENT "QT_QPA_FONTDIR=Z:${ORVANTA_WINE_FONTS}")
