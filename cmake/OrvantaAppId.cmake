# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# orvanta_app_id(OUT ADDRESS NAME): the reverse-DNS id that names the desktop entry, the metainfo and the
# icon, from a web address and the program's name: https://kelvane.example/orvanta/ and Orvanta give
# example.kelvane.Orvanta. Parts of the host that such an id cannot hold are mended as the desktop
# entry and AppStream rules ask: "-" becomes "_", and a part that starts with a digit gets a leading "_".
function(orvanta_app_id out address name)
    if(NOT address MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/?#@]*@)?([^/?#:]+)")
        message(FATAL_ERROR "no host name in the web address '${address}'")
    endif()
    string(TOLOWER "${CMAKE_MATCH_2}" host)
    string(REPLACE "-" "_" host "${host}")
    string(REPLACE "." ";" parts "${host}")
    list(REMOVE_ITEM parts "")
    list(REVERSE parts)
    set(id "")
    foreach(part IN LISTS parts)
        if(part MATCHES "^[0-9]")
            set(part "_${part}")
        endif()
        list(APPEND id "${part}")
    endforeach()
    list(APPEND id "${name}")
    list(JOIN id "." id)
    set(${out} "${id}" PARENT_SCOPE)
endfunction()
