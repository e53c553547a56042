// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace listing {

// A name or a text as both programs show it: on standard error and standard output, and in the window's
// message boxes. One that holds no control character stands as it is. One that holds a C0 control, DEL, a
// C1 control (U+0080 to U+009F) or bytes that are not UTF-8 is quoted as GNU ls quotes names for a shell
// (--quoting-style=shell-escape): its plain parts between single quotes, each run of such characters in
// $'…' with \a, \b, \t, \n, \v, \f, \r or the octal \ooo of each byte, so that 'a'$'\n''b' is a, a line
// break and b. So no character of it can move a terminal's cursor, set its colours or split a line, and
// the shell reads the quoted form back as the name itself.
QString shownName(QStringView text);

// The same for a name's bytes as a folder holds them, which need not be UTF-8.
QString shownName(QByteArrayView bytes);

} // namespace listing
