// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QtTest>

// A case that needs root (a tmpfs to mount, a device file, another user's file) runs in the test's CTest
// entry NAME_as_root alone: orvanta_add_qtest's ROOT_CASES names it, and that entry, which CTest counts
// as skipped where the tests do not run as root, sets ORVANTA_ROOT_CASES. Elsewhere the case is left out.
#define ORVANTA_ROOT_CASE()                                                                                  \
    do {                                                                                                     \
        if (!qEnvironmentVariableIsSet("ORVANTA_ROOT_CASES"))                                                \
            QSKIP("needs root: it runs in this test's _as_root entry");                                      \
    } while (false)
