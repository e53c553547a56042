// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArrayView>
#include <QString>

// The start of the page's generator meta line; the program's version and "\">" follow it.
QString generatorLineStart();

// True when the bytes, the start of a page, hold our generator meta line in its head: a line that
// starts with generatorLineStart() in windows-1251 and ends with "\">".
bool writtenByOrvanta(QByteArrayView pageStart);

// True when the path names a regular file (or links to one) whose head holds our generator meta
// line; false for anything else, a file that cannot be read included. Never waits on a pipe.
bool writtenByOrvanta(const QString &path);
