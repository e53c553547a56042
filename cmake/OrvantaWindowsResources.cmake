# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The resources of the Windows programs: the program icon, the version of Explorer's Details tab and the
# application manifest, from one .rc template (resources/windows/orvanta.rc.in) that CMake fills for each
# program and mingw's windres compiles.

enable_language(RC)

# Written once here: what the version resource and the setup program say of the maker.
set(ORVANTA_COMPANY "Kelvane")
set(ORVANTA_COPYRIGHT "© Kelvane®. Все права защищены.")
set(ORVANTA_VERSION_QUAD "${programVersionMajor}.${programVersionMinor}.${programVersionRevision}.0")

# The .ico is made from the same PNG drawings as the Linux icons, at the sizes Windows asks for: the
# small and large icons of Explorer's views, the title bar and the taskbar at every scaling. The
# 256 px image is kept as PNG inside the .ico, as Windows expects at that size.
set(ORVANTA_WINDOWS_ICON_SIZES 16 24 32 48 64 256)
find_program(ORVANTA_ICOTOOL icotool REQUIRED)
set(orvanta_icon "${CMAKE_BINARY_DIR}/windows/orvanta.ico")
set(orvanta_icon_arguments)
set(orvanta_icon_pngs)
foreach(size IN LISTS ORVANTA_WINDOWS_ICON_SIZES)
    set(png "${PROJECT_SOURCE_DIR}/resources/icons/orvanta-${size}.png")
    if(NOT EXISTS "${png}")
        message(FATAL_ERROR "no ${size} px drawing of the icon for Windows: ${png} (resources/icons/sizes)")
    endif()
    list(APPEND orvanta_icon_pngs "${png}")
    if(size EQUAL 256)
        list(APPEND orvanta_icon_arguments "--raw=${png}")
    else()
        list(APPEND orvanta_icon_arguments "${png}")
    endif()
endforeach()
add_custom_command(OUTPUT "${orvanta_icon}"
    COMMAND "${ORVANTA_ICOTOOL}" --create --output "${orvanta_icon}" ${orvanta_icon_arguments}
    DEPENDS ${orvanta_icon_pngs}
    COMMENT "Making orvanta.ico from the icon's PNG sizes"
    VERBATIM)
add_custom_target(orvanta_windows_icon DEPENDS "${orvanta_icon}")

# orvanta_windows_resources(TARGET DESCRIPTION): TARGET's .exe carries the icon, a version resource
# with DESCRIPTION as its FileDescription, and the manifest.
function(orvanta_windows_resources target description)
    set(ORVANTA_RC_FILE_NAME "${target}.exe")
    set(ORVANTA_RC_INTERNAL_NAME "${target}")
    set(ORVANTA_RC_DESCRIPTION "${description}")
    set(ORVANTA_RC_COMPANY "${ORVANTA_COMPANY}")
    set(ORVANTA_RC_COPYRIGHT "${ORVANTA_COPYRIGHT}")
    set(ORVANTA_RC_VERSION "${ORVANTA_VERSION_QUAD}")
    set(ORVANTA_RC_ASSEMBLY "${ORVANTA_COMPANY}.${PROJECT_NAME}.${target}")
    set(ORVANTA_RC_ICON "${orvanta_icon}")
    set(dir "${CMAKE_BINARY_DIR}/windows/${target}")
    set(ORVANTA_RC_MANIFEST "${dir}/${target}.exe.manifest")
    configure_file("${PROJECT_SOURCE_DIR}/resources/windows/orvanta.manifest.in" "${ORVANTA_RC_MANIFEST}" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/resources/windows/orvanta.rc.in" "${dir}/${target}.rc" @ONLY)
    target_sources(${target} PRIVATE "${dir}/${target}.rc")
    set_source_files_properties("${dir}/${target}.rc" TARGET_DIRECTORY ${target} PROPERTIES
        OBJECT_DEPENDS "${orvanta_icon};${ORVANTA_RC_MANIFEST}")
    add_dependencies(${target} orvanta_windows_icon)
endfunction()

orvanta_windows_resources(orvanta "Orvanta")
# The command-line tool, where this tree builds it.
if(TARGET orvanta-page)
    orvanta_windows_resources(orvanta-page "Orvanta: HTML-страницы из командной строки")
endif()
