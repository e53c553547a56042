# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# orvanta_settings: the compile and link settings of every library and program of the project, tests
# and benchmarks included. Each target links it PRIVATE, so no setting leaks into a consumer's build
# twice and a target that forgets it shows up in orvanta_check_settings().

add_library(orvanta_settings INTERFACE)

# Every text from a char array or a byte array states its encoding (QStringLiteral, QLatin1String,
# fromUtf8), and string concatenation builds no temporaries: in the program's code and in the tests alike.
target_compile_definitions(orvanta_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x060400
)

if(MSVC)
    target_compile_options(orvanta_settings INTERFACE /W4 /utf-8 /permissive- $<$<BOOL:${ORVANTA_WERROR}>:/WX>)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(orvanta_settings INTERFACE -Wall -Wextra -Wpedantic -Wold-style-cast -Woverloaded-virtual
                                                      -Wnon-virtual-dtor -Wcast-qual -Wshadow
                                                      $<$<BOOL:${ORVANTA_WERROR}>:-Werror>)
endif()

if(ORVANTA_SANITIZE AND ORVANTA_TSAN)
    message(FATAL_ERROR "ORVANTA_SANITIZE and ORVANTA_TSAN exclude each other: use a build tree for each")
endif()

if(ORVANTA_SANITIZE)
    target_compile_options(orvanta_settings INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(orvanta_settings INTERFACE -fsanitize=address,undefined)
endif()

if(ORVANTA_TSAN)
    target_compile_options(orvanta_settings INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(orvanta_settings INTERFACE -fsanitize=thread)
endif()

if(ORVANTA_FUZZ)
    # Coverage for libFuzzer in every library the fuzz targets link (clang only).
    target_compile_options(orvanta_settings INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_link_options(orvanta_settings INTERFACE -fsanitize=address,undefined)
endif()

# Fails the configure step when a library or program of the given folders does not link
# orvanta_settings, so a new target cannot build with other settings than the rest.
function(orvanta_check_settings)
    foreach(dir IN LISTS ARGN)
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
                continue()
            endif()
            get_target_property(libs ${target} LINK_LIBRARIES)
            if(NOT "orvanta_settings" IN_LIST libs)
                message(FATAL_ERROR "${target} does not link orvanta_settings")
            endif()
        endforeach()
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        if(subdirs)
            orvanta_check_settings(${subdirs})
        endif()
    endforeach()
endfunction()
