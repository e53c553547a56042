# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# cmake -DSETTINGS=... -DTREE=... -DVERSION=... -DVERSION_QUAD=... -DSETUP=... -P OrvantaBuildSetup.cmake:
# builds the setup program SETUP that installs the folder TREE as VERSION (major.minor.revision, and
# VERSION_QUAD with a fourth number for the version resource). SETTINGS, written by
# OrvantaWindowsSetup.cmake, names makensis, the script and what the setup says of the maker;
# COMPRESSOR, where given, is makensis's SetCompressor instead of its solid LZMA.
#
# Beside SETUP it writes the setup's two lists of TREE: the File commands that put each file in the same
# place under $INSTDIR, and a Delete for each of those files with an RMDir for each folder, the deepest
# first, so that the uninstaller removes what this version installed and leaves a folder that holds
# anything else.
include("${SETTINGS}")

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${TREE}" "${TREE}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${TREE}" "${TREE}/*")
if(files)
    list(REMOVE_ITEM folders ${files})
else()
    message(FATAL_ERROR "nothing to install in ${TREE}")
endif()
list(SORT files)

# NSIS names the folders of $INSTDIR with "\".
function(windows_path out path)
    string(REPLACE "/" "\\" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(install "; Written by OrvantaBuildSetup.cmake from ${TREE}\n")
set(uninstall "${install}")
set(current_folder "-")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    if(NOT folder STREQUAL current_folder)
        if(folder STREQUAL "")
            set(target "$INSTDIR")
        else()
            windows_path(target "$INSTDIR/${folder}")
        endif()
        string(APPEND install "SetOutPath \"${target}\"\n")
        set(current_folder "${folder}")
    endif()
    string(APPEND install "File \"${TREE}/${file}\"\n")
    windows_path(target "$INSTDIR/${file}")
    string(APPEND uninstall "Delete \"${target}\"\n")
endforeach()
# The deepest first: a folder's name sorts before the names of the folders in it.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    windows_path(target "$INSTDIR/${folder}")
    string(APPEND uninstall "RMDir \"${target}\"\n")
endforeach()
set(lists "${SETUP}.files")
file(MAKE_DIRECTORY "${lists}")
file(WRITE "${lists}/install.nsh" "${install}")
file(WRITE "${lists}/uninstall.nsh" "${uninstall}")

set(compressor)
if(COMPRESSOR)
    set(compressor "-DCOMPRESSOR=${COMPRESSOR}")
endif()
# makensis reads its command line in the locale's character set: UTF-8 here, for the copyright's signs.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 "${MAKENSIS}" -V2 -WX
            "-DVERSION=${VERSION}" "-DVERSION_QUAD=${VERSION_QUAD}" "-DCOMPANY=${COMPANY}"
            "-DCOPYRIGHT=${COPYRIGHT}" "-DWEB_ADDRESS=${WEB_ADDRESS}" "-DICON=${ICON}"
            "-DINSTALL_FILES=${lists}/install.nsh" "-DUNINSTALL_FILES=${lists}/uninstall.nsh"
            "-DOUTFILE=${SETUP}" ${compressor} "${SCRIPT}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "makensis could not build ${SETUP}")
endif()
