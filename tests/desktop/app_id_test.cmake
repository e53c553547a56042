# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The reverse-DNS id for a table of web addresses; run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/OrvantaAppId.cmake)

set(cases
    "https://kelvane.example/orvanta/|example.kelvane.Orvanta"
    "https://kelvane.example|example.kelvane.Orvanta"
    "HTTP://Kelvane.Example:8080/orvanta?x=1|example.kelvane.Orvanta"
    "https://user@www.kelvane.example/|example.kelvane.www.Orvanta"
    "https://my-site.example.com/|com.example.my_site.Orvanta"
    "https://1st.example/|example._1st.Orvanta")
set(failed 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 address)
    list(GET case 1 expected)
    orvanta_app_id(id "${address}" Orvanta)
    if(NOT id STREQUAL expected)
        message(SEND_ERROR "${address}: got '${id}', expected '${expected}'")
        set(failed 1)
    endif()
endforeach()
if(NOT failed)
    list(LENGTH cases count)
    message(STATUS "${count} addresses give their ids")
endif()
