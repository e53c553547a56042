// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QStringList>

namespace platform {

// The program's arguments, its name first, as main's argc and argv hold them once QCoreApplication
// took out its own options, each as a text with the leading U+FEFF it was given with: an argument may
// name a file, and a name may begin with one, which QCoreApplication::arguments() drops as a byte order
// mark. On Windows they come from the system's own command line, in UTF-16, matched up with Qt's list.
// Needs a QCoreApplication.
QStringList argumentsAsGiven(int argc, char *argv[]);

} // namespace platform
