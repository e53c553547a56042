# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The libraries and programs of the project, each made by one call that brings the project's settings
# (orvanta_settings), its include folders, the Core-only guard and the files of the system it is built for.
#
# Files that differ by system carry the suffix of the systems they are built for, and stand in the list of
# that name; the suffix alone says where a file is built, and a file whose suffix and list disagree stops
# the configure step:
#   POSIX    *_posix.*    every Unix-like system: Linux, the BSDs, macOS
#   LINUX    *_linux.*    Linux alone
#   WINDOWS  *_windows.*  Windows
#   GENERIC  *_generic.*  the fallback: built for every system that has no file of the same stem above
#                         (folder_entries_generic.cpp where there is no folder_entries_linux.cpp)
# Files without one of these suffixes go in SOURCES and are built everywhere.

set(orvanta_os_lists POSIX LINUX WINDOWS GENERIC)

# The sources of one target for the system built for, from the lists above; fails on a file whose suffix
# does not match its list.
function(orvanta_pick_sources out target)
    cmake_parse_arguments(ARG "" "" "SOURCES;${orvanta_os_lists}" ${ARGN})
    foreach(file IN LISTS ARG_SOURCES)
        if(file MATCHES "_(posix|linux|windows|generic)\\.[^/]*$")
            message(FATAL_ERROR "${target}: ${file} carries a system suffix: list it under ${CMAKE_MATCH_1}")
        endif()
    endforeach()
    foreach(list IN LISTS orvanta_os_lists)
        string(TOLOWER "${list}" suffix)
        foreach(file IN LISTS ARG_${list})
            if(NOT file MATCHES "_${suffix}\\.[^/]*$")
                message(FATAL_ERROR "${target}: ${file} is listed under ${list} but its name does not end in _${suffix}")
            endif()
        endforeach()
    endforeach()

    set(per_os "")
    if(UNIX)
        list(APPEND per_os ${ARG_POSIX})
    endif()
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        list(APPEND per_os ${ARG_LINUX})
    endif()
    if(WIN32)
        list(APPEND per_os ${ARG_WINDOWS})
    endif()
    # The stems that have a file of their own for some system, and those that have one for this one.
    set(own_stems "")
    foreach(file IN LISTS ARG_POSIX ARG_LINUX ARG_WINDOWS)
        string(REGEX REPLACE "_(posix|linux|windows)\\.[^/]*$" "" stem "${file}")
        list(APPEND own_stems "${stem}")
    endforeach()
    set(picked_stems "")
    foreach(file IN LISTS per_os)
        string(REGEX REPLACE "_(posix|linux|windows)\\.[^/]*$" "" stem "${file}")
        list(APPEND picked_stems "${stem}")
    endforeach()
    foreach(file IN LISTS ARG_GENERIC)
        string(REGEX REPLACE "_generic\\.[^/]*$" "" stem "${file}")
        if(NOT stem IN_LIST own_stems)
            message(FATAL_ERROR "${target}: ${file} is a fallback, but no system has a file of its own for ${stem}")
        endif()
        if(NOT stem IN_LIST picked_stems)
            list(APPEND per_os "${file}")
        endif()
    endforeach()
    set(${out} ${ARG_SOURCES} ${per_os} PARENT_SCOPE)
endfunction()

# What every target of the project gets: the settings, the include folders of src/ and of the build
# header, and for CORE_ONLY the guard that stops a Qt Gui or Widgets header from compiling in it.
function(orvanta_target_settings target core_only)
    target_link_libraries(${target} PRIVATE orvanta_settings)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${ORVANTA_GENERATED_DIR})
    if(core_only)
        target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/core_only)
        target_link_libraries(${target} PUBLIC Qt6::Core)
        set_property(GLOBAL APPEND PROPERTY ORVANTA_CORE_ONLY_TARGETS ${target})
    endif()
endfunction()

# orvanta_add_library(NAME [CORE_ONLY] SOURCES file... [POSIX file...] [LINUX file...] [WINDOWS file...]
#                     [GENERIC file...] [PUBLIC_DEPENDS target...] [DEPENDS target...]
#                     [WINDOWS_DEPENDS library...])
# A static library. CORE_ONLY: it links Qt Core and nothing that brings Qt Gui or Widgets, which the
# configure step checks, and a Qt Gui or Widgets header in its sources fails to compile, also where it is
# named with its module folder (<QtGui/QColor>). PUBLIC_DEPENDS reach the library's users too, DEPENDS
# only the library; WINDOWS_DEPENDS are system libraries linked on Windows alone.
function(orvanta_add_library name)
    cmake_parse_arguments(ARG "CORE_ONLY" ""
                          "SOURCES;${orvanta_os_lists};PUBLIC_DEPENDS;DEPENDS;WINDOWS_DEPENDS" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "orvanta_add_library(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    orvanta_pick_sources(sources ${name} SOURCES ${ARG_SOURCES} POSIX ${ARG_POSIX} LINUX ${ARG_LINUX}
                         WINDOWS ${ARG_WINDOWS} GENERIC ${ARG_GENERIC})
    add_library(${name} STATIC ${sources})
    orvanta_target_settings(${name} ${ARG_CORE_ONLY})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPENDS} PRIVATE ${ARG_DEPENDS})
    if(WIN32)
        target_link_libraries(${name} PRIVATE ${ARG_WINDOWS_DEPENDS})
    endif()
endfunction()

# orvanta_add_program(NAME [CORE_ONLY] [WINDOW] [INSTALL] SOURCES file... [POSIX file...] [LINUX file...]
#                     [WINDOWS file...] [GENERIC file...] [DEPENDS target...])
# A program, with the settings and the Core-only guard of orvanta_add_library. WINDOW: on Windows a
# window program, without a console of its own. INSTALL: installed among the programs.
function(orvanta_add_program name)
    cmake_parse_arguments(ARG "CORE_ONLY;WINDOW;INSTALL" "" "SOURCES;${orvanta_os_lists};DEPENDS" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "orvanta_add_program(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    orvanta_pick_sources(sources ${name} SOURCES ${ARG_SOURCES} POSIX ${ARG_POSIX} LINUX ${ARG_LINUX}
                         WINDOWS ${ARG_WINDOWS} GENERIC ${ARG_GENERIC})
    add_executable(${name} ${sources})
    orvanta_target_settings(${name} ${ARG_CORE_ONLY})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
    if(ARG_WINDOW)
        set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE TRUE)
    endif()
    if(ARG_INSTALL)
        install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endfunction()

# The targets a target links, directly or through the libraries it links; LINK_ONLY wrappers are taken
# off, other generator expressions left out.
function(orvanta_linked_closure out target)
    set(seen "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            list(APPEND queue ${aliased})
        endif()
        get_target_property(type ${current} TYPE)
        set(links "")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^\\$<")
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configure step when a Core-only target links, directly or not, Qt Gui or Qt Widgets.
function(orvanta_check_core_only)
    get_property(targets GLOBAL PROPERTY ORVANTA_CORE_ONLY_TARGETS)
    foreach(target IN LISTS targets)
        orvanta_linked_closure(closure ${target})
        foreach(module IN ITEMS Qt6::Gui Qt6::Widgets)
            if(module IN_LIST closure)
                message(FATAL_ERROR "${target} uses Qt Core only, but links ${module}")
            endif()
        endforeach()
    endforeach()
endfunction()
