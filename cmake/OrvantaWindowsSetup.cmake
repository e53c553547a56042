# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The setup program: the unpacked zip's folder (OrvantaWindowsPackage.cmake), built into
# orvanta-<version>-setup.exe by Debian's makensis from resources/windows/orvanta-setup.nsi.
# `cmake --build . --target windows_setup` writes it beside the zip.

find_program(ORVANTA_MAKENSIS makensis REQUIRED)
set(ORVANTA_SETUP "${CMAKE_BINARY_DIR}/orvanta-${PROJECT_VERSION}-setup.exe")
# What every setup of this tree is built with; the setup tests build an earlier version with it too.
set(ORVANTA_SETUP_SETTINGS "${CMAKE_BINARY_DIR}/windows/setup_settings.cmake")
file(CONFIGURE OUTPUT "${ORVANTA_SETUP_SETTINGS}" CONTENT [[# Written by CMake for OrvantaBuildSetup.cmake.
set(MAKENSIS [==[@ORVANTA_MAKENSIS@]==])
set(SCRIPT [==[@PROJECT_SOURCE_DIR@/resources/windows/orvanta-setup.nsi]==])
set(ICON [==[@orvanta_icon@]==])
set(COMPANY [==[@ORVANTA_COMPANY@]==])
set(COPYRIGHT [==[@ORVANTA_COPYRIGHT@]==])
set(WEB_ADDRESS [==[@makerWebAddress@]==])
]] @ONLY)
set(ORVANTA_SETUP_TREE "${orvanta_stage}/${orvanta_zip_name}")

add_custom_target(windows_setup
    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${ORVANTA_SETUP_SETTINGS} -DTREE=${ORVANTA_SETUP_TREE}
            -DVERSION=${programVersion} -DVERSION_QUAD=${ORVANTA_VERSION_QUAD} -DSETUP=${ORVANTA_SETUP}
            -P ${PROJECT_SOURCE_DIR}/cmake/OrvantaBuildSetup.cmake
    COMMENT "Building orvanta-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
# The zip's folder is the tree the setup installs.
add_dependencies(windows_setup windows_zip orvanta_windows_icon)
