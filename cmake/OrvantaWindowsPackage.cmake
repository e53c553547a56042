# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The Windows zip: the installed programs (orvanta.exe, and orvanta-page.exe where it is built) with
# the Qt DLLs and plugins they load, the compiler's runtime DLLs, Qt's Russian texts and a qt.conf that
# points Qt at them, so that the unpacked folder runs on a bare Windows.
# `cmake --build . --target windows_zip` writes orvanta-<version>-win64.zip.

set(orvanta_zip_name "orvanta-${PROJECT_VERSION}-win64")

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${ORVANTA_MINGW_RUNTIME_DLLS}
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)

set(orvanta_qt_translation "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_ru.qm")
if(NOT EXISTS "${orvanta_qt_translation}")
    message(FATAL_ERROR "Qt's Russian texts not found: ${orvanta_qt_translation}")
endif()
install(FILES "${orvanta_qt_translation}" DESTINATION translations)

file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/qt.conf" "[Paths]\nPrefix=.\nPlugins=plugins\nTranslations=translations\n")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/qt.conf" DESTINATION .)

set(orvanta_stage "${CMAKE_CURRENT_BINARY_DIR}/zip")
add_custom_target(windows_zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${orvanta_stage}"
    COMMAND ${CMAKE_COMMAND} --install "${CMAKE_BINARY_DIR}" --prefix "${orvanta_stage}/${orvanta_zip_name}"
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${orvanta_stage} -DNAME=${orvanta_zip_name} -DSTRIP=${CMAKE_STRIP}
            -DZIP=${CMAKE_BINARY_DIR}/${orvanta_zip_name}.zip -P ${CMAKE_CURRENT_LIST_DIR}/OrvantaPackZip.cmake
    COMMENT "Packing ${orvanta_zip_name}.zip"
    VERBATIM)
add_dependencies(windows_zip orvanta)
# The command-line tool, where this tree builds it; it installs beside orvanta.exe.
if(TARGET orvanta-page)
    add_dependencies(windows_zip orvanta-page)
endif()
