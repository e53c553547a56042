// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/file_name_check.h"

namespace platform {

// Every character but "/" and the null character may stand in a name here; a name that reaches into
// another folder is a matter of the page run, not of the file system.
QString forbiddenFileNameReason(const QString &, const QString &)
{
    return QString();
}

} // namespace platform
